/*
 * Describes the seven fields ResearchEvent adds to GameEvent.
 */
#include "events/research_event.h"

namespace qvk {

const ClassDescription& ResearchEvent::description()
{
    // Six of the names are the same as in PurchaseEvent's description; research_array takes the
    // place of unit_array. Each class lists its own members, so a change to one does not reach the
    // other.
    static const ClassDescription d = describe<ResearchEvent>(
        "RESEARCH_EVENT", GameEvent::description(), attribute("research_array", &ResearchEvent::research_array),
        attribute("date", &ResearchEvent::date),
        attribute("friendly_position_list", &ResearchEvent::friendly_position_list),
        attribute("tactical_condition_list", &ResearchEvent::tactical_condition_list),
        attribute("activate_list", &ResearchEvent::activate_list),
        attribute("cancel_list", &ResearchEvent::cancel_list), attribute("country_id", &ResearchEvent::country_id));
    return d;
}

} // namespace qvk
