// What the campaign's events do for a falling country: a surrender event gives it a rump territory under a
// new seat of government. (Its free unit events, which hand some of its units to an ally, are in
// surrender_scripts.cpp.)
#include "rules/turn/surrender_events.h"

#include "events/event_conditions.h"
#include "events/free_unit_event.h"
#include "events/media_names.h"
#include "events/surrender_1_event.h"
#include "model/campaign.h"
#include "model/production_struct.h"
#include "model/resource.h"
#include "model/transport.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/surrender.h"
#include "rules/turn/turn_view.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

using R = ResourceIdConstants;

// The tests the surrender and free unit events share after their candidacy: the level, the global variable
// and, for the free unit events, the decision link; the trigger roll last.
EventOutcome surrender_kind_event_try(Game& game, const GameEvent& event, bool with_link)
{
    const Campaign& campaign = *game.campaign;
    if (!event_level_holds(*game.options, event) || !event_global_variable_holds(campaign, event))
        return EventOutcome::missed;
    if (with_link) {
        if (!event.link) throw Failure("the event \"" + event.name + "\" has no decision link");
        if (event.link->decision != 0 &&
            campaign.decision_variables_array.item(event.link->decision) != event.link->flag + 1)
            return EventOutcome::missed;
    }
    return event_trigger_roll(game, event) ? EventOutcome::fired : EventOutcome::roll_failed;
}

} // namespace

bool surrender_events_fire(Game& game, TurnView& view, int32_t country_id, bool linked)
{
    Campaign& campaign = *game.campaign;
    const Country& falling = checked_country(campaign, country_id);
    const Alignment conqueror_alignment =
        checked_country(campaign, game.tile_at(*falling.capitals_list.first()).control_id).alignment;
    bool fired = false;
    // A miss after the candidacy retires a one-chance event, as a failed roll does.
    walk_event_list(campaign.surrender_1_event_list, Retirement::on_any_miss, [&](Surrender1Event& event) {
        if (fired || !event.flag || event.country_id != country_id || event.transfer_id != country_id ||
            event.surrendered_to != conqueror_alignment)
            return EventOutcome::skipped;
        if (!event.link) throw Failure("the event \"" + event.name + "\" has no decision link");
        // The first pass takes the events without a decision; the second those whose decision (a real one:
        // a link to no decision is never answered) was answered as they ask.
        const LinkStruct& link = *event.link;
        if (linked ? link.decision == 0 || campaign.decision_variables_array.item(link.decision) != link.flag + 1
                   : link.decision != 0)
            return EventOutcome::skipped;
        // The rump territory must lie in a country at war and in its own side's hands.
        if (event.list.is_empty()) return EventOutcome::missed;
        const MapPosition first = event_list_item<MapPosition>(event.list.first());
        const Tile& rump = game.tile_at(first);
        if (game.occupied_tile(rump) || checked_country(campaign, rump.country_id).activation != Country::at_war)
            return EventOutcome::missed;
        const EventOutcome outcome = surrender_kind_event_try(game, event, false);
        if (outcome == EventOutcome::fired) {
            transfer_rump_territory(game, view, event, country_id);
            fired = true;
        }
        return outcome;
    });
    return fired;
}

void transfer_rump_territory(Game& game, TurnView& view, const Surrender1Event& event, int32_t country_id)
{
    Campaign& campaign = *game.campaign;
    Country& falling = checked_country(campaign, country_id);
    Country& receiver = checked_country(campaign, event.transfer_id);
    const MapPosition first = event_list_item<MapPosition>(event.list.first());
    falling.set_mirrored_units(checked_country(campaign, game.tile_at(first).country_id).mirrored_units);
    if (!event.popup.empty()) {
        view.turn_centre(first);
        view.turn_wait(500);
        view.turn_resource_highlight(first);
        view.turn_event_splash(5000, event.popup, event.transfer_id,
                               media_names(event.image, "handle_country_surrender"),
                               media_names(event.sound, "handle_country_surrender"));
        view.turn_activity(event.popup + std::to_string(event.transfer_id));
    }

    // The old seat is a city again, and the side that took it gains in morale.
    const MapPosition old_seat = *falling.capitals_list.first();
    if (const auto& seat = campaign.resource_map.item(old_seat.x, old_seat.y)) seat->set_terrain_id(R::city);
    change_morale_after_capital_falls(game, game.tile_at(old_seat).control_id, country_id);
    falling.capitals_list.remove_i_th(1);

    // The listed tiles pass to the receiver; a capital or city first in the list becomes its seat of
    // government when it has none, and the cities that follow it become its further capitals.
    auto make_seat_of = [&](Country& owner, const MapPosition& p) {
        owner.capitals_list.wipe_out();
        owner.industrial_centers_list.wipe_out();
        receiver.capitals_list.extend(std::make_shared<MapPosition>(p));
        receiver.industrial_centers_list.extend(std::make_shared<MapPosition>(p));
    };
    bool follows = false;
    int32_t i = 0;
    for (const auto& item : event.list) {
        ++i;
        const MapPosition p = event_list_item<MapPosition>(item);
        Resource* resource = campaign.resource_map.item(p.x, p.y).get();
        const int32_t kind = resource ? resource->id : -1;
        const bool no_seat = receiver.capitals_list.is_empty();
        if (i == 1 && no_seat && (kind == R::capital || kind == R::city)) {
            if (kind == R::city) resource->set_terrain_id(R::capital);
            make_seat_of(checked_country(campaign, game.tile_at(p).country_id), p);
            follows = true;
        } else if (follows && (kind == R::capital || kind == R::city)) {
            if (kind == R::capital) resource->set_terrain_id(R::city);
            receiver.capitals_list.extend(std::make_shared<MapPosition>(p));
            receiver.industrial_centers_list.extend(std::make_shared<MapPosition>(p));
        } else {
            if (kind == R::capital) resource->set_terrain_id(R::city);
            follows = false;
        }
        game.set_new_tile_country_id(p, event.transfer_id);
        if (!game.occupied_tile(game.tile_at(p)))
            game.set_new_tile_control(p,
                                      is_major_country_id(event.transfer_id) || receiver.activation == Country::at_war
                                          ? receiver.parent_id
                                          : CountryIdConstants::neutral);
        view.turn_mini_map(p);
    }

    // A land unit on order is lost when it could not be placed at the last tile of the new territory.
    const MapPosition last = event_list_item<MapPosition>(event.list.last());
    bool lost = false;
    for (const auto& order : falling.production_list) {
        if (!order->unit || order->unit->type_id != TypeIdConstants::land) continue;
        lost = true;
        for (const auto& place : view.turn_placement_list(*order->unit))
            if (place && *place == last) lost = false;
        if (lost) break;
    }
    if (lost) {
        // On the receiver's seat; a receiver the list gave no seat is shown at the new territory's end.
        view.turn_centre(receiver.capitals_list.is_empty() ? last : *receiver.capitals_list.first());
        view.turn_wait(500);
        view.turn_screen();
        const std::string text = view.turn_text("#PRODUCTION_LOST=");
        view.turn_splash(3000, text, country_id);
        view.turn_activity(text + std::to_string(country_id));
        falling.production_list.wipe_out();
    }

    view.turn_facing();
    view.turn_redraw();
    view.turn_mini_map_shown(true);
    view.turn_wait(500);
}

} // namespace qvk
