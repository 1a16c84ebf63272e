// The computer player's research: the research events in force for the side to move.
#pragma once

#include "ai/calculations/ai_diplomacy_calculations.h"

namespace qvk {

class AiResearchCalculations : public AiDiplomacyCalculations {
public:
    using AiDiplomacyCalculations::AiDiplomacyCalculations;
};

} // namespace qvk
