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
