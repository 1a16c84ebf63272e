// The computer player's research: the research events in force for the side to move.
#pragma once

#include "ai/calculations/ai_diplomacy_calculations.h"

namespace qvk {

class ResearchEvent;

class AiResearchCalculations : public AiDiplomacyCalculations {
public:
    using AiDiplomacyCalculations::AiDiplomacyCalculations;

    // ---- the research events in force (computer_script_events.cpp) ----
    // The campaign's research_event_list holds at most one event per researching country.

    bool has_research_event(const ResearchEvent& event) const;
    void remove_research(const ResearchEvent& event);
    void remove_all_research_events();
    // The event's conditions, as for purchase events.
    bool research_friendly_position_condition_failure(const ResearchEvent& event);
    bool research_variable_condition_failure(const ResearchEvent& event);
    bool research_tactical_condition_failure(const ResearchEvent& event);
    bool research_position_activate_failure(const ResearchEvent& event);
    bool research_position_cancel_failure(const ResearchEvent& event);
};

} // namespace qvk
