// The root of the rules object: the campaign and options in play, the game's one random sequence, the work
// maps and the queries that every rule asks of the map.
//
// The rules object is one Game, built as a chain of calculation classes over GameEngine. Routines that a
// higher class calls but a lower class defines are virtual here. A GameEngine is never made on its own:
// Game::load_sprite_data_files makes the whole chain and then runs the set-up that needs all of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/random_sequence.h"

namespace qvk {

class Campaign;
class MapPosition;
class Options;
class Unit;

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

    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Options> options;
    std::string execution_path;  // the program folder, ending with a backslash

    RandomSequence rnd;  // seeded from the time of day when the rules object is made
    bool debug_ai = false;

    int32_t map_width = 0;   // of the campaign's tile map
    int32_t map_height = 0;

protected:
    // The set-up of the root: the arguments, the map size, the work maps and the seed.
    GameEngine(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options, std::string execution_path);
};

} // namespace qvk
