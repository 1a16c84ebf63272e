// Victory: a side wins when it controls every position a victory event lists, from the event's date on. The
// first event that fires ends the game; no other is looked at again.
#include "events/event_conditions.h"
#include "model/campaign.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_victory_scripts()
{
    guarded_window(*this, "handle_victory_scripts", [&] {
        Campaign& campaign = *game->campaign;
        const Options& options = *game->options;
        // The walk stops at the first position the event's side does not control.
        auto side_holds_every_position = [&](const VictoryEvent& event) {
            for (const auto& item : event.list) {
                const auto& position = event_list_item<MapPosition>(item);
                const auto& tile = campaign.tile_map.item(position.x, position.y);
                if (!tile) throw Failure("no tile at a victory position");
                if (campaign.country_array.item(tile->control_id)->alignment != event.alignment) return false;
            }
            return true;
        };
        walk_event_list(campaign.victory_event_list, Retirement::on_failed_roll, [&](VictoryEvent& event) {
            if (!event.flag || !event_date_reached(campaign, event.date)) return EventOutcome::skipped;
            if (!side_holds_every_position(event) || !event_level_variable_and_link_hold(campaign, options, event, 0))
                return EventOutcome::missed;
            if (!event_trigger_roll(*game, event)) return EventOutcome::roll_failed;
            if (!event.popup.empty()) {
                victory_summary_list.extend(event.popup);
                draw_panels_to_screen();
                if (!options.network) {
                    if (sound_effects) play_game_over_sound();
                    show_splash_victory_summary(0, victory_summary_list);
                }
            }
            campaign.set_game_over(true);
            // The war is decided: no victory event is tried again, the rest of this walk included.
            campaign.victory_event_list.wipe_out();
            return EventOutcome::fired;
        });
    });
}

} // namespace qvk
