#pragma once
#include "support/stored_class.h"

namespace qvk {

// Reinforcement and reformation rules of one unit type.
class ReinforceReformationStruct : public Stored {
public:
    bool reformable = false;      // a destroyed unit of the type can be formed again
    int reinforce_cost = 0;       // percent of the unit's cost per reinforcement point
    int elite_reinforce_cost = 0; // the same per elite reinforcement point
    int min_supply = 0;
    int reformation_cost = 0;
    int reformation_delay = 0;

    QVK_STORED_CLASS(ReinforceReformationStruct)
};

} // namespace qvk
