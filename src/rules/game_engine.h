// The root of the rules object: the campaign and options in play, the game's one random sequence, the work
// maps and the queries that every rule asks of the map.
//
// The rules object is one Game, built as a chain of calculation classes over GameEngine. Routines that a
// higher class calls but a lower class defines are virtual here. A GameEngine is never made on its own:
// Game::load_sprite_data_files makes the whole chain and then runs the set-up that needs all of it.
//
// Friendly and enemy are always relative to the side to move (campaign->axis_turn). The side of a tile, a
// resource or a unit is the alignment of its controller (control_id), never of its owner; a neutral
// controller is neither friendly nor enemy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/campaign.h"
#include "model/map_edge.h"
#include "model/military_strength_struct.h"
#include "model/offensive_defensive_power_struct.h"
#include "model/resource_data.h"
#include "rules/random_sequence.h"
#include "support/options.h"
#include "support/stored_containers.h"

namespace qvk {

// The contents of a sprite data file (Snf\road.snf and the others).
using SpriteDataList = GameList<std::shared_ptr<GameObject>>;
// A list of positions whose look-ups compare positions by column and row.
using PositionValueList = LinkedList<MapPosition>;
// A fresh list of fresh positions, owned by the caller.
using PositionList = LinkedList<std::shared_ptr<MapPosition>>;
// The result of a movement-range flood: node2 the tile reached, node1 where from, weight the points left.
using EdgeList = LinkedList<std::shared_ptr<MapEdge>>;

class GameEngine {
public:
    virtual ~GameEngine() = default;
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // ---- random numbers: every random decision of the game goes through these two ----

    // An integer between low and high, both included; the end values come half as often as the others.
    int32_t random_integer(int32_t low, int32_t high);
    // True with a chance of about `percentage` percent: always for 100 or more, never below 0.
    bool random_boolean(int32_t percentage);

    void set_debug_ai(bool b) { debug_ai = b; }

    // ---- what stands where ----

    bool has_unit(const MapPosition& position) const;
    bool has_resource(const MapPosition& position) const;
    // Puts the unit into a cell that holds none, and takes a cell's unit out.
    void add_unit(std::shared_ptr<Unit> unit, const MapPosition& position);
    void remove_unit(const MapPosition& position);

    // ---- sides ----

    bool axis_country(int32_t country_id) const;
    bool allied_country(int32_t country_id) const;
    bool axis_tile(const Tile& tile) const;
    bool allied_tile(const Tile& tile) const;
    // A resource's side is that of the tile at the position; the resource itself is not consulted.
    bool axis_resource(const Resource& resource, const MapPosition& position) const;
    bool allied_resource(const Resource& resource, const MapPosition& position) const;
    bool axis_unit(const Unit& unit) const;
    bool allied_unit(const Unit& unit) const;
    bool friendly_country(int32_t country_id) const;
    bool friendly_tile(const Tile& tile) const;
    bool friendly_resource(const Resource& resource, const MapPosition& position) const;
    bool friendly_unit(const Unit& unit) const;
    bool enemy_tile(const Tile& tile) const;
    bool enemy_resource(const Resource& resource, const MapPosition& position) const;
    bool enemy_unit(const Unit& unit) const;
    // The tile's owner and its controller are of different alignments.
    bool occupied_tile(const Tile& tile) const;
    // Whether the unit's side may count the tile as its own ground: its side controls the tile, and either
    // the unit's country and the tile's owner are both at war, or the tile belongs to the unit's country.
    bool unit_tile_alignment_match(const Unit& unit, const Tile& tile) const;

    // ---- unit and position lists ----

    // The side to move still has a unit with action points or strikes left.
    bool active_units() const;
    // Some minor of the major's alignment, led by the major, is at war and neither surrendered nor annexed.
    bool has_active_minor(int32_t major_id) const;
    PositionList unit_position_list() const;
    PositionList enemy_unit_position_list() const;
    PositionList enemy_resource_position_list() const;
    // The number (from 1) of the first edge that reaches the position, 0 when none does.
    int32_t return_edge_list_index(const EdgeList& list, const MapPosition& position) const;
    bool edge_list_has_map_position(const EdgeList& list, const MapPosition& position) const;
    // The weight of the first edge that reaches the position; the list must reach it.
    float return_edge_list_weight(const EdgeList& list, const MapPosition& position) const;

    // ---- distances ----

    // The steps of a fixed greedy walk over the staggered grid, ignoring terrain, units and connections.
    float calculate_distance_between_positions(const MapPosition& from, const MapPosition& to) const;
    // Within one land (sea) area the length of the route through it, otherwise the walk.
    float calculate_distance_between_land_positions(const MapPosition& from, const MapPosition& to,
                                                    bool add_terrain, bool tile_flag);
    float calculate_distance_between_naval_positions(const MapPosition& from, const MapPosition& to);

    // The flood distances inside one connection area, defined by the path calculations of the chain.
    virtual int32_t calculate_land_distance(const MapPosition& start, const MapPosition& target,
                                            bool terrain_costs, bool allow_neutral_tiles);
    virtual int32_t calculate_naval_distance(const MapPosition& start, const MapPosition& target);

    // ---- HQ attachment (hq_attachment.cpp) ----
    // An HQ lists the positions of the units it leads; a unit is known by its position and its own country.

    // The HQ of that country whose list holds the position, the first one met column by column; none if none.
    std::shared_ptr<MapPosition> parent_hq_position(const MapPosition& position, int32_t country_id) const;
    // An attached unit moved: its HQ's list holds the new position where the old one stood.
    void update_hq_attached_unit_list_with_new_unit_position(const MapPosition& old_position,
                                                             const MapPosition& new_position, int32_t country_id);
    // An attached unit left the map: its position leaves its HQ's list.
    void clear_hq_attached_unit_list_of_old_unit_position(const MapPosition& position, int32_t country_id);
    // The HQ's experience moves by the increment, kept between 0 and the campaign's HQ maximum.
    void update_parent_hq_experience_after_unit_combat(const MapPosition& position, int32_t country_id,
                                                       float increment);
    // What an attached unit's readiness takes from its HQ; 0 without an HQ.
    float parent_hq_experience_value(const MapPosition& position, int32_t country_id) const;
    float parent_hq_rating_value(const MapPosition& position, int32_t country_id) const;

    // ---- build lists and unit names (unit_names.cpp) ----
    // Type 0 (HQ) means the country's HQ list, every other type that type's list of names.

    // The country's units of the type on the map, in its production queue and travelling on loops.
    int32_t number_of_unit_type(int32_t country_id, int32_t unit_type_id) const;
    // Whether one of those units bears the name.
    bool has_unit_name(int32_t country_id, int32_t unit_type_id, const std::string& name) const;
    bool build_list_has_unit_name(int32_t country_id, int32_t unit_type_id, const std::string& name) const;
    void add_build_list_name(int32_t country_id, int32_t unit_type_id, const std::string& name);
    // Removes every entry of the name.
    void remove_build_list_name(int32_t country_id, int32_t unit_type_id, const std::string& name);
    // Renames every entry of the old name in place.
    void replace_build_list_name(int32_t country_id, int32_t unit_type_id, const std::string& old_name,
                                 const std::string& new_name);
    // The rating of the named HQ: the first non-zero rating among its entries, else 0.
    int32_t build_list_hq_rating(int32_t country_id, int32_t unit_type_id, const std::string& name) const;

    // ---- the start of a new game (control_updates.cpp) ----

    // Takes the initial units of countries not yet in the war off the unit map.
    void remove_neutral_units_from_unit_map();
    // Annexed minors' tiles belong to their occupiers.
    void set_annexed_countries_to_proper_control();

    // ---- research effects on unit values, upgrades and unit costs (research_effects.cpp, upgrades.cpp,
    //      unit_costs.cpp) ----

    // Gives the values of the unit's level slots its country's templates plus its levels' research
    // increments, recomputes its summary offence and defence, and prices it from the base cost of its type
    // and its levels. The switches add the penalty for exceeded builds and take off the production
    // technology discount (only the purchase dialog's price shows them).
    void set_updated_unit_research_values(Unit& unit, bool add_build_penalty, bool subtract_production_discount,
                                          int32_t base_cost);
    // The country whose research prices the unit's level slots: its own, or the parent of a minor at war
    // whose units upgrade through it.
    int32_t upgrade_research_country(const Unit& unit) const;
    // Whether one of the unit's slots differs from its research country's level and one level of that slot
    // is affordable (or the MPP are ignored). The unit is not changed.
    bool upgradeable_unit(const Unit& unit, bool ignore_mpp) const;
    // At the start of a new game, every unit on the map is brought into line with its levels and its
    // country's records, whatever the campaign file held.
    void verify_integrity_of_unit_cost_values();

    // ---- state, in the order the set-up fills it ----

    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Options> options;
    std::string execution_path;  // the program folder, ending with a backslash

    // Read from Snf\; none when the file is missing or holds something else.
    std::shared_ptr<SpriteDataList> road_sprite_data_list;
    std::shared_ptr<SpriteDataList> rail_sprite_data_list;
    std::shared_ptr<SpriteDataList> resource_sprite_data_list;
    std::shared_ptr<SpriteDataList> unit_sprite_data_list;

    Array<std::shared_ptr<ResourceData>> resource_info_array;                   // 1 to 45, empty
    Array<std::shared_ptr<MilitaryStrengthStruct>> military_strength_info_array;  // 1 to 45, empty

    LinkedList<std::shared_ptr<ConvoyEvent>> active_convoy_event_list;
    LinkedList<std::shared_ptr<ConvoyEvent>> inactive_convoy_event_list;
    LinkedList<PositionValueList> active_convoy_event_path_list;
    LinkedList<PositionValueList> inactive_convoy_event_path_list;

    // The number of each tile's connected land (sea) area, 0 for none; rebuilt by the path calculations.
    Map<int32_t> land_connection_map;
    Map<int32_t> naval_connection_map;

    Map<int32_t> combat_map;
    Map<int32_t> supply_map;
    Map<float> offensive_power_map;
    Map<float> defensive_power_map;
    Map<float> tactical_land_threat_map;
    Map<float> tactical_air_threat_map;
    Map<float> tactical_naval_threat_map;
    Map<float> tactical_land_defence_map;
    Map<float> tactical_air_defence_map;
    Map<float> tactical_naval_defence_map;

    PositionValueList sorted_offensive_land_unit_list;
    PositionValueList sorted_offensive_naval_unit_list;
    PositionValueList sorted_defensive_land_unit_list;
    PositionValueList sorted_defensive_naval_unit_list;
    PositionValueList sorted_threatened_city_by_land_list;
    PositionValueList sorted_threatened_city_by_air_list;
    PositionValueList sorted_threatened_city_by_naval_list;
    PositionValueList sorted_threatened_port_by_land_list;
    PositionValueList sorted_threatened_port_by_air_list;
    PositionValueList sorted_threatened_port_by_naval_list;
    std::shared_ptr<PositionValueList> sorted_amphibious_transport_list;  // made by its user

    Array<std::shared_ptr<OffensiveDefensivePowerStruct>> total_offensive_power_info_array;  // 1 to 6, empty
    Array<std::shared_ptr<OffensiveDefensivePowerStruct>> total_defensive_power_info_array;

    RandomSequence rnd;  // seeded from the time of day when the rules object is made
    bool debug_ai = false;

    int32_t map_width = 0;  // of the campaign's tile map
    int32_t map_height = 0;

protected:
    // The set-up of the root: the arguments, the sprite data, the map size, the work maps and the seed. The
    // connection maps need the path calculations and are computed by Game's initialisation.
    GameEngine(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options, std::string execution_path);

    const Country& country(int32_t country_id) const { return *campaign->country_array.item(country_id); }
    int32_t alignment_of(int32_t country_id) const { return country(country_id).alignment; }
    int32_t friendly_alignment() const;
    int32_t enemy_alignment() const;
};

} // namespace qvk
