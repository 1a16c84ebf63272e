// Anti-air and artillery reach: which anti-air units and artillery of a side could fire on a position.
#include "rules/paths/unit_scan.h"
#include "support/failure.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using U = UnitIdConstants;

} // namespace

// The one test behind all four unit searches below, anti-air and artillery alike, so a change here
// moves the yes-or-no answers and the position lists together. The cheap tests of place and side
// come first, and the distance is asked only for a unit that passed them.
bool PathAndRangeCalculations::fire_support_counts(const Unit& unit, const MapPosition& p, const MapPosition& position,
                                                   int32_t country_id, int32_t owner, bool with_action_points,
                                                   bool by_control) const
{
    // A unit standing on the asked position itself never counts, whatever its side or range.
    if (p == position) return false;
    // The two tests of side exclude each other. With by_control only the unit's control_id
    // decides, and owner and with_action_points have no effect; without it side_admits decides
    // from all three values.
    if (by_control ? unit.control_id != country_id : !side_admits(unit, country_id, owner, with_action_points))
        return false;
    // Reached only by a unit that passed the tests above, so one of another side without combat
    // values is turned away quietly, while one that would count raises the failure instead of
    // being skipped.
    if (!unit.combat_target_info) throw Failure("A unit has no combat values.");
    const int32_t range = unit.combat_target_info->strike_range();
    // The edge of the range counts: with a range of 3, a distance of 3 is in reach and a distance
    // of 4 is not. The range also goes into reach_distance, so both uses must keep the same
    // number.
    return reach_distance(p, position, range) <= float(range);
}

bool PathAndRangeCalculations::anti_air_within_range_of_position(const MapPosition& position, int32_t country_id,
                                                                 int32_t owner, bool with_action_points,
                                                                 bool by_control)
{
    return guarded_engine("anti_air_within_range_of_position", [&] {
        // The unit kind is chosen here and not in fire_support_counts, which never looks at it;
        // another kind that should count as anti-air belongs in this list and in the one of the
        // position search below.
        return any_unit_counts({U::anti_air}, [&](const MapPosition& p, const Unit& unit) {
            return fire_support_counts(unit, p, position, country_id, owner, with_action_points, by_control);
        });
    });
}

PositionList PathAndRangeCalculations::anti_air_position_within_range_of_position(const MapPosition& position,
                                                                                  int32_t country_id, int32_t owner,
                                                                                  bool with_action_points,
                                                                                  bool by_control)
{
    return guarded_engine("anti_air_position_within_range_of_position", [&] {
        return positions_of_units_that_count({U::anti_air}, [&](const MapPosition& p, const Unit& unit) {
            return fire_support_counts(unit, p, position, country_id, owner, with_action_points, by_control);
        });
    });
}

bool PathAndRangeCalculations::enemy_anti_air_within_range_of_position(const MapPosition& position, int32_t owner,
                                                                       bool with_action_points, bool by_control)
{
    return guarded_engine("enemy_anti_air_within_range_of_position", [&] {
        // Asks for one major at a time and stops at the first that has a unit in reach. The major
        // takes the place of country_id, so with by_control a unit counts only when its control_id
        // is one of these majors. No majors gives false.
        for (int32_t major : side_majors(true))
            if (anti_air_within_range_of_position(position, major, owner, with_action_points, by_control)) return true;
        return false;
    });
}

std::shared_ptr<MapPosition> PathAndRangeCalculations::enemy_anti_air_position_within_range_of_position(
    const MapPosition& position, int32_t owner, bool with_action_points, bool by_control)
{
    return guarded_engine("enemy_anti_air_position_within_range_of_position", [&] {
        // Declared outside the loop so that the same value goes into readiest_of for every major;
        // starting it afresh for each would cut the link between their results.
        float best = 0.0f;
        std::shared_ptr<MapPosition> readiest;
        for (int32_t major : side_majors(true)) {
            auto found = readiest_of(
                anti_air_position_within_range_of_position(position, major, owner, with_action_points, by_control),
                best);
            // No comparison is made here: a later major's find replaces the earlier one, and a
            // null leaves it standing. The choice between majors therefore rests on readiest_of
            // and best. The result stays null when no major yields a unit.
            if (found) readiest = found;
        }
        return readiest;
    });
}

PositionList PathAndRangeCalculations::friendly_anti_air_position_list_within_range_of_position(
    const MapPosition& position, int32_t owner, bool with_action_points, bool by_control)
{
    return guarded_engine("friendly_anti_air_position_list_within_range_of_position", [&] {
        PositionList all;
        for (int32_t major : side_majors(false)) {
            // The loop keeps the returned list alive until its last round, so p may refer into it.
            for (auto& p :
                 anti_air_position_within_range_of_position(position, major, owner, with_action_points, by_control))
                all.extend(p);
        }
        return all;
    });
}

bool PathAndRangeCalculations::artillery_within_range_of_position(const MapPosition& position, int32_t country_id,
                                                                  int32_t owner, bool with_action_points,
                                                                  bool by_control)
{
    return guarded_engine("artillery_within_range_of_position", [&] {
        // Differs from the anti-air search only in the unit kind; the reach comes from each unit's
        // own strike range.
        return any_unit_counts({U::artillery}, [&](const MapPosition& p, const Unit& unit) {
            return fire_support_counts(unit, p, position, country_id, owner, with_action_points, by_control);
        });
    });
}

PositionList PathAndRangeCalculations::artillery_position_within_range_of_position(const MapPosition& position,
                                                                                   int32_t country_id, int32_t owner,
                                                                                   bool with_action_points,
                                                                                   bool by_control)
{
    return guarded_engine("artillery_position_within_range_of_position", [&] {
        return positions_of_units_that_count({U::artillery}, [&](const MapPosition& p, const Unit& unit) {
            return fire_support_counts(unit, p, position, country_id, owner, with_action_points, by_control);
        });
    });
}

bool PathAndRangeCalculations::enemy_artillery_within_range_of_position(const MapPosition& position, int32_t owner,
                                                                        bool with_action_points, bool by_control)
{
    return guarded_engine("enemy_artillery_within_range_of_position", [&] {
        for (int32_t major : side_majors(true))
            if (artillery_within_range_of_position(position, major, owner, with_action_points, by_control)) return true;
        return false;
    });
}

std::shared_ptr<MapPosition> PathAndRangeCalculations::enemy_artillery_position_within_range_of_position(
    const MapPosition& position, int32_t owner, bool with_action_points, bool by_control)
{
    return guarded_engine("enemy_artillery_position_within_range_of_position", [&] {
        float best = 0.0f;
        std::shared_ptr<MapPosition> readiest;
        // As with anti-air, best carries over from major to major, and a null from one of them
        // does not erase an earlier find.
        for (int32_t major : side_majors(true)) {
            auto found = readiest_of(
                artillery_position_within_range_of_position(position, major, owner, with_action_points, by_control),
                best);
            if (found) readiest = found;
        }
        return readiest;
    });
}

} // namespace qvk
