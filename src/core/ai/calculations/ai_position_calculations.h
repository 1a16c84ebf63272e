// Where the computer player sends a unit: the nearest cities and ports of either side, the tile of a movement
// range nearest a goal, the tiles to capture, to make room on, to land on and to raid convoys from.
//
// The first of the computer's classes of the chain: it carries the computer's work maps and sorted lists
// (computer_work_maps.h) for itself and the classes above it, and makes them with the rules object.
//
// Friendly and enemy are seen from the side to move. A search that finds nothing answers none; the nearest
// searches start from a best distance of 1000 and take only a strictly nearer candidate, so the first found
// (column by column) wins a tie.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/engine/computer_work_maps.h"
#include "rules/engine/flood_work.h"
#include "rules/fog/fog_of_war_calculations.h"
#include "rules/movement/movement_range.h"
#include "support/resource_ids.h"

namespace qvk {

class ConvoyEvent;
class MapEdge;
class PlanEvent;
class RaiderEdge;
class Unit;

// A village, city, capital or fortress: the resources that make a tile a city. A fortification does not.
constexpr bool is_city_resource_kind(int32_t id)
{
    return id == ResourceIdConstants::village || id == ResourceIdConstants::city ||
           id == ResourceIdConstants::capital || id == ResourceIdConstants::fortress;
}

class AiPositionCalculations : public FogOfWarCalculations, public ComputerWorkMaps {
public:
    // The land (sea) connection map holds the same area number at both positions, as it was last numbered.
    bool same_land_area(const MapPosition& a, const MapPosition& b) const;
    bool same_sea_area(const MapPosition& a, const MapPosition& b) const;

    // ---- what lies next to a position (position_queries.cpp): a position answer is the counting neighbour
    // last in the walk ----

    // A neighbour of the kind a mover can step to, with `coast` a neutral-controlled neighbour left out only
    // when it is coastal, without it always; no empty-cell test.
    std::shared_ptr<MapPosition> adjacent_tile_type_position(const MapPosition& position, TypeId medium,
                                                             TypeId wanted_kind, bool coast) const;
    // A land neighbour under neutral control, or whose owner is not at war.
    bool adjacent_neutral_tile(const MapPosition& position, TypeId medium) const;
    // A resource of the kind with at least the strength, of the other side (enemy) or of the side to move.
    std::shared_ptr<MapPosition> adjacent_resource_type_position(const MapPosition& position, TypeId medium,
                                                                 int32_t resource_id, int32_t minimum_strength,
                                                                 bool enemy) const;
    // Whether an edge of the list reaches the position.
    bool edge_list_has_map_position(const EdgeList& list, const MapPosition& position) const;

    // ---- floods of the searches (position_floods.cpp) ----

    // Whether a flood from the sea at `origin` takes in `neighbour`: a sea or coastal tile within
    // `maximum_distance` steps, not reached yet or reached only by a longer way.
    bool queueable_coastal_position_tile_from_sea_position(int32_t maximum_distance, const MapPosition& origin,
                                                           const MapPosition& neighbour,
                                                           const Map<int32_t>& reached_map,
                                                           const Map<int32_t>& distance_map) const;
    // Numbers the land areas again, connecting only territory of countries at war.
    void calculate_land_connection_map_special();

    // ---- cities and ports (city_and_port_searches.cpp) ----
    // Every search renumbers the connection map it uses first (cities the land areas, ports the sea areas)
    // and leaves it so for later readers. `connected` keeps to the start's land (sea) area; with `at_war`
    // a candidate's owner must be at war, and the first two city searches number the land areas of the
    // countries at war only. The side to move's exclusion list is never a city goal where it is asked.

    // The cities (ports) of the other side or of the side to move, column by column.
    PositionList enemy_city_position_list() const;
    PositionList friendly_city_position_list() const;
    PositionList enemy_port_position_list() const;
    PositionList friendly_port_position_list() const;

    std::shared_ptr<MapPosition> calculate_nearest_city_position(const MapPosition& position, bool connected,
                                                                 bool enemy, bool at_war);
    // The same, never one of the listed positions.
    std::shared_ptr<MapPosition> calculate_nearest_city_position_with_exclusion_list(
        const MapPosition& position, const PositionValueList& exclusion_list, bool connected, bool enemy, bool at_war);
    // A port, or any resource of the side where the search starts.
    std::shared_ptr<MapPosition> calculate_nearest_port_position(const MapPosition& position, bool connected,
                                                                 bool enemy, bool at_war);
    // The same, never the excluded position.
    std::shared_ptr<MapPosition> calculate_nearest_port_position_with_exclusion(const MapPosition& position,
                                                                                const MapPosition& excluded_position,
                                                                                bool connected, bool enemy,
                                                                                bool at_war);
    // A city of the side to move that the enemy threatens neither by land nor from the air; with
    // `empty_neighbour` one with a free tile beside it, asked only when the start has a free friendly tile
    // beside it too.
    std::shared_ptr<MapPosition> calculate_nearest_non_threatened_city_position(const MapPosition& position,
                                                                                bool connected, bool at_war,
                                                                                bool empty_neighbour);
    // A port of the side to move threatened from no side, with no enemy land unit of a country at war
    // beside it across the water.
    std::shared_ptr<MapPosition> calculate_nearest_non_threatened_port_position(const MapPosition& position,
                                                                                bool connected, bool at_war);
    // The same among the free ports of the ship's movement range.
    std::shared_ptr<MapPosition> calculate_nearest_non_threatened_empty_port_position(const MapPosition& position,
                                                                                      const EdgeList& range_list,
                                                                                      bool connected, bool at_war);

    // ---- the tile nearest a goal (nearest_desired_destination.cpp) ----

    // Where the unit on `unit_position` should go this turn on its way to `destination_position`: of the
    // tiles of its movement range (and of its operational moves), the one nearest the farthest point of its
    // route it reaches this turn, kept away from the dangers that matter to its kind of unit. None when no
    // tile brings it nearer. A position answer is the object of the list it was taken from.
    //   extra_range           0, or a margin: a goal nearer than the action points and the margin is left to
    //                         the operational moves
    //   max_operate_distance  0, or the farthest from the goal an operational move may end
    //   min_operate_gap       0, or the steps within which an operational move is not preferred to the
    //                         normal one
    //   avoid_enemy_threats   keep out of the enemy's reach, air cover and coastal guns
    //   ignore_current_distance  a tile may be chosen that brings the unit no nearer
    //   air_supply_required   aircraft go only where air operations are supplied
    // The unit stands off the unit map during the call and is put back on every way out.
    std::shared_ptr<MapPosition> calculate_position_nearest_desired_destination_position(
        const MapPosition& unit_position, const MapPosition& destination_position, const EdgeList& unit_movement_list,
        const PositionList& unit_operate_list, int32_t extra_range, int32_t max_operate_distance,
        int32_t min_operate_gap, bool avoid_enemy_threats, bool ignore_current_distance, bool air_supply_required);

    // ---- tiles of a movement range to use at once (capture_and_bump_positions.cpp) ----
    // The range is a movement range list in flood order, its first entry the unit's own tile.

    // The first empty enemy village, city, capital or fortress of the range.
    std::shared_ptr<MapPosition> calculate_capturable_city_position(const EdgeList& range_list);
    // The first tile of the range a unit can be moved aside to: empty, and no enemy port. The position
    // plays no part.
    std::shared_ptr<MapPosition> calculate_nearest_unit_bump_position(const MapPosition& position,
                                                                      const EdgeList& range_list);
    // The goal of the first build-up, offensive or amphibious plan (of either side) that is empty and in range.
    std::shared_ptr<MapPosition> calculate_capturable_goal_position(const EdgeList& range_list);
    // An enemy oil field, else mine, next to the range's first tile and in range.
    std::shared_ptr<MapPosition> calculate_capturable_resource_position(const EdgeList& range_list);

    // ---- where a transport lands its cargo (landing_positions.cpp) ----
    // T the loaded transport's tile (its unit's country is the cargo's), G the goal and A the approach of
    // its plan (the first and last goal positions), M its movement list. Distances are land distances.

    // The sea tile for an amphibious transport to stay on or move to, within 8 of A, with the landing tile
    // beside it nearest G in G's land area: node1 the sea tile, node2 the landing tile.
    std::shared_ptr<MapEdge> calculate_best_amphibious_disembark_position(const MapPosition& transport_position,
                                                                          const MapPosition& goal_position,
                                                                          const MapPosition& approach_position,
                                                                          const EdgeList& movement_list);
    // The free landing tile beside the amphibious transport nearest G in G's land area.
    std::shared_ptr<MapPosition> calculate_best_amphibious_unload_position(const MapPosition& transport_position,
                                                                           const MapPosition& goal_position);
    // A sea transport unloads only in an open port with room: the first free landing tile.
    std::shared_ptr<MapPosition> calculate_best_transport_unload_position(const MapPosition& transport_position);
    // A tile of the range from which the cargo can take a plan goal or strike an enemy, away from the coast.
    std::shared_ptr<MapPosition> calculate_best_unload_position(const MapPosition& transport_position,
                                                                const EdgeList& movement_list);
    // The friendly port where a sea transport disembarks: its goal port, or, when that has no room, another
    // port whose land lies within 5 of the goal's.
    std::shared_ptr<MapPosition> calculate_best_transport_disembark_position(const MapPosition& transport_position,
                                                                             const MapPosition& goal_position,
                                                                             const EdgeList& movement_list);

    // ---- going by sea (sea_passage_positions.cpp) ----

    // The free land tile beside a friendly port where the land unit on P should wait for a transport to D:
    // P itself when a port of strength 5 or more lies beside it. With `connected` the tile is in P's land
    // area and the port in D's sea area. Renumbers both connection maps.
    std::shared_ptr<MapPosition> calculate_nearest_transport_position(const MapPosition& position,
                                                                      const MapPosition& destination_position,
                                                                      bool connected, bool at_war);
    // For an amphibious transport on S: of the sea tiles within `max_steps` steps, the free one with a free
    // friendly (or enemy) land tile beside it nearest S: node1 the sea tile, node2 the land tile.
    std::shared_ptr<MapEdge> calculate_nearest_coastal_position_from_sea_position(const MapPosition& sea_position,
                                                                                  int32_t max_steps, bool enemy);
    // At least `count` of the plan's amphibious transports, with action points left and on tiles of that plan,
    // reach its landing area (the last goal) within their reach times `factor`; or none reaches it so, but the
    // plan has only one, which reaches it at full reach.
    bool amphibious_transports_within_range_of_coastal_position(const PlanEvent& plan, int32_t count, float factor);
    // The plan's units of the type (the planning class counts them).
    virtual int32_t plan_unit_type_count(const PlanEvent& plan, int32_t unit_id) const = 0;

    // ---- convoy raiding (convoy_raiding_positions.cpp) ----
    // A convoy is the side's when it sails to a country of the side from one of the side or a surrendered
    // one; the enemy's likewise. Path tiles on the map's border are never targets.

    // Which of the side's waiting submarines on or beside an enemy convoy's path are surplus there, the
    // convoy being sunk in full by the estimate of those before them. Renumbers the sea areas.
    void calculate_sub_to_be_moved_lists();
    // The enemy convoy path tile the submarine should head for, or its own tile when it lies in wait beside
    // one already; never where it is surplus, nor a convoy sunk in full, nor a tile enemy ships or aircraft
    // cover.
    std::shared_ptr<MapPosition> calculate_nearest_convoy_path_position(const MapPosition& unit_position,
                                                                        const Unit& unit);
    // The enemy submarine beside the side's convoy path nearest the destroyer: node1 the submarine, node2
    // and node3 the convoy's ports.
    std::shared_ptr<RaiderEdge> calculate_nearest_convoy_raider_position(const MapPosition& unit_position);

    // The surplus submarines with the index (from 1) of the convoy each is surplus at, and the convoys sunk
    // in full, as the last calculate_sub_to_be_moved_lists left them.
    PositionValueList sub_to_be_moved_list;
    std::vector<int32_t> sub_to_be_moved_convoy_list;
    std::vector<int32_t> maxed_out_convoy_list;

protected:
    // The chain up to here, then the computer's work maps with the campaign map's size, every cell 0.
    AiPositionCalculations(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options,
                           std::string execution_path);

    // ---- shared by the searches ----

    // The owner of the position's tile is at war.
    bool owner_at_war(const MapPosition& position) const;
    // The side to move's exclusion list holds the position.
    bool side_excluded(const MapPosition& position) const;
    // A unit can be moved aside to the tile: no unit, and no enemy port.
    bool bump_tile(const MapPosition& position) const;

private:
    enum class ResourceGroup { cities, ports };
    // The frame of the nearest city and port searches: the start, then its neighbours holding a resource of
    // the group on the side asked (when `neighbour_step`), then the nearest of the group's resources of the
    // side asked over the map that passes the list test.
    template <class StartTest, class NeighbourTest, class ListTest>
    std::shared_ptr<MapPosition> nearest_resource_search(const MapPosition& position, ResourceGroup group, bool enemy,
                                                         bool neighbour_step, StartTest&& start_test,
                                                         NeighbourTest&& neighbour_test, ListTest&& list_test);
    PositionList resource_group_position_list(ResourceGroup group, bool enemy) const;
    // The two nearest city searches; no exclusion list for the plain one.
    std::shared_ptr<MapPosition> nearest_city(const MapPosition& position, const PositionValueList* exclusion_list,
                                              bool connected, bool enemy, bool at_war);
    // The two searches of ports safe to enter: `list_test` comes first among the list tests.
    template <class ListTest>
    std::shared_ptr<MapPosition> nearest_safe_port(const MapPosition& position, bool connected, bool at_war,
                                                   bool neighbour_step, ListTest&& list_test);
    bool city_threatened(const MapPosition& position) const;
    bool port_threatened(const MapPosition& position) const;
    // An enemy land unit of a country at war stands beside the position across the water.
    bool enemy_land_unit_across_water(const MapPosition& position) const;

    // ---- the tests of the convoy searches ----
    // The convoy sails for the side of the alignment.
    bool convoy_of_side(const ConvoyEvent& convoy, Alignment alignment) const;
    bool map_border_tile(const MapPosition& p) const;
    bool within_one_sea_step(const MapPosition& a, const MapPosition& b);
    // An enemy ship of a country at war lies beside the tile.
    bool enemy_warship_beside(const MapPosition& p) const;
    // No enemy warship could reach the tile, and no enemy air fleet or bomber that sees it could strike it.
    bool convoy_tile_safe(const MapPosition& p);
    // The sea path of the convoy with the index (from 1).
    const PositionValueList& convoy_path(int32_t index) const;

    // ---- the tests of the landing searches ----
    bool ice_bound(const MapPosition& sea) const;
    bool bad_flying_weather(const MapPosition& position) const;
    bool amphibious_unload_gate_open(const MapPosition& sea) const;
    // A friendly unit with action points left that has a tile of its range to step aside to.
    bool bumpable(const Unit& unit, const MapPosition& position);
    // A land or air unit that can make room on its tile; aircraft only where they may rebase and fly.
    bool landing_occupant_movable(const Unit& unit, const MapPosition& position);
    bool landing_tile(const MapPosition& position);
    bool movable_occupant(const MapPosition& position);
    // The port has a free land tile beside it, or a friendly land unit beside it that can make room.
    bool port_room(const MapPosition& port);
    bool port_room_scan(const MapPosition& port);
    // The landing tile beside the sea tile nearest the goal in its land area, if nearer than `best`.
    void nearest_landing(const MapPosition& sea, const MapPosition& goal, int32_t country_id, float& best,
                         std::shared_ptr<MapEdge>& result);
    bool strikes_enemy_away_from_coast(const MapPosition& position);

    // ---- the tile tests of the nearest-destination search ----
    struct DestinationSearch;
    bool land_contact_free(const MapPosition& p) const;
    bool clear_of_neutral_border(const MapPosition& p) const;
    bool air_supplied(const MapPosition& p) const;
    bool out_of_enemy_reach(const MapPosition& p);
    bool sea_contact_free(const MapPosition& p) const;
    bool same_kind_contact_free(const MapPosition& p, const Unit& unit) const;
    enum class AirCover { naval, land, transport, sub };
    bool air_threat_covered(const MapPosition& p, const Unit& unit, AirCover form);
    bool coast_clear(const MapPosition& p) const;
    bool rear_tile_accepted(const DestinationSearch& search, const MapPosition& p, bool avoid_reach);
    bool movement_tile_accepted(const DestinationSearch& search, const MapPosition& p);
    bool route_tile_accepted(const DestinationSearch& search, const MapPosition& p);
    bool operate_tile_accepted(const DestinationSearch& search, const MapPosition& p);
    float own_distance(const DestinationSearch& search, const MapPosition& from, const MapPosition& to);
    float land_distance(const DestinationSearch& search, const MapPosition& from, const MapPosition& to);
    // The floors of own_distance to `to` where it is a land distance flood (distance_floors.h); none elsewhere.
    const DistanceFloors* own_distance_floors(const DestinationSearch& search, const MapPosition& to);
    // The farthest position of the unit's route to the goal within its action points, or the goal itself.
    MapPosition desired_destination_position(const DestinationSearch& search);

    // The last land areas of the countries at war and what they were numbered from: the kept facts' and the
    // tile control's versions, the countries' answers to "at war?", and the cells the numbering could take
    // (a control version that moved with the same cells open leaves the areas as they are).
    struct KeptWarAreas {
        bool numbered = false;
        uint64_t facts_version = 0;
        uint64_t control_version = 0;
        int32_t countries = 0;
        std::array<uint8_t, 256> at_war{};
        std::vector<int32_t> open; // the numbering's cells before it numbered them
        std::vector<int32_t> areas;
    };
    KeptWarAreas kept_war_areas;

    // Kept between the calls of the nearest-destination search.
    MovementRange destination_path;
    WorkMap movement_tiles;   // 1 on every tile of the movement list of the call
    MovementRange bump_range; // the range of a unit that may make room
    FloodWork coast_flood;    // the sea search for a coast to land on; its distance map holds the depths
};

} // namespace qvk
