// Air fleet and bomber reach: which interceptors, escorts and bombers of a side could strike a position.
#include <cmath>
#include <cstdlib>

#include "model/air_fleet.h"
#include "model/carrier.h"
#include "model/terrain.h"
#include "rules/paths/unit_scan.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using U = UnitIdConstants;

// The mode is a member of each of the two classes, so the dynamic type decides where it is read,
// and a failed cast gives null and falls through to the next test.
int32_t air_mode_of(const Unit& unit)
{
    if (const auto* air_fleet = dynamic_cast<const AirFleet*>(&unit)) return air_fleet->mode;
    if (const auto* carrier = dynamic_cast<const Carrier*>(&unit)) return carrier->mode;
    return -1; // no mission mode: neither interceptor nor escort
}

} // namespace

// The result is only good for comparing with `limit` or something smaller: beyond the limit it may
// be a lower bound instead of the walked distance. Seven columns and two rows apart, the bound is
// max(2, 4) = 4, so a limit of 3 returns 4 without walking, while a limit of 4 or more takes the
// walk.
float PathAndRangeCalculations::reach_distance(const MapPosition& from, const MapPosition& to, int32_t limit) const
{
    // Every step of the walk moves at most two columns and one row.
    const int32_t columns = std::abs(to.x - from.x);
    const int32_t rows = std::abs(to.y - from.y);
    // Adding one before halving rounds an odd column count up; rounding down would only loosen the
    // bound and let more hopeless cells through to the walk.
    const int32_t at_least = std::max(rows, (columns + 1) / 2);
    // A bound equal to the limit still needs the walk, which may turn out longer than the bound.
    if (at_least > limit) return float(at_least);
    return std::round(calculate_distance_between_positions(from, to));
}

// `country_id` matters only through its alignment, so a unit passes for any country of its
// controller's side. War is asked of the unit's own country, not of its controller, which can be a
// different one.
bool PathAndRangeCalculations::side_admits(const Unit& unit, int32_t country_id, int32_t owner,
                                           bool with_action_points) const
{
    const Country& controller = country(unit.control_id);
    if (controller.alignment != alignment_of(country_id)) return false;
    if (country(unit.country_id).activation != Country::at_war) return false;
    // A controller that does not cooperate lends its units only where it is itself the owner; a
    // cooperative one lends them whoever the owner is.
    if (!controller.cooperative && unit.control_id != owner) return false;
    return !with_action_points || unit.action_points > 0;
}

// Both end ids are included and the result rises by id, which fixes the order in which the
// searches below ask the majors.
std::vector<int32_t> PathAndRangeCalculations::side_majors(bool enemy) const
{
    const Alignment alignment = enemy ? enemy_alignment() : friendly_alignment();
    std::vector<int32_t> majors;
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
        const Country& major = country(id);
        if (major.alignment == alignment && major.activation == Country::at_war) majors.push_back(id);
    }
    return majors;
}

// `best` is both the bar to beat and the result, and only a strictly higher readiness replaces it,
// so the first of equals stays. Callers start it at 0, so units with a readiness of 0 or less are
// not chosen, and null comes back when no unit beats the bar. The pointer returned is the list's
// own element.
std::shared_ptr<MapPosition> PathAndRangeCalculations::readiest_of(const PositionList& positions, float& best)
{
    std::shared_ptr<MapPosition> readiest;
    for (const auto& p : positions) {
        const Unit* unit = campaign->unit_map.item(p->x, p->y).get();
        if (!unit) continue;
        const float readiness = calculate_unit_readiness(*unit, *p);
        if (readiness > best) {
            best = readiness;
            readiest = p;
        }
    }
    return readiest;
}

// There are two sets of rules. With `by_control` the unit needs the exact controller, a fitting
// mode and the target within strike range, and side, war, supply, strength, weather and spotting
// are not asked. Without it all of those can rule the unit out, spotting only when the flag asks
// for it.
bool PathAndRangeCalculations::air_unit_counts(const Unit& unit, const MapPosition& p, const MapPosition& position,
                                               int32_t country_id, int32_t owner, const AirReachFlags& flags) const
{
    if (p == position) return false; // a unit on the target itself never covers it
    if (unit.id != U::air_fleet && unit.id != U::carrier) return false;
    if (flags.by_control) {
        if (unit.control_id != country_id) return false;
    } else {
        if (!side_admits(unit, country_id, owner, flags.with_action_points)) return false;
        // Any supply above zero will do, and a strength of 5 is the least that counts.
        if (unit.supply <= 0 || unit.strength < 5) return false;
    }
    const int32_t mode = air_mode_of(unit);
    // Automatic mode satisfies this test and the escort test below, so such a unit can serve in
    // either role.
    if (flags.intercept_mode && mode != AirModeConstants::automatic && mode != AirModeConstants::intercept)
        return false;
    if (flags.escort_mode && mode != AirModeConstants::automatic && mode != AirModeConstants::escort) return false;
    // This comes after the cheaper tests, so missing values raise a failure only for a unit that
    // would otherwise still be in question.
    if (!unit.combat_target_info) throw Failure("An air unit has no combat values.");
    const CombatTargetStruct& values = *unit.combat_target_info;
    const int32_t strike_range = values.strike_range();
    if (flags.by_control) return reach_distance(p, position, strike_range) <= float(strike_range);
    // A range of 0 rules a grounded unit out entirely: the target's own cell was refused at the
    // top, and even a neighbouring cell has a distance of at least 1.
    const int32_t range = grounded_by_weather(unit, p) ? 0 : strike_range;
    const float d = reach_distance(p, position, range);
    // Past this line `d` is the walked distance, not the lower bound, so it can be compared with
    // the spotting ranges whatever their size.
    if (d > float(range)) return false;
    if (!flags.within_spotting_range) return true;
    return (unit.type_id == TypeIdConstants::land && d <= float(values.land_spotting_range())) ||
           (unit.type_id == TypeIdConstants::water && d <= float(values.naval_spotting_range())) ||
           d <= float(values.land_spotting_range());
}

// The flags choose the range that is measured: strike range with `by_control`, the spotting ranges
// with `within_spotting_range`, otherwise the action points left. Strike range plays no part in
// the last two cases.
bool PathAndRangeCalculations::bomber_counts(const Unit& unit, const MapPosition& p, const MapPosition& position,
                                             int32_t country_id, int32_t owner, const AirReachFlags& flags) const
{
    if (unit.id != U::tactical_bombers && unit.id != U::strategic_bombers) return false;
    // With `by_control` the side test is skipped, and with it the questions of war, cooperation
    // and action points.
    if (flags.by_control ? unit.control_id != country_id
                         : !side_admits(unit, country_id, owner, flags.with_action_points))
        return false;
    if (!unit.combat_target_info) throw Failure("A bomber has no combat values.");
    const CombatTargetStruct& values = *unit.combat_target_info;
    if (flags.by_control) return reach_distance(p, position, values.strike_range()) <= float(values.strike_range());
    // The points left serve directly as a distance: a bomber with 6 points counts at distance 6
    // but not at 7.
    if (!flags.within_spotting_range)
        return reach_distance(p, position, unit.action_points) <= float(unit.action_points);
    // The larger range is the limit, so if the walk is skipped the lower bound already exceeds
    // both ranges and each comparison below still fails correctly.
    const int32_t spotting = std::max(values.land_spotting_range(), values.naval_spotting_range());
    const float d = reach_distance(p, position, spotting);
    return (unit.type_id == TypeIdConstants::land && d <= float(values.land_spotting_range())) ||
           (unit.type_id == TypeIdConstants::water && d <= float(values.naval_spotting_range())) ||
           d <= float(values.land_spotting_range());
}

// This uses the same predicate as the list form below, so the two agree on which units count; a
// change to the rules belongs in `air_unit_counts`.
bool PathAndRangeCalculations::air_fleet_within_range_of_position(const MapPosition& position, int32_t country_id,
                                                                  int32_t owner, const AirReachFlags& flags)
{
    return guarded_engine("air_fleet_within_range_of_position", [&] {
        return any_unit_counts({U::air_fleet, U::carrier}, [&](const MapPosition& p, const Unit& unit) {
            return air_unit_counts(unit, p, position, country_id, owner, flags);
        });
    });
}

PositionList PathAndRangeCalculations::air_fleet_position_list_within_range_of_position(const MapPosition& position,
                                                                                        int32_t country_id,
                                                                                        int32_t owner,
                                                                                        const AirReachFlags& flags)
{
    return guarded_engine("air_fleet_position_list_within_range_of_position", [&] {
        return positions_of_units_that_count({U::air_fleet, U::carrier}, [&](const MapPosition& p, const Unit& unit) {
            return air_unit_counts(unit, p, position, country_id, owner, flags);
        });
    });
}

// `found` returns true to end the walk over the majors. Enemy searches outside intercept mode
// replace `owner` with each major in turn, so an uncooperative major's own units are admitted;
// otherwise the owner passed in holds for every major.
template <class Found>
void PathAndRangeCalculations::for_air_majors(bool enemy, int32_t owner, bool intercept_mode, Found&& found)
{
    for (int32_t major : side_majors(enemy)) {
        if (enemy && !intercept_mode) owner = major;
        if (found(major, owner)) return;
    }
}

namespace {

// The controller of the unit on the position, or of its tile.
int32_t owner_of(const Campaign& campaign, const Tile& tile, const MapPosition& position)
{
    const Unit* unit = campaign.unit_map.item(position.x, position.y).get();
    return unit ? unit->control_id : tile.control_id;
}

} // namespace

bool PathAndRangeCalculations::enemy_air_fleet_within_range_of_position(const MapPosition& position,
                                                                        const AirReachFlags& flags)
{
    return guarded_engine("enemy_air_fleet_within_range_of_position", [&] {
        bool any = false;
        for_air_majors(true, owner_of(*campaign, tile_at(position), position), flags.intercept_mode,
                       [&](int32_t major, int32_t owner) {
                           // The answer is also the stop signal, so the first major with a unit in
                           // reach ends the search and `any` keeps its result.
                           any = air_fleet_within_range_of_position(position, major, owner, flags);
                           return any;
                       });
        return any;
    });
}

PositionList PathAndRangeCalculations::enemy_air_fleet_position_list_within_range_of_position(
    const MapPosition& position, const AirReachFlags& flags)
{
    return guarded_engine("enemy_air_fleet_position_list_within_range_of_position", [&] {
        PositionList all;
        for_air_majors(true, owner_of(*campaign, tile_at(position), position), flags.intercept_mode,
                       [&](int32_t major, int32_t owner) {
                           for (auto& p :
                                air_fleet_position_list_within_range_of_position(position, major, owner, flags))
                               all.extend(p);
                           // Returning false carries on to the next major, as the list needs them
                           // all. A cooperative controller's unit passes for every major of its
                           // side, so without `by_control` the same cell can be added once for
                           // each.
                           return false;
                       });
        return all;
    });
}

// Null means that no listed unit has a readiness above 0, which includes an empty list.
std::shared_ptr<MapPosition> PathAndRangeCalculations::enemy_air_fleet_position_within_range_of_position(
    const MapPosition& position, const AirReachFlags& flags)
{
    return guarded_engine("enemy_air_fleet_position_within_range_of_position", [&] {
        const PositionList found = enemy_air_fleet_position_list_within_range_of_position(position, flags);
        float best = 0.0f;
        return readiest_of(found, best);
    });
}

// Unlike the enemy form, the caller names the owner and it stays the same for every major, so an
// uncooperative controller's units count only when it is that owner.
bool PathAndRangeCalculations::friendly_air_fleet_within_range_of_position(const MapPosition& position, int32_t owner,
                                                                           const AirReachFlags& flags)
{
    return guarded_engine("friendly_air_fleet_within_range_of_position", [&] {
        for (int32_t major : side_majors(false)) {
            if (air_fleet_within_range_of_position(position, major, owner, flags)) return true;
        }
        return false;
    });
}

PositionList PathAndRangeCalculations::friendly_air_fleet_position_list_within_range_of_position(
    const MapPosition& position, int32_t owner, const AirReachFlags& flags)
{
    return guarded_engine("friendly_air_fleet_position_list_within_range_of_position", [&] {
        PositionList all;
        // No early end here: each major's cells are appended in id order, which also decides which
        // of two equally ready units `readiest_of` keeps.
        for (int32_t major : side_majors(false)) {
            for (auto& p : air_fleet_position_list_within_range_of_position(position, major, owner, flags))
                all.extend(p);
        }
        return all;
    });
}

std::shared_ptr<MapPosition> PathAndRangeCalculations::friendly_air_fleet_position_within_range_of_position(
    const MapPosition& position, int32_t owner, const AirReachFlags& flags)
{
    return guarded_engine("friendly_air_fleet_position_within_range_of_position", [&] {
        const PositionList found = friendly_air_fleet_position_list_within_range_of_position(position, owner, flags);
        float best = 0.0f;
        return readiest_of(found, best);
    });
}

bool PathAndRangeCalculations::bomber_within_range_of_position(const MapPosition& position, int32_t country_id,
                                                               int32_t owner, bool within_spotting_range,
                                                               bool with_action_points, bool by_control)
{
    return guarded_engine("bomber_within_range_of_position", [&] {
        // Only these three flags are set because `bomber_counts` reads no others; the air mode
        // flags have no bearing on bombers.
        const AirReachFlags flags{.within_spotting_range = within_spotting_range,
                                  .with_action_points = with_action_points,
                                  .by_control = by_control};
        return any_unit_counts({U::tactical_bombers, U::strategic_bombers},
                               [&](const MapPosition& p, const Unit& unit) {
                                   return bomber_counts(unit, p, position, country_id, owner, flags);
                               });
    });
}

bool PathAndRangeCalculations::enemy_bomber_within_range_of_position(const MapPosition& position,
                                                                     bool within_spotting_range,
                                                                     bool with_action_points, bool by_control)
{
    return guarded_engine("enemy_bomber_within_range_of_position", [&] {
        for (int32_t major : side_majors(true)) {
            // Each major is passed as its own owner, so its bombers are admitted even when it does
            // not cooperate.
            if (bomber_within_range_of_position(position, major, major, within_spotting_range, with_action_points,
                                                by_control))
                return true;
        }
        return false;
    });
}

} // namespace qvk
