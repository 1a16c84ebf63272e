// The convoys of the campaign that sail, and those set up but held back: rebuilt at every end of turn, when
// a game is opened and after a game is stored, each with the sea route of every convoy listed.
#include "rules/turn/convoy_lists.h"

#include "events/convoy_event.h"
#include "events/event_conditions.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/convoys.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

// The tests of one convoy against the campaign as it stands.
struct ConvoyStanding {
    // The members are initialised in the order they are declared, and country() and tile() read
    // game, so game must stay ahead of the four references looked up through it.
    const Game& game;
    const ConvoyEvent& convoy;
    const Country& source;
    const Country& destination;
    const Tile& source_tile;
    const Tile& destination_tile;

    // Building a standing already looks up both countries and both port tiles, so a port without a
    // tile raises a Failure here, before any test is asked.
    ConvoyStanding(const Game& g, const ConvoyEvent& c)
        : game(g), convoy(c), source(country(c.country_id)), destination(country(c.transfer_id)),
          source_tile(tile(*c.source_position)), destination_tile(tile(*c.destination_position))
    {}

    const Country& country(int32_t id) const { return *game.campaign->country_array.item(id); }
    const Tile& tile(const MapPosition& p) const
    {
        const auto& t = game.campaign->tile_map.item(p.x, p.y);
        if (!t) throw Failure("a convoy's port (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") has no tile");
        return *t;
    }
    int32_t port_strength(const MapPosition& p) const
    {
        const auto& resource = game.campaign->resource_map.item(p.x, p.y);
        if (!resource)
            throw Failure("a convoy's port (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") has no resource");
        return resource->resource_strength();
    }

    // Reaching the trigger is enough: a source at exactly its trigger value passes.
    bool activations() const
    {
        return source.activation >= convoy.trigger && destination.activation >= convoy.transfer_id_trigger;
    }
    // The destination must be axis or allied. A surrendered source passes whatever its own
    // alignment, because political_standing() judges it by its occupier instead.
    bool alignments() const
    {
        return (destination.alignment == A::axis && (source.alignment == A::axis || source.surrendered)) ||
               (destination.alignment == A::allied && (source.alignment == A::allied || source.surrendered));
    }
    bool political_standing() const
    {
        // The occupier is looked up only once the source has surrendered; the && keeps occupier_id
        // unread before that.
        return !destination.surrendered &&
               !(source.surrendered && country(source.occupier_id).alignment != destination.alignment) &&
               !destination.annexed && !source.annexed;
    }
    bool ownership() const
    {
        // This compares the owner of each tile, not its controller. Who holds the ports is asked
        // separately, by source_port_held() and destination_port_held().
        return source_tile.country_id == convoy.country_id && destination_tile.country_id == convoy.transfer_id;
    }
    bool ports() const
    {
        // Both ports need strength 5 or more; one port at 4 stops the convoy.
        return port_strength(*convoy.source_position) >= 5 && port_strength(*convoy.destination_position) >= 5;
    }
    bool source_port_held() const
    {
        return !game.occupied_tile(source_tile) || source_tile.control_id == CountryIdConstants::neutral ||
               (source.surrendered && country(source.occupier_id).alignment == destination.alignment);
    }
    // Together with source_port_held(), this means a surrendered source ships only from an
    // occupied port, with neutral control or an occupier on the destination's side.
    bool surrendered_source_port_taken() const { return !source.surrendered || game.occupied_tile(source_tile); }
    bool destination_port_held() const
    {
        return !game.occupied_tile(destination_tile) || destination_tile.control_id == CountryIdConstants::neutral;
    }
    // Every test of a running convoy but the one-per-source test.
    bool sails() const
    {
        // Evaluation stops at the first failed test, so the resource lookup in ports(), which can
        // raise a Failure, happens only for convoys whose ports still belong to the two countries.
        return activations() && alignments() && political_standing() && ownership() && ports() && source_port_held() &&
               surrendered_source_port_taken() && destination_port_held();
    }
    // The tests of a convoy held back, in the order the inactive rebuild makes them.
    bool held_back() const
    {
        // One failed test among these is enough. Alignment, political standing and ownership are
        // left out, so the caller has to check them first.
        return !(ports() && source_port_held() && surrendered_source_port_taken() && destination_port_held() &&
                 activations());
    }
};

} // namespace

// Reads naval_connection_map as it stands, so the caller must calculate it first, as both rebuilds
// below do. Two listed waypoints make four points with the ports, and so three legs.
PositionValueList convoy_route(Game& game, const ConvoyEvent& convoy)
{
    const int32_t map_width = game.map_width, map_height = game.map_height;
    std::vector<MapPosition> waypoints{*convoy.source_position};
    for (const auto& item : convoy.list) waypoints.push_back(event_list_item<MapPosition>(item));
    waypoints.push_back(*convoy.destination_position);

    auto on_border = [&](const MapPosition& p) {
        return p.x == 0 || p.y == 0 || p.x == map_width - 1 || p.y == map_height - 1;
    };
    const Map<int32_t>& areas = game.naval_connection_map;
    PositionValueList path;
    for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const MapPosition& a = waypoints[i];
        const MapPosition& b = waypoints[i + 1];
        // A leg across two sea areas, or along the border, adds nothing: the route jumps to the next leg.
        if (areas.item(a.x, a.y) != areas.item(b.x, b.y) || (on_border(a) && on_border(b))) continue;
        // A leg starts where the one before it ended, so that shared point is dropped before the
        // new leg is appended. After a skipped leg the last point usually differs and stays.
        if (!path.is_empty() && path.last() == a) path.remove_i_th(path.count());
        const EdgeList edges = game.calculate_naval_convoy_path_list(a, b);
        for (const auto& p : game.calculate_shortest_path(a, b, edges)) path.extend(*p);
    }
    // Empty if every leg was skipped; the rebuilds still append it, which keeps routes and convoys
    // paired by index.
    return path;
}

void handle_active_convoy_event_list(Game& game, bool retire_events)
{
    guarded_engine("handle_active_convoy_event_list", [&] {
        Campaign& campaign = *game.campaign;
        game.calculate_naval_connection_map(false);
        game.active_convoy_event_list.wipe_out();
        game.active_convoy_event_path_list.wipe_out();
        // These lists count from 1, and the count is read again each round because convoys may be
        // removed on the way.
        int32_t cursor = 1;
        while (cursor <= campaign.convoy_event_list.count()) {
            // A shared pointer of its own keeps the convoy usable after its removal from the
            // campaign; the active list likewise keeps a retired convoy for this turn's raids.
            const std::shared_ptr<ConvoyEvent> convoy = campaign.convoy_event_list.i_th(cursor);
            bool remove = false;
            if (event_level_variable_and_link_hold(campaign, *game.options, *convoy, 0) && convoy->flag) {
                const ConvoyStanding standing(game, *convoy);
                // One convoy sails per source country, so the first in campaign order that passes
                // takes the place.
                if (standing.sails() && !active_convoy_event_list_has_convoy(game, convoy->country_id)) {
                    game.active_convoy_event_list.extend(convoy);
                    game.active_convoy_event_path_list.extend(convoy_route(game, *convoy));
                    // Types 0 and 1 are retired once they sail; higher types stay and can sail
                    // again at the next rebuild.
                    remove = convoy->type <= 1;
                } else {
                    // Type 0 has a single chance: once its conditions and flag hold, it is retired
                    // even if a test fails or another convoy of its source already sails. The
                    // inactive rebuild then no longer finds it.
                    remove = convoy->type == 0;
                }
            }
            // Opening or storing a game rebuilds the lists without taking any convoy out of the campaign.
            if (remove && retire_events)
                campaign.convoy_event_list.remove_i_th(cursor);
            else
                ++cursor;
        }
    });
}

void handle_inactive_convoy_event_list(Game& game)
{
    guarded_engine("handle_inactive_convoy_event_list", [&] {
        Campaign& campaign = *game.campaign;
        game.calculate_naval_connection_map(false);
        game.inactive_convoy_event_list.wipe_out();
        game.inactive_convoy_event_path_list.wipe_out();
        for (const auto& convoy : campaign.convoy_event_list) {
            if (!event_level_variable_and_link_hold(campaign, *game.options, *convoy, 0) || !convoy->flag) continue;
            const ConvoyStanding standing(game, *convoy);
            // A convoy failing one of these three tests appears in neither list. A source with a
            // convoy already sailing or already listed here adds no other.
            if (standing.alignments() && standing.political_standing() && standing.ownership() &&
                !active_convoy_event_list_has_convoy(game, convoy->country_id) &&
                !inactive_convoy_event_list_has_convoy(game, convoy->country_id) && standing.held_back()) {
                game.inactive_convoy_event_list.extend(convoy);
                game.inactive_convoy_event_path_list.extend(convoy_route(game, *convoy));
            }
        }
    });
}

void rebuild_convoy_event_lists(Game& game, bool retire_events)
{
    // The active list must come first, because the inactive rebuild consults it to pass over
    // sources that already have a convoy at sea.
    handle_active_convoy_event_list(game, retire_events);
    handle_inactive_convoy_event_list(game);
}

} // namespace qvk
