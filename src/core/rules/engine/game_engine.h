// The root of the rules object: the campaign and options in play, the game's one random sequence, the maps
// the floods leave and the queries that every rule asks of the map.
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
#include <span>
#include <string>
#include <vector>

#include "events/war_end.h"
#include "model/campaign.h"
#include "rules/engine/area_maps.h"
#include "rules/engine/campaign_in_play.h"
#include "rules/engine/map_flood_work.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/position_lists.h"
#include "rules/engine/random_sequence.h"
#include "rules/engine/resources_around.h"
#include "rules/engine/sprite_data_lists.h"
#include "rules/engine/tile_facts.h"
#include "rules/engine/unit_index.h"
#include "rules/engine/units_around.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/stored_containers.h"

namespace qvk {

// The state of the root is in groups of their own (see their headers): what is played, the maps the floods
// leave, the sprite data lists and the storage of the map's floods. The computer's work maps are carried by
// its first calculation class (ai/calculations/ai_position_calculations.h).
class GameEngine : public CampaignInPlay, public AreaMaps, public SpriteDataLists, protected MapFloodWork {
public:
    // Releases the sprite data lists it read, so that nothing they hold outlives the rules object.
    virtual ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // ---- random numbers: every random decision of the game goes through these two ----

    // An integer between low and high, both included; the end values come half as often as the others.
    int32_t random_integer(int32_t low, int32_t high);
    // True with a chance of about `percentage` percent: always for 100 or more, never below 0.
    bool random_boolean(int32_t percentage);

    void set_debug_ai(bool b) { debug_ai = b; }

    // ---- the script lists (events/event_list_filtering.cpp) ----

    // A new game keeps only the events of its play set-up: events for any set-up, and with a computer player
    // those meant for the side it plays.
    void remove_inapplicable_ai_flagged_events();
    // Once a decision is answered, the events waiting for the other answer go.
    void remove_inapplicable_activated_decision_events();
    // A new game draws its ten global variables (1 to 100 each, in order) and starts its hundred decisions
    // undecided.
    void make_script_variable_arrays();

    // ---- the end of the war (events/war_end.cpp) ----

    // Once per end of turn, after the income: the first victory event that fires (its date come, its side
    // holding every position it lists, its common tests and its roll passed) wins the war for its side; when
    // none fires and the campaign's date has passed its end date, the war ends in a stalemate. A decided war
    // sets game_over and empties the victory list, so nothing is tried again. The result is what this call
    // decided: undecided while the war goes on, and once it was decided before.
    WarEnd decide_war();
    // How the war of this game was decided, as decide_war found it (kept for the session, not stored: a game
    // read back after its end tells it by its victory texts).
    WarEnd war_end;

    // ---- what stands where ----

    bool has_unit(const MapPosition& position) const;
    bool has_resource(const MapPosition& position) const;
    // Puts the unit into a cell that holds none, and takes a cell's unit out.
    void add_unit(std::shared_ptr<Unit> unit, const MapPosition& position);
    void remove_unit(const MapPosition& position);
    // The units of each type by cell, true to the unit map (see unit_index.h).
    const UnitIndex& units_by_type() const;
    // How many of each cell's neighbours hold a unit, true to the unit map (see units_around.h).
    const UnitsAround& units_around() const;
    // Which cells hold a resource and how many of each cell's neighbours do (see resources_around.h).
    const ResourcesAround& resources_around() const;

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

    // (Every unit's position, the enemy's resources and whether an edge list reaches a position are declared
    // by the computer's classes that ask them first.)

    // The side to move still has a unit with action points or strikes left.
    bool active_units() const;
    // The number (from 1) of the first edge that reaches the position, 0 when none does.
    int32_t return_edge_list_index(const EdgeList& list, const MapPosition& position) const;
    // The weight of the first edge that reaches the position; the list must reach it.
    float return_edge_list_weight(const EdgeList& list, const MapPosition& position) const;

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

    // ---- neighbours (map_neighbours.h has the geometry) ----

    // The tile of a cell; a cell without one is a broken campaign and fails.
    const Tile& tile_at(int32_t x, int32_t y) const
    {
        const Tile* tile = campaign->tile_map.item(x, y).get();
        if (!tile) fail_for_missing_tile(x, y);
        return *tile;
    }
    const Tile& tile_at(const MapPosition& position) const { return tile_at(position.x, position.y); }
    // The weather zone of the cell, none outside every zone; a zone number without a record fails.
    const Weather* weather_zone_at(const MapPosition& position) const;

    // Whether a mover on `medium` (1 land, 2 sea) standing on `origin` can step onto `neighbour`, which must
    // offer `wanted_kind` (1 land, 2 water, 3 land and water). Reads the tile kinds and shape flags only.
    bool valid_adjacent_tile(const MapPosition& origin, const MapPosition& neighbour, TypeId medium,
                             TypeId wanted_kind) const;

    // ---- adjacent tiles and resources: a position answer is the counting neighbour last in the walk ----
    // The forms of these families that a calculation class asks are declared by the first class of the chain
    // that asks them: unit_attribute_calculations.h (empty tiles, tile kinds, units and their count),
    // unit_movement_calculations.h (resources, hidden units), path_and_range_calculations.h
    // (the list of empty tiles), combat_calculations.h (resources of a kind, units of a side),
    // ai_position_calculations.h (a tile of a kind, neutral land, the position of a resource of a kind) and
    // ai_combat_calculations.h (the list of tiles of a kind).

    // Empty neighbours a mover can step to; with `coast` a neutral-controlled neighbour is left out only
    // when it is coastal, without it always.
    std::shared_ptr<MapPosition> adjacent_empty_tile_position(const MapPosition& position, TypeId medium,
                                                              TypeId wanted_kind, bool coast) const;
    // A loop position of the country's loop events a ship can reach, with `empty` one without a unit.
    bool adjacent_loop(const MapPosition& position, int32_t country_id, bool empty) const;
    std::shared_ptr<MapPosition> adjacent_loop_position(const MapPosition& position, int32_t country_id,
                                                        bool empty) const;
    // Whether the position is on the route of one of the country's loop events.
    bool is_loop_position(const MapPosition& position, int32_t country_id) const;

    // ---- adjacent units ----

    // The neighbours that adjacent_units counts.
    PositionList adjacent_unit_list(const MapPosition& position, TypeId medium, TypeId kind, bool enemy,
                                    bool at_war) const;
    // A unit on a neighbour whose fog of war value is `fog_value`, whoever's it is.
    std::shared_ptr<MapPosition> adjacent_hidden_unit_position(const MapPosition& position, TypeId medium, TypeId kind,
                                                               Fog fog_value) const;
    // A battleship, cruiser, destroyer or carrier of a country at war on a neighbour, with `movable` one with
    // action points left; the position answer is the first one in the walk.
    bool adjacent_capital_ship(const MapPosition& position, TypeId medium, bool enemy, bool movable) const;
    std::shared_ptr<MapPosition> adjacent_capital_ship_position(const MapPosition& position, TypeId medium, bool enemy,
                                                                bool movable) const;
    // Units of surface `type` on the four neighbours that share a side (diagonal) or a corner (true) with the
    // position, whose own country is of another alignment (enemy) or the same as the country given. No step
    // test.
    bool adjacent_diagonal_unit(int32_t minimum, const MapPosition& position, TypeId type, int32_t country_id,
                                bool enemy) const;
    PositionList adjacent_diagonal_unit_position_list(const MapPosition& position, TypeId type, int32_t country_id,
                                                      bool enemy) const;
    bool adjacent_true_unit(int32_t minimum, const MapPosition& position, TypeId type, int32_t country_id,
                            bool enemy) const;
    PositionList adjacent_true_unit_position_list(const MapPosition& position, TypeId type, int32_t country_id,
                                                  bool enemy) const;

    // ---- flood steps: whether a flood at `origin` takes in `neighbour` ----
    // (The land connection and land distance steps are the path calculations', the coastal step from the sea
    // and the land areas of the countries at war the computer's position calculations'.)

    // The land areas of the countries at war: only territory not under neutral control whose owner is at war.
    bool queueable_land_connection_tile_special(const MapPosition& origin, const MapPosition& neighbour,
                                                const Map<int32_t>& visited_map) const;
    bool queueable_map_control_tile(int32_t control_id, const MapPosition& origin, const MapPosition& neighbour,
                                    const Map<int32_t>& visited_map) const;

    // ---- map control ----

    void set_new_tile_country_id(const MapPosition& position, int32_t country_id);
    void set_new_tile_control(const MapPosition& position, int32_t country_id);
    void set_auxilary_control_id(const MapPosition& position, int32_t country_id);
    // Every village, city, capital and fortress, row by row.
    PositionList resource_position_list() const;
    // Hands territory that is cut off from its controller's strongholds, and holds no resource and no unit,
    // to the major power bordering it most.
    void calculate_and_clean_map_control();
    // The sky state (0 clear, 1 rain or fog, 2 snow, 3 sandstorms) that dominates the land of the rectangle.
    int32_t dominant_tile_category_in_area(int32_t x, int32_t y, int32_t width, int32_t height) const;

    // ---- state beside the groups of the bases ----

    RandomSequence rnd; // seeded from the time of day when the rules object is made
    bool debug_ai = false;

protected:
    friend class WhatIf; // writes the unit map through put_unit and reads the options it gives back
    // A rule beside the chain (rules/supply/): reads countries and the land crossings, floods in its storage.
    friend class UnitSupplyCalculations;

    // The set-up of the root: the arguments, the sprite data, the map size, the empty connection maps and the
    // seed. The connection maps need the path calculations and are computed by Game's initialisation.
    GameEngine(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options, std::string execution_path);

    // Every rule reads countries through here: an id without a country fails with a text, never a crash.
    const Country& country(int32_t country_id) const
    {
        auto&& found = campaign->country_array.item(country_id);
        if (!found) fail_missing_country(country_id);
        return *found;
    }
    [[noreturn]] static void fail_missing_country(int32_t country_id);
    Alignment alignment_of(int32_t country_id) const { return country(country_id).alignment; }
    Alignment friendly_alignment() const;
    Alignment enemy_alignment() const;

    [[noreturn]] static void fail_for_missing_tile(int32_t x, int32_t y);
    // The kept owners and controllers hold the campaign's state (they may lack tiles).
    bool tile_control_current() const;

    // The one writer of the unit map: the cell holds the unit (or none) afterwards, and the index of units and
    // the count of units around each cell follow.
    void put_unit(std::shared_ptr<Unit> unit, const MapPosition& position);

    // The counting neighbours of the query families above.
    NeighbourHits empty_tile_hits(const MapPosition& position, TypeId medium, TypeId wanted_kind, bool coast) const;
    NeighbourHits tile_type_hits(const MapPosition& position, TypeId medium, TypeId wanted_kind, bool coast) const;
    NeighbourHits resource_type_hits(const MapPosition& position, TypeId medium, int32_t resource_id,
                                     int32_t minimum_strength, bool enemy) const;
    NeighbourHits loop_hits(const MapPosition& position, int32_t country_id, bool empty) const;
    NeighbourHits unit_hits(const MapPosition& position, TypeId medium, TypeId kind, bool enemy, bool at_war) const;
    NeighbourHits hidden_unit_hits(const MapPosition& position, TypeId medium, TypeId kind, Fog fog_value) const;
    NeighbourHits aligned_unit_hits(std::span<const int> order, const MapPosition& position, TypeId type,
                                    int32_t country_id, bool enemy) const;

    // A land step into a land tile is barred by the closed side of the tile being left.
    bool land_crossing_open(const MapPosition& origin, const Tile& to, const MapPosition& neighbour) const;
    // The hand-over of the cut-off piece of `controller`'s cells around `start` (map_control.cpp).
    void hand_over_piece(const ControlWork::Queued& start, int32_t controller);

    // Opens in `work` the cells of the land map of the countries at war, from the kept tile facts and
    // controllers. False when a tile, or a country it needs, is missing: the map is then numbered through the
    // step tests, which report it.
    bool take_tile_facts(AreaWork& work) const;
    // The kept facts of the tiles, taken again first when the campaign's map layers have changed.
    const KeptTileFacts& static_tile_facts() const;
    // The kept owners and controllers of the tiles, taken again first when they or the map layers have changed.
    const KeptTileControl& kept_tile_control_facts() const;
    // The one writer of a tile's owner and controller: the tile holds them afterwards, the campaign notes the
    // change and the kept owners and controllers follow. A cell without a tile fails.
    void write_tile_holders(int32_t x, int32_t y, int32_t owner, int32_t controller);
    mutable UnitIndex unit_index;                       // made at its first use
    mutable UnitsAround units_around_each_cell;         // made at its first use
    mutable ResourcesAround resources_around_each_cell; // made at its first use
};

} // namespace qvk
