// War entry by script: a country not yet at war enters it, on its date and conditions, on the side it leans to.
#include "rules/turn/war_entry_scripts.h"

#include "events/event_conditions.h"
#include "events/war_entry_event.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/country_join.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"

namespace qvk {

// Each event passes from cheap tests to conditions to the roll, and the outcome returned tells
// walk_event_list how far it came.
void handle_war_entry_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_war_entry_scripts", [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.war_entry_event_list, Retirement::on_failed_roll, [&](WarEntryEvent& event) {
            if (!event.flag || !event_date_reached(campaign, event.date)) return EventOutcome::skipped;
            const Country& country = *campaign.country_array.item(event.country_id);
            // The country must still lean to the event's side, so the alignment handed to the join
            // below is also its own. One already at war is passed over and cannot be brought in
            // twice.
            if (country.activation == Country::at_war || country.alignment != event.alignment || country.annexed ||
                country.capitals_list.is_empty())
                return EventOutcome::skipped;
            if (!country_conditions_hold(campaign, event.list, ConditionForm::plain) ||
                !event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                return EventOutcome::missed;
            // Rolled last, so an event whose conditions fail is missed without a roll.
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
            // The map moves and the popup shows before the join changes anything; the redraw comes
            // after it, to show the result.
            center_map_on_event_country(game, view, event.country_id);
            show_event_popup(view, event, event.country_id, "handle_war_entry_scripts");
            handle_country_join(game, view, event.country_id, event.alignment);
            redraw_map_after_event(view);
            return EventOutcome::fired;
        });
    });
}

} // namespace qvk
