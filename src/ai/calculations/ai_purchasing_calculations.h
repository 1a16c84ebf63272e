// What the computer player buys and where new units enter the map: the purchase events in force, the tiles a
// new unit may be placed on (also for the player's own purchases) and the costs of upgrades.
#pragma once

#include "ai/calculations/ai_combat_calculations.h"

namespace qvk {

class AiPurchasingCalculations : public AiCombatCalculations {
public:
    using AiCombatCalculations::AiCombatCalculations;
};

} // namespace qvk
