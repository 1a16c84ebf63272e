#pragma once
#include "support/stored_containers.h"

namespace qvk {

// What a country has lost.
class LossesStruct : public Stored {
public:
    Array<int> unit_losses_array; // by unit type 0 to 21
    int mpp_spent = 0;
    int mpp_losses = 0;

    // The units lost by arm: ships and transports, aircraft, and the rest (HQs, land units, partisans).
    int naval_losses() const;
    int air_losses() const;
    int land_losses() const;

    QVK_STORED_CLASS(LossesStruct)
};

} // namespace qvk
