/*
 * Describes a computer's diplomacy plan for storage, adding its date, its friendly positions, its
 * tactical conditions, the lists that activate or cancel it, and its two ids to what GameEvent
 * already describes.
 */
#include "events/diplomacy_event.h"

namespace qvk {

const ClassDescription& DiplomacyEvent::description()
{
    static const ClassDescription d = describe<DiplomacyEvent>(
        "DIPLOMACY_EVENT", GameEvent::description(), attribute("date", &DiplomacyEvent::date),
        attribute("friendly_position_list", &DiplomacyEvent::friendly_position_list),
        attribute("tactical_condition_list", &DiplomacyEvent::tactical_condition_list),
        attribute("activate_list", &DiplomacyEvent::activate_list),
        attribute("cancel_list", &DiplomacyEvent::cancel_list), attribute("country_id", &DiplomacyEvent::country_id),
        attribute("diplomacy_id", &DiplomacyEvent::diplomacy_id));
    return d;
}

} // namespace qvk
