/*
 * Describes a decision for storage, adding the question's timing, country, conditions, answer
 * chance and decision id to what GameEvent already describes; the range conditions are in the
 * inherited list.
 */
#include "events/decision_event.h"

namespace qvk {

const ClassDescription& DecisionEvent::description()
{
    static const ClassDescription d = describe<DecisionEvent>(
        "DECISION_EVENT", GameEvent::description(), attribute("ai_response_popup", &DecisionEvent::ai_response_popup),
        attribute("date", &DecisionEvent::date),
        attribute("variable_condition_list", &DecisionEvent::variable_condition_list),
        attribute("display_first", &DecisionEvent::display_first), attribute("country_id", &DecisionEvent::country_id),
        attribute("ai_response", &DecisionEvent::ai_response), attribute("decision", &DecisionEvent::decision));
    return d;
}

} // namespace qvk
