/*
 * Describes the four fields StrengthEvent adds to GameEvent; the centres and their loss bounds are
 * described by StrengthEventStruct, the element type of `list`.
 */
#include "events/strength_event.h"

namespace qvk {

const ClassDescription& StrengthEvent::description()
{
    static const ClassDescription d = describe<StrengthEvent>(
        "STRENGTH_EVENT", GameEvent::description(), attribute("date", &StrengthEvent::date),
        attribute("variable_condition_list", &StrengthEvent::variable_condition_list),
        attribute("country_id", &StrengthEvent::country_id), attribute("season_flag", &StrengthEvent::season_flag));
    return d;
}

} // namespace qvk
