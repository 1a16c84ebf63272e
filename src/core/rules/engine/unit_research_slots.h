// Which research area each of a unit type's three level slots follows, and which combat values one level of
// that slot raises. The purchase, upgrade and level rules all read this one table.
#pragma once

#include <vector>

#include "model/combat_target_struct.h"

namespace qvk {

// One combat value of a unit's record: a real value (attack, defence) or an integer one (ranges, points).
struct ResearchSlotValue {
    float CombatTargetStruct::*real = nullptr;
    int CombatTargetStruct::*integer = nullptr;
};

struct ResearchSlot {
    int area = 0; // ResearchConstants
    std::vector<ResearchSlotValue> values;
};

// Slot 1, 2 or 3 of the unit type (0 to 21); none when the type has no such slot.
const ResearchSlot* unit_research_slot(int unit_type, int slot);

} // namespace qvk
