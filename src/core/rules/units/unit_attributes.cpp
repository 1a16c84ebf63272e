// The values a unit carries from one turn to the next: entrenchment, morale and strikes, the side drivers of
// the action points, and readiness.
#include <algorithm>
#include <string_view>

#include "model/campaign.h"
#include "model/fortification.h"
#include "model/land_unit.h"
#include "rules/units/unit_attribute_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

// Every unit on the map, column by column.
template <class Visit>
void for_each_unit(const Campaign& campaign, int32_t width, int32_t height, Visit&& visit)
{
    // Empty cells are skipped, so a visitor gets an existing unit each time. The position is a
    // temporary: a visitor that wants to keep it has to copy it.
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y)
            if (const std::shared_ptr<Unit>& unit = campaign.unit_map.item(x, y)) visit(*unit, MapPosition(x, y));
}

// The maximum entrenchment of the tile: its resource's entry if it has one, else its terrain's, else open
// ground's.
int entrenchment_limit(const Campaign& campaign, const Resource* resource, const Terrain* terrain)
{
    // Entries count from 1: open ground is 1, a terrain of id 3 reads entry 5 and a resource of id
    // 3 entry 15. A resource hides the terrain under it.
    const int entry = resource ? resource->id + 12 : terrain ? terrain->id + 2 : 1;
    return campaign.terrain_defence_list.i_th(entry)->me;
}

constexpr Alignment axis = PoliticalAlignmentConstants::axis;
constexpr Alignment allied = PoliticalAlignmentConstants::allied;

} // namespace

void UnitAttributeCalculations::for_each_major(std::string_view routine, Alignment alignment,
                                               void (UnitAttributeCalculations::*per_country)(int32_t))
{
    guarded_engine(routine, [&] {
        // Both ends are included, and the alignment is read when the loop reaches the country.
        for (int id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
            if (country(id).alignment == alignment) (this->*per_country)(id);
    });
}

void UnitAttributeCalculations::calculate_axis_entrenchment()
{
    for_each_major("calculate_axis_entrenchment", axis, &UnitAttributeCalculations::calculate_unit_entrenchment);
}

void UnitAttributeCalculations::calculate_allied_entrenchment()
{
    for_each_major("calculate_allied_entrenchment", allied, &UnitAttributeCalculations::calculate_unit_entrenchment);
}

void UnitAttributeCalculations::calculate_axis_action_points()
{
    // The routine is pure virtual here; calling it through the member pointer still reaches the
    // override of the derived class.
    for_each_major("calculate_axis_action_points", axis, &UnitAttributeCalculations::calculate_unit_action_points);
}

void UnitAttributeCalculations::calculate_allied_action_points()
{
    for_each_major("calculate_allied_action_points", allied, &UnitAttributeCalculations::calculate_unit_action_points);
}

void UnitAttributeCalculations::calculate_axis_action_points_after_weather_flag_change()
{
    for_each_major("calculate_axis_action_points_after_weather_flag_change", axis,
                   &UnitAttributeCalculations::calculate_unit_action_points_after_weather_flag_change);
}

void UnitAttributeCalculations::calculate_allied_action_points_after_weather_flag_change()
{
    for_each_major("calculate_allied_action_points_after_weather_flag_change", allied,
                   &UnitAttributeCalculations::calculate_unit_action_points_after_weather_flag_change);
}

// Works on the action points as they stand at the call, so it has to run before they are refilled;
// afterwards units that had spent theirs would dig in too.
void UnitAttributeCalculations::calculate_unit_entrenchment(int32_t country_id)
{
    guarded_engine("calculate_unit_entrenchment", [&] {
        for_each_unit(*campaign, map_width, map_height, [&](Unit& unit, const MapPosition& p) {
            auto* land = dynamic_cast<LandUnit*>(&unit);
            // The controller decides, not the unit's own country, so a minor's units dig in during
            // their major's pass.
            if (!land || land->control_id != country_id || land->action_points == 0) return;
            const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
            const int limit = entrenchment_limit(*campaign, resource, campaign->terrain_map.item(p.x, p.y).get());
            const int e = land->entrenchment;
            // Whole-number halving: with a limit of 7 a unit at 0 in a fortification goes to 3,
            // then to 4 on the next call. A unit already above its tile's limit keeps its
            // entrenchment, as neither branch lowers it.
            if (dynamic_cast<const Fortification*>(resource) && e < limit / 2)
                land->entrenchment = limit / 2;
            else if (e < limit)
                land->entrenchment = e + 1;
        });
    });
}

void UnitAttributeCalculations::calculate_unit_morale()
{
    guarded_engine("calculate_unit_morale", [&] {
        for_each_unit(*campaign, map_width, map_height,
                      [&](Unit& unit, const MapPosition&) { unit.morale = calculate_individual_unit_morale(unit); });
    });
}

float UnitAttributeCalculations::calculate_individual_unit_morale(Unit& unit)
{
    return guarded_engine("calculate_individual_unit_morale", [&] {
        // Both terms below have the morale as a factor, so a morale of 0 could never recover
        // without this floor. The result itself may still be under 1: morale 1 without supply
        // gives 0.75.
        if (unit.morale < 1.0f) unit.morale = 1.0f;
        // Strength points above 10 do not lift morale.
        const double s = std::min(unit.strength, 10);
        const double m = unit.morale;
        const double m10 = std::min(m, 10.0);
        // With supply 10, strength 5 and morale 10 this is (5 - 7.5) * 1 * 1 = -2.5, and the
        // result is 7.5 - 2.5 = 5, the strength. Supply 0 makes it 0 and leaves three quarters of
        // the morale. It turns negative once strength is below three quarters of the capped
        // morale, and then more supply lowers the result.
        const double g = (s - 0.75 * m10) * unit.supply / 10.0 * m / 10.0;
        return static_cast<float>(m <= 10.0 ? 0.75 * m + g : 0.75 * m + 0.75 * g);
    });
}

void UnitAttributeCalculations::calculate_initial_unit_morale()
{
    guarded_engine("calculate_initial_unit_morale", [&] {
        for_each_unit(*campaign, map_width, map_height, [&](Unit& unit, const MapPosition&) {
            // Reads the supply as it stands, so supply has to be set first. For a unit at 0, an
            // initial_morale of 50 gives 5.
            unit.morale = static_cast<float>(unit.supply);
            if (unit.morale == 0.0f) unit.morale = static_cast<float>(campaign->morale->initial_morale * 0.1);
        });
    });
}

void UnitAttributeCalculations::calculate_unit_strikes()
{
    guarded_engine("calculate_unit_strikes", [&] {
        for_each_unit(*campaign, map_width, map_height, [&](Unit& unit, const MapPosition&) {
            // Read before the game_over test, so each unit on the map needs its combat_target_info
            // even when the war is decided.
            unit.strikes = unit.combat_target_info->srk;
            if (campaign->game_over) unit.strikes = 0;
        });
    });
}

float UnitAttributeCalculations::calculate_unit_readiness(const Unit& unit, const MapPosition& position)
{
    return guarded_engine("calculate_unit_readiness", [&]() -> float {
        const double strength = unit.strength;
        const double morale = unit.morale;
        const auto* land = dynamic_cast<const LandUnit*>(&unit);
        if (!land) {
            // Strength counts half and stops counting at 10: with morale 10, strengths 10 and 12
            // both give (5 + 10) / 2 = 7.5.
            if (unit.id == UnitIdConstants::transport || unit.id == UnitIdConstants::amphibious_transport)
                return static_cast<float>(unit.strength <= 10 ? (strength * 0.5 + morale) / 2.0 : (morale + 5.0) / 2.0);
            return static_cast<float>((morale + strength) / 2.0);
        }
        // An HQ uses its own rating and returns before the search for a parent HQ. Rating 8,
        // strength 10 and morale 7 give (9 + 7) / 2 = 8.
        if (unit.id == UnitIdConstants::hq)
            return static_cast<float>(((land->hq_rating + strength) * 0.5 + morale) / 2.0);
        // Both lookups match the position against the HQ lists, so after a move the list has to be
        // updated before readiness is asked for. Without an HQ both are 0, and strength 10 with
        // morale 10 gives only 7.5; a rating value of 8 and an experience value of 1 raise that to
        // 10.
        const double rating = parent_hq_rating_value(position, unit.country_id);
        const double experience = parent_hq_experience_value(position, unit.country_id);
        return static_cast<float>(((rating + strength) / 2.0 + morale + experience) / 2.0);
    });
}

} // namespace qvk
