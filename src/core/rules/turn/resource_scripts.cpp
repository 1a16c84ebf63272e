// Resource events: the resources of a region keep their strength out of the turn's update until the event fires.
#include "rules/turn/resource_scripts.h"

#include "events/event_conditions.h"
#include "events/resource_event.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"

namespace qvk {

void handle_resource_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_resource_scripts", [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.resource_event_list, Retirement::on_failed_roll, [&](ResourceEvent& event) {
            if (!event.flag) return EventOutcome::skipped;
            // Once its date has come, the first condition tried holds whatever stands near it.
            if (!any_range_condition_holds(game, event.condition_position_list,
                                           event_date_reached(campaign, event.date)) ||
                !event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                return EventOutcome::missed;
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
            if (!event.popup.empty() && !event.list.is_empty()) {
                view.turn_centre(event_list_item<MapPosition>(event.list.first()));
                view.turn_wait(500);
            }
            show_event_popup(view, event, event.country_id, "handle_resource_scripts");
            return EventOutcome::fired;
        });
    });
}

} // namespace qvk
