// The computer player's view of the war and its plans: the power, threat and defence maps, the ranked units and
// the threatened towns and ports of the side to move, and the bookkeeping and tests of the campaign's plans.
#pragma once

#include "ai/calculations/ai_position_calculations.h"

namespace qvk {

class AiPlanningCalculations : public AiPositionCalculations {
public:
    using AiPositionCalculations::AiPositionCalculations;

    // ---- the assessment: power maps, ranked units, threat and defence maps, threatened towns and ports ----

    // ---- plan bookkeeping ----

    // ---- plan tests ----

    // ---- air move cancellation ----
};

} // namespace qvk
