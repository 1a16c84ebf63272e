// Units within movement reach: which units of a kind could move onto a position this turn, or strike it from a
// cell they could move to, tried one by one with their own movement ranges.
#include <cstdlib>

#include "model/country.h"
#include "rules/engine/what_if.h"
#include "rules/movement/movement_costs.h"
#include "rules/paths/range_flood.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/research_areas.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using U = UnitIdConstants;
using TileKind = TypeIdConstants;

// Land kinds (air units among them) flood over land, ships over water.
TypeId flood_kind_of(int32_t unit_kind)
{
    // A kind outside both tests floods over water, so a new land kind with an id beyond this span
    // has to be named here, as partisans are.
    return (unit_kind >= U::hq && unit_kind <= U::strategic_bombers) || unit_kind == U::partisans ? TileKind::land
                                                                                                  : TileKind::water;
}

} // namespace

// The cheap test that runs before any movement flood: kind and controller must match, and the
// unit's cell must carry the same connection number as the position on the map for its surface.
// units_reaching uses it both to count candidates and to recognise them during the flood, so both
// uses must go on asking the same question.
bool PathAndRangeCalculations::reach_candidate(const Unit& unit, const MapPosition& p, const MapPosition& position,
                                               int32_t unit_kind, int32_t control_country) const
{
    if (unit.id != unit_kind || unit.control_id != control_country) return false;
    if (unit.type_id == TileKind::land)
        return land_connection_map.item(p.x, p.y) == land_connection_map.item(position.x, position.y);
    // Ships are compared on the naval map. A unit whose type is neither land nor water falls
    // through and is no candidate.
    if (unit.type_id == TileKind::water)
        return naval_connection_map.item(p.x, p.y) == naval_connection_map.item(position.x, position.y);
    return false;
}

// Tells whether the unit, standing on `from`, could strike the position. A distance bound rejects
// the far cells first, and only then does the strike flood look for the position itself.
bool PathAndRangeCalculations::strikes_from(const Unit& unit, const MapPosition& from, const MapPosition& position)
{
    // No strike flood where the position lies beyond the unit's range from that cell anyway.
    const int32_t range = effective_strike_range(unit, from, false);
    const int32_t rows = std::abs(position.y - from.y);
    const int32_t columns = std::abs(position.x - from.x);
    // One step covers at most one row or two columns. With 3 columns and 0 rows between the cells
    // the bound is (3 + 1) / 2 = 2, so a range of 1 is rejected here and a range of 2 goes on to
    // the flood. A unit does not strike its own cell.
    if (std::max(rows, (columns + 1) / 2) > range || from == position) return false;
    bool strikes = false;
    strike_flood(unit, from, false, [&](const MapPosition& p) {
        // The flag is overwritten for each visited cell, not accumulated, so the flood has to end
        // as soon as the visitor returns false on the position.
        strikes = p == position;
        return !strikes;
    });
    return strikes;
}

// Floods the unit's own movement from `from` into the shared member reach_movement, then looks for
// the position among the cells taken. Each call refills that member, so its content is good only
// until the next unit is tested.
bool PathAndRangeCalculations::unit_reaches(Unit& unit, const MapPosition& from, const MapPosition& position,
                                            bool with_strike_range)
{
    // The test is made as if the position stood empty, with the fog of war off.
    WhatIf what_if(*this);
    // The changes to the map, the action points and the options must all come before the movement
    // range is computed below, which is to see them.
    what_if.put_unit(nullptr, position);
    // True when the side to move is the one the computer plays: on an Allied turn axis_turn is
    // false, which equals axis_ai when the computer does not play the Axis. debug_ai forces the
    // same view.
    const bool computer_view = campaign->axis_turn == options->axis_ai || debug_ai;
    const bool own_side = friendly_unit(unit);
    // In the computer's view its own fortifying engineers and prepared paratroops get no action
    // points, so they are not counted on to march off.
    if (computer_view && own_side && (fortifying_engineers(unit) || prepared_paratroops(unit)))
        what_if.set_action_points(unit, 0);
    what_if.set_option(&Options::fog_of_war, false);

    // The computer measures units of the other side with a separate range calculation. Both
    // branches fill reach_movement, so the tests below need not know which one ran.
    if (computer_view && !own_side)
        unit_movement_range_for_ai_enemy_units(unit, from, {}, reach_movement);
    else
        unit_movement_range(unit, from, {}, reach_movement);
    if (reach_movement.reaches(position)) return true;
    if (!with_strike_range) return false;
    // Moving onto the position was the cheap answer. Here each cell the unit can take may cost a
    // strike flood of its own, which is why this comes last and ends at the first hit.
    for (const MovementRange::Entry& entry : reach_movement.entries()) {
        // A cell taken again strikes no further than at its first taking.
        if (reach_movement.first_entry(entry.to) != &entry) continue;
        if (strikes_from(unit, entry.to, position)) return true;
    }
    return false;
}

// The common walk behind the three searches below. It floods outward from the position up to
// `range` steps, and each candidate met is tested with its own movement, so `range` only limits
// where units are looked for. on_reach gets the cell of each unit that reaches and returns true to
// end the walk.
template <class OnReach>
void PathAndRangeCalculations::units_reaching(const MapPosition& position, int32_t unit_kind, int32_t control_country,
                                              int32_t range, bool with_strike_range, OnReach&& on_reach)
{
    // Through the index, the candidates are counted first: none means no flood, and the flood ends once
    // every one of them has been met.
    int32_t candidates_left = -1;
    if (unit_search == UnitSearch::indexed) {
        // The count must not fall below the number of candidates the flood can meet, or the walk
        // would stop before the last of them. A count that is too high only costs time, as the
        // flood then runs to its end.
        candidates_left = units_within_steps(campaign->unit_map, units_by_type().of_type(unit_kind), position, range,
                                             [&](const Unit& unit, const MapPosition& p) {
                                                 return reach_candidate(unit, p, position, unit_kind, control_country);
                                             });
        if (candidates_left == 0) return;
    }
    const FloodOrder order = unit_step_flood_order(reach_flood_work, position, range, flood_kind_of(unit_kind));
    for (const MapPosition& p : *order) {
        // Held by value, so the unit stays alive while unit_reaches empties the position on the
        // map, even if that is the cell the unit stands on.
        const std::shared_ptr<Unit> unit = campaign->unit_map.item(p.x, p.y);
        if (!unit || !reach_candidate(*unit, p, position, unit_kind, control_country)) continue;
        if (unit_reaches(*unit, p, position, with_strike_range) && on_reach(p)) return;
        // A candidate is ticked off whether or not it reached: with 3 counted, the walk ends after
        // the third test. Without the index the counter starts at -1 and moves away from zero, so
        // this never ends the walk.
        if (--candidates_left == 0) return;
    }
}

// The walk ends as soon as `wanted` units have reached, so no further units are tested. A `wanted`
// of zero or less gives true even when none is found.
bool PathAndRangeCalculations::units_within_range_of_position(int32_t wanted, const MapPosition& position,
                                                              int32_t unit_kind, int32_t control_country, int32_t range,
                                                              bool with_strike_range)
{
    return guarded_engine("units_within_range_of_position", [&] {
        int32_t count = 0;
        units_reaching(position, unit_kind, control_country, range, with_strike_range,
                       [&](const MapPosition&) { return ++count >= wanted; });
        return count >= wanted;
    });
}

// Gives the first unit in flood order that reaches, or null when none does.
std::shared_ptr<MapPosition> PathAndRangeCalculations::unit_position_within_range_of_position(
    const MapPosition& position, int32_t unit_kind, int32_t control_country, int32_t range, bool with_strike_range)
{
    return guarded_engine("unit_position_within_range_of_position", [&] {
        std::shared_ptr<MapPosition> found;
        units_reaching(position, unit_kind, control_country, range, with_strike_range, [&](const MapPosition& p) {
            found = std::make_shared<MapPosition>(p);
            return true;
        });
        return found;
    });
}

// The visitor returns false each time, so the walk goes on past every hit and the list holds all
// units that reach, in flood order. It is empty when there are none.
PositionList PathAndRangeCalculations::unit_position_list_within_range_of_position(
    const MapPosition& position, int32_t unit_kind, int32_t control_country, int32_t range, bool with_strike_range)
{
    return guarded_engine("unit_position_list_within_range_of_position", [&] {
        PositionList found;
        units_reaching(position, unit_kind, control_country, range, with_strike_range, [&](const MapPosition& p) {
            found.extend(std::make_shared<MapPosition>(p));
            return false;
        });
        return found;
    });
}

// Estimates how far away a unit of this kind and major can stand and still matter: action points,
// research level and, if asked, strike range, times the factor. With 5 points, level 2, strike
// range 1 and factor 0.5 that is 8 * 0.5 = 4 steps. A factor above 1 widens the search but lends
// no unit more movement.
int32_t PathAndRangeCalculations::unit_search_radius(int32_t country_id, int32_t unit_kind, float range_factor,
                                                     bool with_strike_range) const
{
    const Country& major = country(country_id);
    if (!major.combat_target_info.valid_index(unit_kind) || !major.combat_target_info.item(unit_kind))
        throw Failure("Country " + std::to_string(country_id) + " has no combat values for unit type " +
                      std::to_string(unit_kind) + ".");
    const CombatTargetStruct& values = *major.combat_target_info.item(unit_kind);
    int32_t bonus_area = -1;
    // Paratroops lie within this span of ids but get no motorization bonus. Kinds without a bonus
    // area keep -1 and need no research record.
    if (unit_kind >= U::corps && unit_kind <= U::tank_group && unit_kind != U::paratroops)
        bonus_area = ResearchConstants::motorization;
    else if (unit_kind == U::amphibious_transport)
        bonus_area = ResearchConstants::amphibious_warfare;
    int32_t bonus = 0;
    if (bonus_area >= 0) {
        if (!major.research) throw Failure("Country " + std::to_string(country_id) + " has no research record.");
        bonus = major.research->level_array.item(bonus_area);
    }
    const int32_t strike = with_strike_range ? values.strike_range() : 0;
    const float sum = float(values.maximum_action_points() + bonus + strike);
    const float radius = sum * range_factor;
    return rounded(radius);
}

// Lists the majors of one side in ascending id order. The callers search in that order, so it
// decides which major is tried first and who wins a tie.
std::vector<int32_t> PathAndRangeCalculations::reach_majors(bool enemy, bool at_war_only) const
{
    const Alignment alignment = enemy ? enemy_alignment() : friendly_alignment();
    std::vector<int32_t> majors;
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
        const Country& major = country(id);
        if (major.alignment == alignment && (!at_war_only || major.activation == Country::at_war)) majors.push_back(id);
    }
    return majors;
}

// Each major is asked for the full `wanted` on its own, and units of different majors are not
// added up: with 3 wanted, two majors with 2 units each give false.
bool PathAndRangeCalculations::enemy_units_within_range_of_position(int32_t wanted, const MapPosition& position,
                                                                    int32_t unit_kind, float range_factor,
                                                                    bool at_war_only, bool with_strike_range)
{
    return guarded_engine("enemy_units_within_range_of_position", [&] {
        for (int32_t major : reach_majors(true, at_war_only)) {
            const int32_t radius = unit_search_radius(major, unit_kind, range_factor, with_strike_range);
            if (units_within_range_of_position(wanted, position, unit_kind, major, radius, with_strike_range))
                return true;
        }
        return false;
    });
}

// The same search over the friendly majors, each with a radius from its own combat values and
// research. A major without values for the kind raises a Failure, unless an earlier major has
// already settled the answer.
bool PathAndRangeCalculations::friendly_units_within_range_of_position(int32_t wanted, const MapPosition& position,
                                                                       int32_t unit_kind, float range_factor,
                                                                       bool at_war_only, bool with_strike_range)
{
    return guarded_engine("friendly_units_within_range_of_position", [&] {
        for (int32_t major : reach_majors(false, at_war_only)) {
            const int32_t radius = unit_search_radius(major, unit_kind, range_factor, with_strike_range);
            if (units_within_range_of_position(wanted, position, unit_kind, major, radius, with_strike_range))
                return true;
        }
        return false;
    });
}

// Compares one unit for each enemy major, the first in flood order that reaches, so a readier unit
// of the same major further along is not considered. Null when no major has one.
std::shared_ptr<MapPosition> PathAndRangeCalculations::enemy_unit_position_within_range_of_position(
    const MapPosition& position, int32_t unit_kind, float range_factor, bool at_war_only, bool with_strike_range)
{
    return guarded_engine("enemy_unit_position_within_range_of_position", [&] {
        float best = 0.0f;
        std::shared_ptr<MapPosition> readiest;
        for (int32_t major : reach_majors(true, at_war_only)) {
            const int32_t radius = unit_search_radius(major, unit_kind, range_factor, with_strike_range);
            // The first unit of the major that reaches the position; the yes-or-no test before it would find
            // the same unit.
            auto q = unit_position_within_range_of_position(position, unit_kind, major, radius, with_strike_range);
            if (!q) continue;
            const Unit* unit = campaign->unit_map.item(q->x, q->y).get();
            if (!unit) continue;
            const float readiness = calculate_unit_readiness(*unit, *q);
            // Strictly more is needed, so the major with the lower id wins a tie, and a unit with
            // readiness 0 is not chosen.
            if (readiness > best) {
                best = readiness;
                readiest = q;
            }
        }
        return readiest;
    });
}

// Joins the lists major by major in id order. A unit has one controlling country, so it cannot
// appear under two majors.
PositionList PathAndRangeCalculations::friendly_unit_position_within_range_of_position(
    const MapPosition& position, int32_t unit_kind, float range_factor, bool at_war_only, bool with_strike_range)
{
    return guarded_engine("friendly_unit_position_within_range_of_position", [&] {
        PositionList all;
        for (int32_t major : reach_majors(false, at_war_only)) {
            const int32_t radius = unit_search_radius(major, unit_kind, range_factor, with_strike_range);
            for (auto& q :
                 unit_position_list_within_range_of_position(position, unit_kind, major, radius, with_strike_range))
                all.extend(q);
        }
        return all;
    });
}

} // namespace qvk
