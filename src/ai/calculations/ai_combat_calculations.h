// Whom the computer player attacks and from where: the weakest enemy a unit can strike and the best tile to strike
// it from, by the target rules of each kind of attacker.
#pragma once

#include "ai/calculations/ai_planning_calculations.h"

namespace qvk {

class AiCombatCalculations : public AiPlanningCalculations {
public:
    using AiPlanningCalculations::AiPlanningCalculations;
};

} // namespace qvk
