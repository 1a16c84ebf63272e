// What the movement floods and the path searches charge for a step, and the kinds of unit they treat apart.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/campaign.h"
#include "model/engineers.h"
#include "model/paratroops.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {

// The entries of the campaign's movement_cost_list (counted from 1) that a step may be charged.
struct MovementCostEntry {
    static constexpr int river = 10;           // a river crossed, once for each side of the step
    static constexpr int zone_of_control = 11; // entering a cell next to two hostile units
    static constexpr int mud = 13;             // land units, by the ground and the sky of the entered cell
    static constexpr int frozen_ground = 14;
    static constexpr int rain_or_fog = 15;
    static constexpr int snow = 16;
    static constexpr int sandstorms = 17;
    static constexpr int storms = 18; // ships at sea
    // The share of a unit's cost in MPP that moving it by rail, by transport or by amphibious transport takes.
    static constexpr int operational = 19;
    static constexpr int transport = 20;
    static constexpr int amphibious_transport = 21;
};

// A terrain of this cost closes its cell to every unit.
inline constexpr int impassable_terrain_cost = -1;

inline int32_t movement_cost_entry(const Campaign& campaign, int entry)
{
    return campaign.movement_cost_list.i_th(entry);
}

// The weather zone a cell's weather_map value names; a number without a zone fails.
inline const Weather& weather_zone(const Campaign& campaign, int32_t zone_number)
{
    const std::shared_ptr<Weather>& zone = campaign.weather_zone_list.i_th(zone_number);
    if (!zone) throw Failure("Weather zone " + std::to_string(zone_number) + " of the campaign is empty.");
    return *zone;
}

// With the weather on, a river freezes in a zone whose ground is frozen or whose climate is frozen.
inline bool frozen_river_at(const Campaign& campaign, const Options& options, int32_t x, int32_t y)
{
    const int32_t zone_number = campaign.weather_map.item(x, y);
    if (!options.weather || zone_number == no_weather_zone) return false;
    const Weather& zone = weather_zone(campaign, zone_number);
    return zone.primary == GroundState::frozen || zone.zone == Climate::frozen;
}

// A weather charge a step may pay: whether its case holds, and its entry of the movement cost list.
struct WeatherCase {
    bool holds;
    int entry;
};

// The entry of the first case that holds and costs something, and its charge; entry 0 when none does.
inline std::pair<int, int32_t> first_weather_charge(const Campaign& campaign, std::initializer_list<WeatherCase> cases)
{
    for (const WeatherCase& weather_case : cases) {
        if (!weather_case.holds) continue;
        const int32_t charge = movement_cost_entry(campaign, weather_case.entry);
        if (charge != 0) return {weather_case.entry, charge};
    }
    return {0, 0};
}

inline bool is_air_unit(const Unit& unit)
{
    return unit.id == UnitIdConstants::air_fleet || unit.id == UnitIdConstants::tactical_bombers ||
           unit.id == UnitIdConstants::strategic_bombers;
}

// The unit's id is asked before its class: a class test costs far more, and most units are neither.
inline bool prepared_paratroops(const Unit& unit)
{
    if (unit.id != UnitIdConstants::paratroops) return false;
    const auto* paratroops = dynamic_cast<const Paratroops*>(&unit);
    return paratroops && paratroops->prepared;
}

inline bool fortifying_engineers(const Unit& unit)
{
    if (unit.id != UnitIdConstants::engineers) return false;
    const auto* engineers = dynamic_cast<const Engineers*>(&unit);
    return engineers && engineers->fortification_start_date;
}

// Aircraft and paratroops ready to drop: one point a step, over water, territory and units alike.
inline bool flies_over_the_map(const Unit& unit) { return is_air_unit(unit) || prepared_paratroops(unit); }

} // namespace qvk
