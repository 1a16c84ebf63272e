/*
 * Describes the four fields PopupEvent adds to GameEvent; the inherited `list` with the range
 * conditions is not among them.
 */
#include "events/popup_event.h"

namespace qvk {

const ClassDescription& PopupEvent::description()
{
    static const ClassDescription d = describe<PopupEvent>(
        "POPUP_EVENT", GameEvent::description(), attribute("date", &PopupEvent::date),
        attribute("variable_condition_list", &PopupEvent::variable_condition_list),
        attribute("display_first", &PopupEvent::display_first), attribute("country_id", &PopupEvent::country_id));
    return d;
}

} // namespace qvk
