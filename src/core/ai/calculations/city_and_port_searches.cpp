// The nearest city or port searches of the computer player, and the lists of the cities and ports of a side.
#include <algorithm>
#include <array>
#include <span>

#include "ai/calculations/ai_position_calculations.h"
#include "ai/calculations/assessment_support.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/resource.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using R = ResourceIdConstants;

// The resource kinds of a group, in the order the neighbour step asks for them.
constexpr std::array<int32_t, 4> city_kinds = {R::village, R::city, R::capital, R::fortress};
// An array even for a single kind, so that the search can view cities and ports through the same
// span and run one loop for both.
constexpr std::array<int32_t, 1> port_kinds = {R::port};

// The surface a neighbour query steps over: a city counts as a neighbour across land, a port
// across water.
constexpr TypeId land_step = TypeIdConstants::land;
constexpr TypeId sea_step = TypeIdConstants::water;

} // namespace

// ---------------------------------------------------------------------------------------------- shared tests

bool AiPositionCalculations::owner_at_war(const MapPosition& position) const
{
    // Ownership is read from the tile and not from the resource on it, so the answer follows
    // whichever country the tile belongs to, friend or enemy.
    return country(tile_at(position).country_id).activation == Country::at_war;
}

bool AiPositionCalculations::side_excluded(const MapPosition& position) const
{
    // Each side keeps its own list, and the one of the side to move is read. Entries are compared
    // by coordinates, not by pointer, and null entries are passed over.
    const auto& excluded =
        campaign->axis_turn ? campaign->axis_exclusion_position_list : campaign->allied_exclusion_position_list;
    return std::any_of(excluded.begin(), excluded.end(),
                       [&](const std::shared_ptr<MapPosition>& p) { return p && *p == position; });
}

bool AiPositionCalculations::same_land_area(const MapPosition& a, const MapPosition& b) const
{
    // Two tiles are connected when the map gives them the same value. The map is only read here,
    // so a search has to calculate it first, or the answer comes from an earlier calculation.
    return land_connection_map.item(a.x, a.y) == land_connection_map.item(b.x, b.y);
}

bool AiPositionCalculations::same_sea_area(const MapPosition& a, const MapPosition& b) const
{
    // The counterpart for water, with the same condition: the port searches call
    // calculate_naval_connection_map before they ask this.
    return naval_connection_map.item(a.x, a.y) == naval_connection_map.item(b.x, b.y);
}

bool AiPositionCalculations::city_threatened(const MapPosition& position) const
{
    // One hit in either list is enough. The lists are taken as they stand; nothing here brings
    // them up to date after units have moved.
    return sorted_threatened_city_by_land_list.has(position) || sorted_threatened_city_by_air_list.has(position);
}

bool AiPositionCalculations::port_threatened(const MapPosition& position) const
{
    // A port can be threatened from the sea as well, hence a third list beside those for air and
    // land.
    return sorted_threatened_port_by_naval_list.has(position) || sorted_threatened_port_by_air_list.has(position) ||
           sorted_threatened_port_by_land_list.has(position);
}

bool AiPositionCalculations::enemy_land_unit_across_water(const MapPosition& position) const
{
    return adjacent_units(1, position, sea_step, TypeIdConstants::land, true, true);
}

// ---------------------------------------------------------------------------------------------- the lists

PositionList AiPositionCalculations::resource_group_position_list(ResourceGroup group, bool enemy) const
{
    // Built anew on each call with position objects of its own, so a caller may change the list
    // without touching the campaign. Columns form the outer loop: (0, 5) comes before (1, 0).
    PositionList list;
    for (int32_t x = 0; x < map_width; ++x) {
        for (int32_t y = 0; y < map_height; ++y) {
            const Resource* resource = campaign->resource_map.item(x, y).get();
            if (!resource) continue;
            // Cities are recognised here by is_city_resource_kind, while the map walk of
            // nearest_resource_search compares with city_kinds. A new kind of city has to be known
            // to both, or the lists and the searches will disagree.
            const bool in_group =
                group == ResourceGroup::cities ? is_city_resource_kind(resource->id) : resource->id == R::port;
            if (!in_group) continue;
            const MapPosition p(x, y);
            if (enemy ? enemy_resource(*resource, p) : friendly_resource(*resource, p))
                list.extend(std::make_shared<MapPosition>(x, y));
        }
    }
    return list;
}

PositionList AiPositionCalculations::enemy_city_position_list() const
{
    return guarded_engine("enemy_city_position_list",
                          [&] { return resource_group_position_list(ResourceGroup::cities, true); });
}

PositionList AiPositionCalculations::friendly_city_position_list() const
{
    return guarded_engine("friendly_city_position_list",
                          [&] { return resource_group_position_list(ResourceGroup::cities, false); });
}

PositionList AiPositionCalculations::enemy_port_position_list() const
{
    return guarded_engine("enemy_port_position_list",
                          [&] { return resource_group_position_list(ResourceGroup::ports, true); });
}

PositionList AiPositionCalculations::friendly_port_position_list() const
{
    return guarded_engine("friendly_port_position_list",
                          [&] { return resource_group_position_list(ResourceGroup::ports, false); });
}

// ---------------------------------------------------------------------------------------------- the frame

template <class StartTest, class NeighbourTest, class ListTest>
std::shared_ptr<MapPosition> AiPositionCalculations::nearest_resource_search(
    const MapPosition& position, ResourceGroup group, bool enemy, bool neighbour_step, StartTest&& start_test,
    NeighbourTest&& neighbour_test, ListTest&& list_test)
{
    // Three stages, and the first to succeed ends the search: the start itself, then a neighbour,
    // then the whole map. Each stage asks only its own test, so a condition that must hold for
    // every answer has to be put into all three.
    if (start_test(position)) return std::make_shared<MapPosition>(position);

    const bool cities = group == ResourceGroup::cities;
    // The spans only view the constant arrays above, which live as long as the program, so nothing
    // is copied and nothing can dangle.
    const std::span<const int32_t> kinds =
        cities ? std::span<const int32_t>(city_kinds) : std::span<const int32_t>(port_kinds);
    if (neighbour_step) {
        const TypeId medium = cities ? land_step : sea_step;
        // The order of the kinds decides between neighbours, not the distance: with an acceptable
        // village and an acceptable capital both beside the start, the village is returned. One
        // tile is tried for each kind; if it fails the test, the next kind follows and finally the
        // map walk.
        for (int32_t kind : kinds) {
            if (!adjacent_resource_type(position, medium, kind, 0, enemy)) continue;
            std::shared_ptr<MapPosition> neighbour = adjacent_resource_type_position(position, medium, kind, 0, enemy);
            if (neighbour && neighbour_test(*neighbour)) return neighbour;
        }
    }

    // The group's resources of the side, column by column, as their list gives them.
    std::shared_ptr<MapPosition> nearest;
    // Also the limit of the search: a candidate must be strictly nearer than this to be taken at
    // all. If none is, the result stays null, which callers must expect.
    float best = no_candidate_distance;
    for (int32_t x = 0; x < map_width; ++x) {
        for (int32_t y = 0; y < map_height; ++y) {
            const Resource* resource = campaign->resource_map.item(x, y).get();
            if (!resource || std::find(kinds.begin(), kinds.end(), resource->id) == kinds.end()) continue;
            const MapPosition candidate(x, y);
            if (!(enemy ? enemy_resource(*resource, candidate) : friendly_resource(*resource, candidate))) continue;
            // Asked before the distance is compared, so that a near candidate that fails cannot
            // hide a farther one that passes.
            if (!list_test(candidate)) continue;
            const float distance = calculate_distance_between_positions(position, candidate);
            // Strictly less, so the first of equals in walking order stays. With (3, 7) and (5, 1)
            // both at distance 4, column 3 is visited first and (3, 7) is the answer.
            if (distance < best) {
                best = distance;
                nearest = std::make_shared<MapPosition>(candidate);
            }
        }
    }
    return nearest;
}

// ---------------------------------------------------------------------------------------------- cities

std::shared_ptr<MapPosition> AiPositionCalculations::nearest_city(const MapPosition& position,
                                                                  const PositionValueList* exclusion_list,
                                                                  bool connected, bool enemy, bool at_war)
{
    // Has to come before the search, because list_test compares land areas through the connection
    // map. The war setting decides which of the two calculations is used.
    if (at_war)
        calculate_land_connection_map_special();
    else
        calculate_land_connection_map(false);
    // A null list excludes nothing, so the tests below can ask this without checking the pointer.
    auto listed = [&](const MapPosition& p) { return exclusion_list && exclusion_list->has(p); };
    // The start must be a city of the wanted side that neither list excludes. Neither the
    // connection nor the war setting is asked of it.
    auto start_test = [&](const MapPosition& p) {
        const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
        if (!resource || !is_city_resource_kind(resource->id)) return false;
        return !listed(p) && !side_excluded(p) &&
               (enemy ? enemy_resource(*resource, p) : friendly_resource(*resource, p));
    };
    // Without a list, a neighbouring city is taken without the war and exclusion tests when the war does not
    // matter; with a list, the list and the side's exclusions always hold.
    auto neighbour_test = [&](const MapPosition& q) {
        if (!exclusion_list) return !at_war || (owner_at_war(q) && !side_excluded(q));
        return (!at_war || owner_at_war(q)) && !listed(q) && !side_excluded(q);
    };
    // The caller's list always holds, but the side's exclusions count only when a connection or a
    // war is asked for. With both flags false, a city on the side's exclusion list can still be
    // found here.
    auto list_test = [&](const MapPosition& c) {
        if (listed(c)) return false;
        if (connected) return (!at_war || owner_at_war(c)) && !side_excluded(c) && same_land_area(c, position);
        return !at_war || (owner_at_war(c) && !side_excluded(c));
    };
    return nearest_resource_search(position, ResourceGroup::cities, enemy, true, start_test, neighbour_test, list_test);
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_city_position(const MapPosition& position,
                                                                                     bool connected, bool enemy,
                                                                                     bool at_war)
{
    return guarded_engine("calculate_nearest_city_position",
                          [&] { return nearest_city(position, nullptr, connected, enemy, at_war); });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_city_position_with_exclusion_list(
    const MapPosition& position, const PositionValueList& exclusion_list, bool connected, bool enemy, bool at_war)
{
    // Passing an empty list is not the same as passing none. When the war does not matter, a
    // neighbouring city on the side's exclusion list is taken without a list, but refused here
    // even if the given list is empty.
    return guarded_engine("calculate_nearest_city_position_with_exclusion_list",
                          [&] { return nearest_city(position, &exclusion_list, connected, enemy, at_war); });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_non_threatened_city_position(
    const MapPosition& position, bool connected, bool at_war, bool empty_neighbour)
{
    return guarded_engine("calculate_nearest_non_threatened_city_position", [&] {
        // The same calculation whatever at_war says, unlike nearest_city; the war is tested only
        // through the owner of each tile.
        calculate_land_connection_map(false);
        auto start_test = [&](const MapPosition& p) {
            const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
            return resource && is_city_resource_kind(resource->id) && (!at_war || owner_at_war(p)) &&
                   !city_threatened(p);
        };
        // A neighbour is accepted without the connection test and without the test for free room;
        // those two apply only to the candidates of the map walk.
        auto neighbour_test = [&](const MapPosition& q) {
            return friendly_tile(tile_at(q)) && (!at_war || owner_at_war(q)) && !city_threatened(q);
        };
        // Whether the start has a free friendly tile beside it is the same for every candidate: asked once.
        int start_has_room = -1;
        // Both ends need room: the candidate an empty tile beside it, the start an empty tile that
        // is also friendly. The stored answer is -1 until asked, then 0 or 1, and it is asked only
        // once a candidate has room itself. After a 0 every further candidate fails.
        auto room_beside = [&](const MapPosition& c) {
            if (!empty_neighbour) return true;
            if (!adjacent_empty_tile(c, land_step, TypeIdConstants::land, false)) return false;
            if (start_has_room < 0) {
                const PositionList around = adjacent_empty_tile_list(position, land_step, TypeIdConstants::land, false);
                start_has_room = std::any_of(around.begin(), around.end(), [&](const std::shared_ptr<MapPosition>& e) {
                    return friendly_tile(tile_at(*e));
                });
            }
            return start_has_room == 1;
        };
        auto list_test = [&](const MapPosition& c) {
            // The room test stands last, so the tiles around a city are looked at only when the
            // war, connection and threat tests have passed.
            return (!at_war || owner_at_war(c)) && (!connected || same_land_area(c, position)) && !city_threatened(c) &&
                   room_beside(c);
        };
        return nearest_resource_search(position, ResourceGroup::cities, false, true, start_test, neighbour_test,
                                       list_test);
    });
}

// ---------------------------------------------------------------------------------------------- ports

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_port_position(const MapPosition& position,
                                                                                     bool connected, bool enemy,
                                                                                     bool at_war)
{
    return guarded_engine("calculate_nearest_port_position", [&] {
        // Fills the map that same_sea_area reads in list_test, so it must run before the search
        // starts.
        calculate_naval_connection_map(true);
        // The start counts with any resource of the side, not only a port.
        auto start_test = [&](const MapPosition& p) {
            const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
            return resource && (enemy ? enemy_resource(*resource, p) : friendly_resource(*resource, p));
        };
        // No connection test is needed for a neighbour: it was found by a step over water from the
        // start.
        auto neighbour_test = [&](const MapPosition& q) { return !at_war || owner_at_war(q); };
        auto list_test = [&](const MapPosition& c) {
            return (!at_war || owner_at_war(c)) && (!connected || same_sea_area(c, position));
        };
        return nearest_resource_search(position, ResourceGroup::ports, enemy, true, start_test, neighbour_test,
                                       list_test);
    });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_port_position_with_exclusion(
    const MapPosition& position, const MapPosition& excluded_position, bool connected, bool enemy, bool at_war)
{
    return guarded_engine("calculate_nearest_port_position_with_exclusion", [&] {
        calculate_naval_connection_map(true);
        auto start_test = [&](const MapPosition& p) {
            const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
            if (!resource) return false;
            return enemy ? enemy_resource(*resource, p) : friendly_resource(*resource, p) && !(p == excluded_position);
        };
        // The excluded port is never the answer, whether the war matters or not.
        auto neighbour_test = [&](const MapPosition& q) {
            return (!at_war || owner_at_war(q)) && !(q == excluded_position);
        };
        // The excluded port simply drops out of the comparison, so the next nearest port that
        // passes takes its place; if there is no other, the result is null.
        auto list_test = [&](const MapPosition& c) {
            return (!at_war || owner_at_war(c)) && !(c == excluded_position) &&
                   (!connected || same_sea_area(c, position));
        };
        return nearest_resource_search(position, ResourceGroup::ports, enemy, true, start_test, neighbour_test,
                                       list_test);
    });
}

template <class ListTest>
std::shared_ptr<MapPosition> AiPositionCalculations::nearest_safe_port(const MapPosition& position, bool connected,
                                                                       bool at_war, bool neighbour_step,
                                                                       ListTest&& list_test)
{
    // The caller's list_test is applied only in the map walk. Neither the start nor a neighbour
    // goes through it, so a caller whose condition must hold for neighbours too has to switch
    // neighbour_step off.
    calculate_naval_connection_map(true);
    // The part of the rule shared by all three stages; the enemy across the water is tested apart,
    // because the tile to ask about differs between them.
    auto safe = [&](const MapPosition& p) { return (!at_war || owner_at_war(p)) && !port_threatened(p); };
    auto start_test = [&](const MapPosition& p) {
        return has_resource(p) && safe(p) && !enemy_land_unit_across_water(p);
    };
    // A neighbouring port is judged by the enemy beside the start, which it shares the water with.
    auto neighbour_test = [&](const MapPosition& q) {
        const Resource* resource = campaign->resource_map.item(q.x, q.y).get();
        return resource && friendly_resource(*resource, q) && safe(q) && !enemy_land_unit_across_water(position);
    };
    // All conditions must hold together. Here the enemy is looked for beside the candidate itself,
    // which may lie far from the start.
    auto listed = [&](const MapPosition& c) {
        return list_test(c) && safe(c) && (!connected || same_sea_area(c, position)) &&
               !enemy_land_unit_across_water(c);
    };
    return nearest_resource_search(position, ResourceGroup::ports, false, neighbour_step, start_test, neighbour_test,
                                   listed);
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_non_threatened_port_position(
    const MapPosition& position, bool connected, bool at_war)
{
    return guarded_engine("calculate_nearest_non_threatened_port_position", [&] {
        // Adds no condition of its own, so the neighbour step can stay on: a port beside the start
        // is returned before the map is walked.
        return nearest_safe_port(position, connected, at_war, true, [](const MapPosition&) { return true; });
    });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_non_threatened_empty_port_position(
    const MapPosition& position, const EdgeList& range_list, bool connected, bool at_war)
{
    return guarded_engine("calculate_nearest_non_threatened_empty_port_position", [&] {
        // The neighbour step is off because it would return a port without asking whether it is in
        // range and empty. No port is lost by this: the walk covers the whole map, the neighbours
        // included, and applies both conditions to them.
        return nearest_safe_port(position, connected, at_war, false, [&](const MapPosition& c) {
            return edge_list_has_map_position(range_list, c) && !has_unit(c);
        });
    });
}

} // namespace qvk
