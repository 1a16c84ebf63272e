// The computer player's diplomacy: the diplomacy events in force for the side to move.
#pragma once

#include "ai/calculations/ai_purchasing_calculations.h"

namespace qvk {

class DiplomacyEvent;

class AiDiplomacyCalculations : public AiPurchasingCalculations {
public:
    using AiPurchasingCalculations::AiPurchasingCalculations;

    // ---- the diplomacy events in force (computer_script_events.cpp) ----
    // The campaign's diplomacy_event_list holds at most one event per investor and target.

    bool has_diplomacy_event(const DiplomacyEvent& event) const;
    void remove_diplomacy(const DiplomacyEvent& event);
    void remove_all_diplomacy_events();
    // The event's conditions, as for purchase events.
    bool diplomacy_friendly_position_condition_failure(const DiplomacyEvent& event);
    bool diplomacy_variable_condition_failure(const DiplomacyEvent& event);
    bool diplomacy_tactical_condition_failure(const DiplomacyEvent& event);
    bool diplomacy_position_activate_failure(const DiplomacyEvent& event);
    bool diplomacy_position_cancel_failure(const DiplomacyEvent& event);
};

} // namespace qvk
