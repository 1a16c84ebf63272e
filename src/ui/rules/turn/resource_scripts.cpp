// Resource events: the resources of a region keep their strength out of the turn's update until the event
// fires, on its date or earlier when a side's units come near (or leave) one of its places.
#include "events/event_conditions.h"
#include "events/resource_event.h"
#include "model/campaign.h"
#include "support/failure.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_resource_scripts(int32_t decision_id)
{
    guarded_window(*this, "handle_resource_scripts", [&] {
        Campaign& campaign = *game->campaign;
        walk_event_list(campaign.resource_event_list, Retirement::on_failed_roll, [&](ResourceEvent& event) {
            if (!event.flag) return EventOutcome::skipped;
            // Once its date has come, the first condition tried holds whatever stands near it.
            if (!any_range_condition_holds(*game, event.condition_position_list,
                                           event_date_reached(campaign, event.date)) ||
                !event_level_variable_and_link_hold(campaign, *game->options, event, decision_id))
                return EventOutcome::missed;
            if (!event_trigger_roll(*game, event)) return EventOutcome::roll_failed;
            if (!event.popup.empty() && !event.list.is_empty()) {
                center_map_on_map_position(event_list_item<MapPosition>(event.list.first()), true);
                wait_milliseconds(500);
            }
            show_event_popup(event, event.country_id, "handle_resource_scripts");
            return EventOutcome::fired;
        });
    });
}

} // namespace qvk
