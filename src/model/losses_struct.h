#pragma once
#include "support/stored_containers.h"

namespace qvk {

// What a country has lost.
class LossesStruct : public Stored {
public:
    Array<int> unit_losses_array;  // by unit type 0 to 21
    int mpp_spent = 0;
    int mpp_losses = 0;

    QVK_STORED_CLASS(LossesStruct)
};

}  // namespace qvk
