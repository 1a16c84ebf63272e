// The computer player's diplomacy: the diplomacy events in force for the side to move.
#pragma once

#include "ai/calculations/ai_purchasing_calculations.h"

namespace qvk {

class AiDiplomacyCalculations : public AiPurchasingCalculations {
public:
    using AiPurchasingCalculations::AiPurchasingCalculations;
};

} // namespace qvk
