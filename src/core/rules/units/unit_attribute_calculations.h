// The first calculation class of the rules object: the values a unit carries from turn to turn
// (entrenchment, action points, morale, strikes), its readiness, and what reinforcement it may take now.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/engine/game_engine.h"

namespace qvk {

class UnitAttributeCalculations : public GameEngine {
public:
    // ---- entrenchment, action points, morale, strikes and readiness (unit_attributes.cpp) ----

    // The side routines run the per-country routine for each major power of the side, in id order.
    void calculate_axis_entrenchment();
    void calculate_allied_entrenchment();
    // Land units of the controlling country that still had action points dig in one step deeper, up to their
    // tile's limit; a fortification takes them at once to half its limit.
    void calculate_unit_entrenchment(int32_t country_id);
    void calculate_axis_action_points();
    void calculate_allied_action_points();
    void calculate_axis_action_points_after_weather_flag_change();
    void calculate_allied_action_points_after_weather_flag_change();
    // Defined by the movement calculations.
    virtual void calculate_unit_action_points(int32_t control_id) = 0;
    virtual void calculate_unit_action_points_after_weather_flag_change(int32_t control_id) = 0;

    // Every unit on the map, of both sides, takes its new morale.
    void calculate_unit_morale();
    // The unit's morale for the next turn, pulled toward its strength by its supply. A morale below 1 is
    // raised to 1 in the unit first, even when the caller only wants the value.
    float calculate_individual_unit_morale(Unit& unit);
    // At the start of a game a unit's morale is its supply; without supply the campaign's initial morale.
    void calculate_initial_unit_morale();
    // Every unit gets its strikes per turn again; none once the war is decided.
    void calculate_unit_strikes();
    // The unit's fighting condition; an attached unit's takes its HQ's rating and experience, which are found
    // by the unit's own position.
    float calculate_unit_readiness(const Unit& unit, const MapPosition& position);

    // ---- reinforcement (reinforcement.cpp) ----

    // MPP for so many points of normal or elite reinforcement, rounded down.
    int32_t calculate_reinforcement_cost(int32_t points, const Unit& unit);
    int32_t calculate_elite_reinforcement_cost(int32_t points, const Unit& unit);
    // Normal reinforcement restores up to this strength.
    int32_t calculate_max_reinforcement_value();
    // The strength elite reinforcement may take the unit to now, or 0.
    int32_t calculate_max_elite_reinforcement_value(const Unit& unit);
    // The experience that normal reinforcement by so many points takes away.
    float calculate_experience_point_loss(const Unit& unit, int32_t points);
    // The points of normal reinforcement the unit on the position may take now and its controller can pay.
    int32_t calculate_max_reinforcement_points(const MapPosition& position);
    // 1 when the unit on the position may take an elite point now and its controller can pay, else 0.
    int32_t calculate_max_elite_reinforcement_points(const MapPosition& position);

    // ---- what lies next to a position (unit_adjacent_queries.cpp; the other forms are the root's) ----

    // Empty neighbours a mover can step to; with `coast` a neutral-controlled neighbour is left out only
    // when it is coastal, without it always.
    bool adjacent_empty_tile(const MapPosition& position, TypeId medium, TypeId wanted_kind, bool coast) const;
    // The same without the empty-cell test.
    bool adjacent_tile_type(const MapPosition& position, TypeId medium, TypeId wanted_kind, bool coast) const;
    // At least `minimum` units of the other side (enemy) or of the side to move stand on neighbours a mover
    // on `medium` could step to. `kind` 1 or 2 counts only units of that surface and asks for that kind of
    // tile; 3 counts every unit and asks for a coastal tile. With `at_war` the unit's country is at war.
    bool adjacent_units(int32_t minimum, const MapPosition& position, TypeId medium, TypeId kind, bool enemy,
                        bool at_war) const;
    int32_t adjacent_unit_count(const MapPosition& position, TypeId medium, TypeId kind, bool enemy, bool at_war) const;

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

protected:
    using GameEngine::GameEngine;

private:
    // A town, city, capital or fortress on a shaped tile whose land neighbours are all held, none by a unit of
    // the side to move at war: reinforcement there is limited.
    bool besieged_in_town(const MapPosition& position) const;
    // The unit on the position; a position without one is a caller's error.
    Unit& unit_at(const MapPosition& position) const;
    // Runs the per-country routine for every major power of the alignment, in id order; minors' units are
    // reached through their controlling major.
    void for_each_major(std::string_view routine, Alignment alignment,
                        void (UnitAttributeCalculations::*per_country)(int32_t));
};

} // namespace qvk
