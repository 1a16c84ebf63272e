/*
 * Describes the seven fields that PurchaseEvent adds to GameEvent, under the names given here.
 */
#include "events/purchase_event.h"

namespace qvk {

const ClassDescription& PurchaseEvent::description()
{
    // Initialised once, on the first call; later calls return a reference to the same object,
    // which lives until the program ends.
    static const ClassDescription d = describe<PurchaseEvent>(
        "PURCHASE_EVENT", GameEvent::description(), attribute("unit_array", &PurchaseEvent::unit_array),
        attribute("date", &PurchaseEvent::date),
        attribute("friendly_position_list", &PurchaseEvent::friendly_position_list),
        attribute("tactical_condition_list", &PurchaseEvent::tactical_condition_list),
        attribute("activate_list", &PurchaseEvent::activate_list),
        attribute("cancel_list", &PurchaseEvent::cancel_list), attribute("country_id", &PurchaseEvent::country_id));
    return d;
}

} // namespace qvk
