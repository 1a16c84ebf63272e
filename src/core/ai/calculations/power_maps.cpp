// The first stage of the computer's assessment: the power of every unit that counts, and the side to move's
// units ranked by it.
#include "ai/calculations/ai_planning_calculations.h"
#include "ai/calculations/assessment_support.h"
#include "model/land_unit.h"
#include "model/transport.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using U = UnitIdConstants;

// Both kinds of transport are told apart by unit id; unit_power leaves experience out for them.
bool is_transport(const Unit& unit) { return unit.id == U::transport || unit.id == U::amphibious_transport; }

} // namespace

// Power is a tenth of the readiness times the offence or defence value, plus experience except for
// transports, plus the computer's bonus. With readiness 8, value 5, experience 1 and bonus 1 the
// result is 0.8 * 5 + 1 + 1 = 6, or 5 for a transport.
float AiPlanningCalculations::unit_power(const Unit& unit, const MapPosition& position, bool offence)
{
    // The combat values are read just below, so a unit without them stops the assessment with its
    // position named.
    if (!unit.combat_target_info)
        throw Failure("The unit at (" + std::to_string(position.x) + ", " + std::to_string(position.y) +
                      ") has no combat values.");
    const float value = offence ? unit.combat_target_info->o : unit.combat_target_info->d;
    float power = calculate_unit_readiness(unit, position) / 10.0f * value;
    if (!is_transport(unit)) power = unit.experience + power;
    // The bonus goes with the side the computer plays, whichever side is to move.
    const bool computer_side = options->axis_ai ? axis_unit(unit) : allied_unit(unit);
    // The bonus is added after the scaling by readiness, so a worn unit gets it in full, and
    // transports get it too.
    if (computer_side) power = options->computer_experience_bonus + power;
    return power;
}

// Clears the map and writes one power for each unit that counts; the other cells stay as clear_map
// left them.
void AiPlanningCalculations::calculate_power_map(Map<float>& power_map, bool offence)
{
    clear_map(power_map, map_width, map_height);
    for (int32_t x = 0; x < map_width; ++x) {
        for (int32_t y = 0; y < map_height; ++y) {
            const Unit* unit = campaign->unit_map.item(x, y).get();
            if (!unit) continue;
            // Units of the side to move count even when their country is not at war; any other
            // unit counts only if its country is.
            if (country(unit->country_id).activation != Country::at_war && !friendly_unit(*unit)) continue;
            power_map.put(unit_power(*unit, MapPosition(x, y), offence), x, y);
        }
    }
}

// Must run before the two offensive rankings, which read their keys from this map.
void AiPlanningCalculations::calculate_offensive_power_map()
{
    guarded_engine("calculate_offensive_power_map", [&] { calculate_power_map(offensive_power_map, true); });
}

// Must likewise run before the two defensive rankings.
void AiPlanningCalculations::calculate_defensive_power_map()
{
    guarded_engine("calculate_defensive_power_map", [&] { calculate_power_map(defensive_power_map, false); });
}

namespace {

// Ranks the side to move's units that `taken` accepts by the key, in scan order.
template <class Engine, class Taken, class Key>
void rank_friendly_units(Engine& engine, PositionValueList& list, Taken&& taken, Key&& key)
{
    // The lists outlive the call, so the old ranking is emptied first; otherwise units that moved
    // or died would stay in it.
    list.wipe_out();
    for (int32_t x = 0; x < engine.map_width; ++x) {
        for (int32_t y = 0; y < engine.map_height; ++y) {
            const Unit* unit = engine.campaign->unit_map.item(x, y).get();
            if (unit && engine.friendly_unit(*unit) && taken(*unit)) insert_by_descending_key(list, {x, y}, key);
        }
    }
}

// The test is on the class, not on type_id: whatever is built as a LandUnit, or as a class derived
// from it, passes.
bool land_or_air_unit(const Unit& unit) { return dynamic_cast<const LandUnit*>(&unit) != nullptr; }
bool naval_unit(const Unit& unit) { return unit.type_id == TypeIdConstants::water; }

} // namespace

// The keys come from offensive_power_map as it stands, so a ranking made after units move but
// before the map is recalculated would use old powers.
void AiPlanningCalculations::calculate_sorted_offensive_land_unit_list()
{
    guarded_engine("calculate_sorted_offensive_land_unit_list", [&] {
        rank_friendly_units(*this, sorted_offensive_land_unit_list, land_or_air_unit,
                            [&](const MapPosition& p) { return offensive_power_map.item(p.x, p.y); });
    });
}

void AiPlanningCalculations::calculate_sorted_defensive_land_unit_list()
{
    guarded_engine("calculate_sorted_defensive_land_unit_list", [&] {
        rank_friendly_units(*this, sorted_defensive_land_unit_list, land_or_air_unit,
                            [&](const MapPosition& p) { return defensive_power_map.item(p.x, p.y); });
    });
}

void AiPlanningCalculations::calculate_sorted_offensive_naval_unit_list()
{
    guarded_engine("calculate_sorted_offensive_naval_unit_list", [&] {
        rank_friendly_units(*this, sorted_offensive_naval_unit_list, naval_unit,
                            [&](const MapPosition& p) { return offensive_power_map.item(p.x, p.y); });
    });
}

void AiPlanningCalculations::calculate_sorted_defensive_naval_unit_list()
{
    guarded_engine("calculate_sorted_defensive_naval_unit_list", [&] {
        rank_friendly_units(*this, sorted_defensive_naval_unit_list, naval_unit,
                            [&](const MapPosition& p) { return defensive_power_map.item(p.x, p.y); });
    });
}

// Ranks by the offence of the unit on board and not by the transport's own power, so this list
// does not depend on the power maps.
void AiPlanningCalculations::calculate_sorted_amphibious_transport_list()
{
    guarded_engine("calculate_sorted_amphibious_transport_list", [&] {
        // The list is created on first use and kept; later calls empty and refill the same object,
        // so holders of the pointer see the new ranking.
        if (!sorted_amphibious_transport_list) sorted_amphibious_transport_list = std::make_shared<PositionValueList>();
        // An empty transport offers nothing to land: it ranks last.
        const auto carried_offence = [&](const MapPosition& p) {
            const auto* transport = dynamic_cast<const Transport*>(campaign->unit_map.item(p.x, p.y).get());
            const Unit* cargo = transport ? transport->unit.get() : nullptr;
            // Cargo without combat values counts as 0 here, where unit_power would throw. Cargo
            // with offence 4 thus ranks ahead of an empty transport at 0.
            return cargo && cargo->combat_target_info ? cargo->combat_target_info->o : 0.0f;
        };
        rank_friendly_units(
            *this, *sorted_amphibious_transport_list,
            [](const Unit& unit) { return unit.id == U::amphibious_transport; }, carried_offence);
    });
}

} // namespace qvk
