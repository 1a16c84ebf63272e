// The campaign's story: messages shown when their date and conditions have come.
#include "rules/turn/popup_scripts.h"

#include "events/event_conditions.h"
#include "events/popup_event.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"

namespace qvk {

void handle_beginning_of_turn_popup_scripts(Game& game, TurnView& view)
{
    handle_popup_scripts(game, view, true, "handle_beginning_of_turn_popup_scripts");
}

void handle_end_of_turn_popup_scripts(Game& game, TurnView& view)
{
    handle_popup_scripts(game, view, false, "handle_end_of_turn_popup_scripts");
}

void handle_popup_scripts(Game& game, TurnView& view, bool display_first, const std::string& routine)
{
    guarded_engine(routine, [&] {
        Campaign& campaign = *game.campaign;
        walk_event_list(campaign.popup_event_list, Retirement::on_failed_roll, [&](PopupEvent& event) {
            if (!event.flag || !event_date_reached(campaign, event.date)) return EventOutcome::skipped;
            if (event.display_first != display_first) return EventOutcome::skipped;
            // A popup meant for a game against the computer's Allies is told on the Axis turns, one meant for a
            // game against its Axis on the Allied turns.
            const bool for_this_side = event.ai == AiIdConstants::any ||
                                       (event.ai == AiIdConstants::allied_computer && campaign.axis_turn) ||
                                       (event.ai == AiIdConstants::axis_computer && !campaign.axis_turn);
            if (!for_this_side) return EventOutcome::skipped;
            if (!country_conditions_hold(campaign, event.variable_condition_list, ConditionForm::war_status) ||
                !any_range_condition_holds(game, event.list) ||
                !event_level_variable_and_link_hold(campaign, *game.options, event, 0))
                return EventOutcome::missed;
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
            show_event_popup(view, event, event.country_id, routine);
            return EventOutcome::fired;
        });
    });
}

} // namespace qvk
