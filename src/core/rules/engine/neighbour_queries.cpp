// The step test between neighbouring cells and the queries about what lies next to a position.
#include <string>

#include "events/loop_event.h"
#include "model/unit_kinds.h"
#include "rules/engine/crossing_rules.h"
#include "rules/engine/game_engine.h"
#include "rules/engine/map_neighbours.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;
// A medium is what the mover travels on, and it takes one of these two values. A coast is a kind
// of tile but not a medium, so valid_adjacent_tile refuses it as one.
constexpr TypeId land_medium = TypeIdConstants::land;
constexpr TypeId sea_medium = TypeIdConstants::water;

// The neutral test of the tile queries: with `coast` only a coastal tile under neutral control fails.
bool passes_neutral_control(const Tile& tile, bool coast)
{
    if (coast && tile.type_id != TileKind::land_and_water) return true;
    // Reached by a coastal tile, or by a tile of whatever kind when `coast` is false.
    return tile.control_id != CountryIdConstants::neutral;
}

} // namespace

// Does not return: it throws a Failure that carries both coordinates.
void GameEngine::fail_for_missing_tile(int32_t x, int32_t y)
{
    throw Failure("The map has no tile at (" + std::to_string(x) + ", " + std::to_string(y) + ").");
}

// ---------------------------------------------------------------------------------------------- the step

bool GameEngine::valid_adjacent_tile(const MapPosition& origin, const MapPosition& neighbour, TypeId medium,
                                     TypeId wanted_kind) const
{
    return guarded_engine("valid_adjacent_tile", [&] {
        const Tile& to = tile_at(neighbour);
        const TypeId kind = to.type_id;
        // A coastal tile satisfies all three wanted kinds. The kind asked for, not the kind found,
        // then selects the side test below: the same coast entered from land is tested at its own
        // coastline when wanted as water, and at the side being left when wanted as land.
        switch (wanted_kind) {
        case TileKind::land:
            if (kind != TileKind::land && kind != TileKind::land_and_water) return false;
            break;
        case TileKind::water:
            if (kind != TileKind::water && kind != TileKind::land_and_water) return false;
            break;
        case TileKind::land_and_water:
            if (kind != TileKind::land_and_water) return false;
            break;
        default: return false;
        }
        // Must come before the side tests, because whatever is not land_medium is treated as sea
        // from there on.
        if (medium != land_medium && medium != sea_medium) return false;

        // For example, (4, 5) to (5, 4) gives dx 1 and dy -1 from an even column, direction 1 or
        // north east. From an odd column, (5, 5) to (6, 5) is north east as well.
        const int direction = direction_of_step(origin.x, origin.y, neighbour.x, neighbour.y);
        // Cells that are not neighbours, or a cell and itself, share no side to test, so the kind
        // and medium decide alone. A true answer therefore does not prove adjacency; the walks in
        // this file pass real neighbours.
        if (direction < 0) return true;

        if (medium == land_medium) {
            // Onto land or a coast the side being left decides; onto water the coastline of the tile entered.
            if (wanted_kind == TileKind::water) return crossing::water_entry_from_land_open(to.edge_id, direction);
            // The origin's edge shape is read in the direction of travel. The shape of the tile
            // entered plays no part here.
            return crossing::land_side_open(tile_at(origin).edge_id, direction);
        }
        const Tile& from = tile_at(origin);
        if (wanted_kind == TileKind::land) {
            // A landing: the side of the land tile that faces the sea, unless the sea cell has no shape.
            if (from.country_id == CountryIdConstants::sea || from.edge_id == 0) return true;
            // The land tile sees the step from the other end: a landing towards the north east (1)
            // crosses its south west side, (1 + 4) % 8 = 5.
            return crossing::land_side_open(to.edge_id, opposite_direction(direction));
        }
        // From open sea a coast can be entered on whichever side. From a tile that is itself a
        // coast, the coastline test below still applies.
        if (wanted_kind == TileKind::land_and_water &&
            (from.country_id == CountryIdConstants::sea || from.edge_id == 0) &&
            from.type_id != TileKind::land_and_water)
            return true;
        // At sea, and onto a coast, the coastline of the tile entered decides.
        return crossing::sea_entry_open(to.edge_id, direction);
    });
}

// ---------------------------------------------------------------------------------------------- tiles

NeighbourHits GameEngine::empty_tile_hits(const MapPosition& position, TypeId medium, TypeId wanted_kind,
                                          bool coast) const
{
    // The position must itself lie in the playable area, since each step tests just the limits it
    // can cross. From (4, height - 1), a step east checks the column alone and would let (6,
    // height - 1) through.
    return counting_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                               [&](const MapPosition& n) {
                                   return !has_unit(n) && valid_adjacent_tile(position, n, medium, wanted_kind) &&
                                          passes_neutral_control(tile_at(n), coast);
                               });
}

// Like empty_tile_hits, but occupied neighbours count too. The same precondition on the position
// holds.
NeighbourHits GameEngine::tile_type_hits(const MapPosition& position, TypeId medium, TypeId wanted_kind,
                                         bool coast) const
{
    return counting_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::playable, adjacency_walk,
                               [&](const MapPosition& n) {
                                   return valid_adjacent_tile(position, n, medium, wanted_kind) &&
                                          passes_neutral_control(tile_at(n), coast);
                               });
}

std::shared_ptr<MapPosition> GameEngine::adjacent_empty_tile_position(const MapPosition& position, TypeId medium,
                                                                      TypeId wanted_kind, bool coast) const
{
    // Takes the last hit in walk order, so a corner wins over a side: with hits to the north east
    // and to the north, the north cell is returned. Null when nothing counts.
    return guarded_engine("adjacent_empty_tile_position",
                          [&] { return empty_tile_hits(position, medium, wanted_kind, coast).last(); });
}

// ---------------------------------------------------------------------------------------------- resources

NeighbourHits GameEngine::resource_type_hits(const MapPosition& position, TypeId medium, int32_t resource_id,
                                             int32_t minimum_strength, bool enemy) const
{
    return counting_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::whole_map,
                               adjacency_walk, [&](const MapPosition& n) {
                                   const Resource* resource = campaign->resource_map.item(n.x, n.y).get();
                                   // The minimum is inclusive: a strength of 5 passes a minimum of
                                   // 5.
                                   if (!resource || resource->id != resource_id ||
                                       resource->strength < minimum_strength)
                                       return false;
                                   // With `enemy` false the resource has to pass
                                   // friendly_resource; failing enemy_resource is not enough.
                                   if (!(enemy ? enemy_resource(*resource, n) : friendly_resource(*resource, n)))
                                       return false;
                                   // The resource's own type is the kind of tile wanted, so a
                                   // resource whose type is none of the three tile kinds does not
                                   // count.
                                   return valid_adjacent_tile(position, n, medium, resource->type_id);
                               });
}

// ---------------------------------------------------------------------------------------------- loops

bool GameEngine::is_loop_position(const MapPosition& position, int32_t country_id) const
{
    // Scans the whole event list on each call, and loop_hits calls it for up to eight neighbours.
    return guarded_engine("is_loop_position", [&] {
        for (const auto& event : campaign->loop_event_list) {
            if (!event || event->country_id != country_id) continue;
            // Entries that are null or not a MapPosition give a null cast and are passed over. The
            // comparison is between the positions themselves, not the pointers.
            for (const auto& start : event->list)
                if (const auto* p = dynamic_cast<const MapPosition*>(start.get()); p && *p == position) return true;
        }
        return false;
    });
}

NeighbourHits GameEngine::loop_hits(const MapPosition& position, int32_t country_id, bool empty) const
{
    return counting_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::whole_map,
                               adjacency_walk, [&](const MapPosition& n) {
                                   // A unit on the cell rules it out just when `empty` is set. The
                                   // step is tested as one made at sea onto water, which a coastal
                                   // tile also satisfies.
                                   return is_loop_position(n, country_id) && !(empty && has_unit(n)) &&
                                          valid_adjacent_tile(position, n, sea_medium, TileKind::water);
                               });
}

bool GameEngine::adjacent_loop(const MapPosition& position, int32_t country_id, bool empty) const
{
    return guarded_engine("adjacent_loop", [&] { return loop_hits(position, country_id, empty).any(); });
}

std::shared_ptr<MapPosition> GameEngine::adjacent_loop_position(const MapPosition& position, int32_t country_id,
                                                                bool empty) const
{
    // Null exactly where adjacent_loop would answer false for the same arguments; otherwise the
    // last hit in walk order.
    return guarded_engine("adjacent_loop_position", [&] { return loop_hits(position, country_id, empty).last(); });
}

// ---------------------------------------------------------------------------------------------- units

NeighbourHits GameEngine::unit_hits(const MapPosition& position, TypeId medium, TypeId kind, bool enemy,
                                    bool at_war) const
{
    return counting_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::whole_map,
                               adjacency_walk, [&](const MapPosition& n) {
                                   const Unit* unit = campaign->unit_map.item(n.x, n.y).get();
                                   if (!unit) return false;
                                   // Asking for land_and_water accepts units of whatever type, but
                                   // the step test below then demands a coastal tile, so such a
                                   // query finds units standing on coasts.
                                   if (kind != TileKind::land_and_water && unit->type_id != kind) return false;
                                   if (!valid_adjacent_tile(position, n, medium, kind)) return false;
                                   if (!(enemy ? enemy_unit(*unit) : friendly_unit(*unit))) return false;
                                   // Looks at whether the unit's own country is at war at all, not
                                   // at whom it is fighting.
                                   return !at_war || country(unit->country_id).activation == Country::at_war;
                               });
}

PositionList GameEngine::adjacent_unit_list(const MapPosition& position, TypeId medium, TypeId kind, bool enemy,
                                            bool at_war) const
{
    // The list is in walk order, sides before corners, and empty when nothing counts.
    // adjacent_capital_ship_position relies on that order.
    return guarded_engine("adjacent_unit_list",
                          [&] { return unit_hits(position, medium, kind, enemy, at_war).list(); });
}

// Differs from unit_hits in testing the fog on the neighbour's cell instead of the unit's side and
// state of war.
NeighbourHits GameEngine::hidden_unit_hits(const MapPosition& position, TypeId medium, TypeId kind, Fog fog_value) const
{
    return counting_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::whole_map,
                               adjacency_walk, [&](const MapPosition& n) {
                                   const Unit* unit = campaign->unit_map.item(n.x, n.y).get();
                                   if (!unit) return false;
                                   if (kind != TileKind::land_and_water && unit->type_id != kind) return false;
                                   // An exact match, not a threshold: a cell with another fog
                                   // value is left out.
                                   if (campaign->fog_of_war_map.item(n.x, n.y) != fog_value) return false;
                                   return valid_adjacent_tile(position, n, medium, kind);
                               });
}

std::shared_ptr<MapPosition> GameEngine::adjacent_hidden_unit_position(const MapPosition& position, TypeId medium,
                                                                       TypeId kind, Fog fog_value) const
{
    return guarded_engine("adjacent_hidden_unit_position",
                          [&] { return hidden_unit_hits(position, medium, kind, fog_value).last(); });
}

bool GameEngine::adjacent_capital_ship(const MapPosition& position, TypeId medium, bool enemy, bool movable) const
{
    return guarded_engine("adjacent_capital_ship",
                          [&] { return adjacent_capital_ship_position(position, medium, enemy, movable) != nullptr; });
}

std::shared_ptr<MapPosition> GameEngine::adjacent_capital_ship_position(const MapPosition& position, TypeId medium,
                                                                        bool enemy, bool movable) const
{
    // The return type is spelled out because the lambda returns both a shared pointer and nullptr,
    // from which no common type can be deduced.
    return guarded_engine("adjacent_capital_ship_position", [&]() -> std::shared_ptr<MapPosition> {
        // The last argument is fixed to true, so ships of countries that are not at war are left
        // out, for friends as well as enemies.
        const PositionList ships = adjacent_unit_list(position, medium, TileKind::water, enemy, true);
        for (const std::shared_ptr<MapPosition>& at : ships) {
            // Safe to dereference: the list holds just cells where a unit was found, and nothing
            // changes the map in between.
            const Unit& unit = *campaign->unit_map.item(at->x, at->y);
            // Returns the first match in walk order, unlike the other position queries here, which
            // take the last. With ships to the north east and north, the north east one is chosen.
            // Action points matter just when `movable` is set.
            if (unit_kinds::is_capital_ship(unit.id) && (!movable || unit.action_points != 0))
                return std::make_shared<MapPosition>(at->x, at->y);
        }
        return nullptr;
    });
}

NeighbourHits GameEngine::aligned_unit_hits(std::span<const int> order, const MapPosition& position, TypeId type,
                                            int32_t country_id, bool enemy) const
{
    // No step test is made, so coastlines and tile kinds do not matter here, only what stands on
    // the cell.
    return counting_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::whole_map, order,
                               [&](const MapPosition& n) {
                                   const Unit* unit = campaign->unit_map.item(n.x, n.y).get();
                                   if (!unit || unit->type_id != type) return false;
                                   // Sides are judged from country_id's alignment. Differing
                                   // alignments give true, which counts when `enemy` is true;
                                   // equal ones count when it is false, so the country's own units
                                   // count as friendly.
                                   return (alignment_of(unit->country_id) != alignment_of(country_id)) == enemy;
                               });
}

bool GameEngine::adjacent_diagonal_unit(int32_t minimum, const MapPosition& position, TypeId type, int32_t country_id,
                                        bool enemy) const
{
    // Looks at the four cells that share a side: from (4, 5) these are (5, 4), (5, 5), (3, 5) and
    // (3, 4). The count cannot exceed 4, and a minimum of 0 holds without a single unit.
    return guarded_engine("adjacent_diagonal_unit", [&] {
        return aligned_unit_hits(side_walk, position, type, country_id, enemy).count() >= minimum;
    });
}

PositionList GameEngine::adjacent_diagonal_unit_position_list(const MapPosition& position, TypeId type,
                                                              int32_t country_id, bool enemy) const
{
    return guarded_engine("adjacent_diagonal_unit_position_list",
                          [&] { return aligned_unit_hits(side_walk, position, type, country_id, enemy).list(); });
}

bool GameEngine::adjacent_true_unit(int32_t minimum, const MapPosition& position, TypeId type, int32_t country_id,
                                    bool enemy) const
{
    // Looks at the four cells that touch at a corner: from (4, 5) these are (4, 4), (6, 5), (4, 6)
    // and (2, 5).
    return guarded_engine("adjacent_true_unit", [&] {
        return aligned_unit_hits(corner_walk, position, type, country_id, enemy).count() >= minimum;
    });
}

PositionList GameEngine::adjacent_true_unit_position_list(const MapPosition& position, TypeId type, int32_t country_id,
                                                          bool enemy) const
{
    // The positions come in the order north, east, south, west, and the list is empty when no unit
    // counts.
    return guarded_engine("adjacent_true_unit_position_list",
                          [&] { return aligned_unit_hits(corner_walk, position, type, country_id, enemy).list(); });
}

} // namespace qvk
