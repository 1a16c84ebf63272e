#pragma once
#include "support/stored_class.h"

namespace qvk {

// A major power's summed offensive or defensive power in each kind of unit.
class OffensiveDefensivePowerStruct : public Stored {
public:
    float land = 0.0f;
    float air = 0.0f;
    float naval = 0.0f;

    QVK_STORED_CLASS(OffensiveDefensivePowerStruct)
};

} // namespace qvk
