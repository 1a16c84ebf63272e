// Partisans: in a country at war whose soil the enemy holds, partisans rise at one of the listed tiles; they
// may take it back with a partisan unit, and they sabotage the occupied resources around it.
#include "rules/turn/partisan_scripts.h"

#include "events/event_conditions.h"
#include "events/partisan_event.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "model/unit_build_struct.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_view.h"
#include "rules/turn/unit_event_units.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;
using U = UnitIdConstants;

// The values an event's partisan_flag is compared with. They are matched by number, so a new case
// needs a value of its own and a branch in the test below.
constexpr int32_t before_surrender = 1, after_surrender = 2, either = 3;

// A flag of 2 fits only while the country is surrendered, 1 only while it is not, and 3 at both
// times. Any other number fits neither, and the event is then skipped on each turn.
bool partisans_of_the_moment(const PartisanEvent& event, const Country& country)
{
    return event.partisan_flag == either || (event.partisan_flag == after_surrender && country.surrendered) ||
           (event.partisan_flag == before_surrender && !country.surrendered);
}

} // namespace

// The tests run from the country's state to the tile, the unit limit, the shared event conditions
// and last the trigger roll. Nothing on the map changes before the roll succeeds, so the tile
// found earlier can be handed on to raise_partisans as it is.
void handle_partisan_scripts(Game& game, TurnView& view, int32_t decision_id)
{
    guarded_engine("handle_partisan_scripts", [&] {
        Campaign& campaign = *game.campaign;
        auto country_of = [&](int32_t id) -> Country& { return checked_country(campaign, id); };
        walk_event_list(campaign.partisan_event_list, Retirement::on_failed_roll, [&](PartisanEvent& event) {
            const Country& country = country_of(event.country_id);
            if (!event.flag || !partisans_of_the_moment(event, country) || country.activation != Country::at_war ||
                country.annexed || country.capitals_list.is_empty())
                return EventOutcome::skipped;
            // The unit limit counts only for events that bring a unit: with a limit of 2 and a
            // count of 2 such an event is missed, while one that only sabotages goes on. An empty
            // result also ends here, which is what allows the dereference further down.
            const std::optional<MapPosition> rising = partisan_rising_tile(game, event);
            if (!rising || (event.add_unit && game.number_of_unit_type(event.country_id, U::partisans) >=
                                                  country.unit_build_info->limit_array.item(U::partisans)))
                return EventOutcome::missed;
            if (!event_level_variable_and_link_hold(campaign, *game.options, event, decision_id))
                return EventOutcome::missed;
            // Rolled last, so that an event whose other conditions fail draws no trigger roll.
            if (!event_trigger_roll(game, event)) return EventOutcome::roll_failed;
            raise_partisans(game, view, event, *rising);
            return EventOutcome::fired;
        });
    });
}

// The tiles are tried in list order and the first that passes wins, with no random choice, so the
// order of the event's list is its order of preference. The position is returned by value and does
// not depend on the list afterwards.
std::optional<MapPosition> partisan_rising_tile(Game& game, const PartisanEvent& event)
{
    auto country_of = [&](int32_t id) -> Country& { return checked_country(*game.campaign, id); };
    const Alignment side = country_of(event.country_id).alignment;
    for (const auto& item : event.list) {
        const MapPosition& p = event_list_item<MapPosition>(item);
        const Tile& tile = game.tile_at(p);
        // The country's own soil, held by the other side, free, with no enemy of the partisans next to it.
        if (tile.country_id != event.country_id || country_of(tile.control_id).alignment == side) continue;
        if (game.has_unit(p)) continue;
        if (game.adjacent_units(1, p, TypeIdConstants::land, TypeIdConstants::land,
                                game.friendly_country(tile.country_id), false))
            continue;
        return p;
    }
    return std::nullopt;
}

// Expects a tile chosen by partisan_rising_tile and does not test it again. The unit and the
// change of control come before the sabotage, because the sabotage asks whether each tile is
// occupied and must see the new state.
void raise_partisans(Game& game, TurnView& view, const PartisanEvent& event, const MapPosition& p)
{
    Campaign& campaign = *game.campaign;
    const Country& country = checked_country(campaign, event.country_id);
    view.turn_centre(p);
    view.turn_wait(500);
    show_event_popup(view, event, event.country_id, "handle_partisan_scripts");
    if (event.add_unit) {
        std::shared_ptr<Unit> partisans = unit_from_template(game, U::partisans, event.country_id);
        give_template_values(game, *partisans);
        // Strength and experience are set after the template values, so that these figures are the
        // ones the unit rises with.
        partisans->set_strength(5);
        partisans->set_experience(1.0f);
        place_unit_and_update_fog(game, partisans, p);
        // Control passes to the country that commands the new unit, taken from the unit itself and
        // not from the event.
        game.set_new_tile_control(p, partisans->control_id);
        view.turn_mini_map(p);
    }
    // True when the country's side is the one to move: for an Allied country it is false on an
    // Axis turn and true on an Allied one. Both port lookups below must be given the same value,
    // since the second relies on what the first found.
    const bool friendly =
        (campaign.axis_turn && country.alignment == A::axis) || (!campaign.axis_turn && country.alignment == A::allied);
    // Each occupied resource of the country around the tile loses some of its strength, and so does the
    // enemy-held port next to it; without a unit the tile's own resource too, last.
    const auto sabotage = [&](const MapPosition& q) {
        // Returns whether the tile was struck. A tile of another country, without a resource, with
        // strength 0 or not occupied is left alone.
        const Tile& tile = game.tile_at(q);
        Resource* resource = campaign.resource_map.item(q.x, q.y).get();
        if (tile.country_id != event.country_id || !resource || resource->resource_strength() == 0 ||
            !game.occupied_tile(tile))
            return false;
        const int32_t v = resource->resource_strength();
        // Strength 0 was turned away above, so the range starting at 1 is not empty. A resource of
        // strength 5 draws a loss from 1 to 5: each strike costs something, and one may take all
        // of it.
        resource->set_resource_strength(strength_less_loss(v, game.random_integer(1, v)));
        view.turn_layers();
        if (!event.add_unit) view.turn_explosion(q);
        return true;
    };
    // The port is looked for only when the tile itself was struck. A port that also lies within
    // the range can be struck both on its own account and as a neighbour, each time with a new
    // draw from the strength it has left.
    const auto sabotage_with_port = [&](const MapPosition& q) {
        if (!sabotage(q)) return;
        if (game.adjacent_resource_type(q, TypeIdConstants::land, ResourceIdConstants::port, 1, friendly))
            sabotage(*game.adjacent_resource_type_position(q, TypeIdConstants::land, ResourceIdConstants::port, 1,
                                                           friendly));
    };
    for (const MapPosition& q : game.calculate_range_list_from_position(p, event.range, TypeIdConstants::land, false))
        sabotage_with_port(q);
    // With a unit the tile has just gone over to the partisans, so its own resource is spared.
    if (!event.add_unit) sabotage_with_port(p);
    redraw_map_and_mini_map_after_event(view);
}

} // namespace qvk
