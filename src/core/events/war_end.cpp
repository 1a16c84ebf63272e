// The end of the war: the victory events, tried once per end of turn, and the campaign's end date.
#include "events/event_conditions.h"
#include "events/victory_event.h"
#include "model/campaign.h"
#include "rules/engine/game_engine.h"
#include "support/failure.h"

namespace qvk {

namespace {

// The side of the event controls every position it lists; the look stops at the first it does not.
bool side_holds_every_position(const Campaign& campaign, const VictoryEvent& event)
{
    for (const auto& item : event.list) {
        const auto& position = event_list_item<MapPosition>(item);
        const auto& tile = campaign.tile_map.item(position.x, position.y);
        if (!tile)
            throw Failure("no tile at the victory position " + std::to_string(position.x) + "," +
                          std::to_string(position.y) + " of \"" + event.name + "\"");
        if (campaign.country_array.item(tile->control_id)->alignment != event.alignment) return false;
    }
    return true;
}

} // namespace

WarEnd GameEngine::decide_war()
{
    return guarded_engine("decide_war", [&] {
        Campaign& game_campaign = *campaign;
        WarEnd decided;
        if (game_campaign.game_over) return decided;
        walk_event_list(game_campaign.victory_event_list, Retirement::on_failed_roll, [&](VictoryEvent& event) {
            if (!event.flag || !event_date_reached(game_campaign, event.date)) return EventOutcome::skipped;
            if (!side_holds_every_position(game_campaign, event) ||
                !event_level_variable_and_link_hold(game_campaign, *options, event, 0))
                return EventOutcome::missed;
            if (!event_trigger_roll(*this, event)) return EventOutcome::roll_failed;
            decided = {WarEnd::Outcome::victory, event.alignment, event.popup};
            // The war is decided: no victory event is tried again, the rest of this walk included.
            game_campaign.victory_event_list.wipe_out();
            return EventOutcome::fired;
        });
        // The campaign ends at its end date: a war that no side has won by then is a stalemate.
        if (!decided.decided() && game_campaign.date > game_campaign.end_date) {
            decided.outcome = WarEnd::Outcome::stalemate;
            game_campaign.victory_event_list.wipe_out();
        }
        if (decided.decided()) {
            game_campaign.set_game_over(true);
            war_end = decided;
        }
        return decided;
    });
}

} // namespace qvk
