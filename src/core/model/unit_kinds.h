// What kind of unit a unit type is. The rules, the window and the computer player ask these questions of a
// unit's id (UnitIdConstants); they are answered here once, so that no file compares an id with a bare
// number. Nothing here changes a stored value: the ids are the ones the campaign and the saved game hold.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "support/unit_ids.h"

namespace qvk::unit_kinds {

constexpr bool one_of(int32_t id, std::initializer_list<int32_t> ids)
{
    for (int32_t listed : ids)
        if (listed == id) return true;
    return false;
}

constexpr bool is_hq(int32_t id) { return id == UnitIdConstants::hq; }

// Air fleets, tactical bombers and strategic bombers.
constexpr bool is_aircraft(int32_t id)
{
    return id >= UnitIdConstants::air_fleet && id <= UnitIdConstants::strategic_bombers;
}

// Battleships, cruisers, destroyers, carriers and submarines.
constexpr bool is_warship(int32_t id) { return id >= UnitIdConstants::battleship && id <= UnitIdConstants::sub; }

// Transports and amphibious transports, the ships that carry a land unit.
constexpr bool is_transport(int32_t id) { return is_transport_unit_id(id); }

// Battleships, cruisers, destroyers and carriers: the warships that sail on the surface.
constexpr bool is_capital_ship(int32_t id)
{
    return id >= UnitIdConstants::battleship && id <= UnitIdConstants::carrier;
}

// Every unit that sails: the warships and the transports.
constexpr bool is_ship(int32_t id) { return is_warship(id) || is_transport(id); }

// The units that march: the HQ, corps to tank groups, and partisans. These are the ones a transport carries.
constexpr bool is_ground_unit(int32_t id)
{
    return (id >= UnitIdConstants::hq && id <= UnitIdConstants::tank_group) || id == UnitIdConstants::partisans;
}

// The ground units that attack by moving in, and that the enemy's artillery fires at on their way: corps to
// anti-tank, tank groups and partisans (not the HQ, anti-air, artillery or rockets).
constexpr bool is_assault_unit(int32_t id)
{
    return (id >= UnitIdConstants::corps && id <= UnitIdConstants::anti_tank) || id == UnitIdConstants::tank_group ||
           id == UnitIdConstants::partisans;
}

// Air fleets and carriers: the fighters, which escort, intercept and are shown an air fleet's range.
constexpr bool has_fighters(int32_t id) { return id == UnitIdConstants::air_fleet || id == UnitIdConstants::carrier; }

// Aircraft and carriers: what anti-air fire and interceptors meet.
constexpr bool air_or_carrier(int32_t id) { return is_aircraft(id) || id == UnitIdConstants::carrier; }

// Artillery, rockets and aircraft strike from afar: rivers and the ground they stand on do not weaken them.
constexpr bool fires_from_afar(int32_t id)
{
    return id == UnitIdConstants::artillery || id == UnitIdConstants::rockets || is_aircraft(id);
}

// Anti-air, artillery, rockets and aircraft: an attack from where they stand uses up all their action points.
constexpr bool fires_from_where_it_stands(int32_t id) { return id == UnitIdConstants::anti_air || fires_from_afar(id); }

// Rockets, strategic bombers, battleships, cruisers and destroyers bombard: their strike hits a tile's resource
// rather than the unit on it.
constexpr bool bombards(int32_t id)
{
    return id == UnitIdConstants::rockets ||
           (id >= UnitIdConstants::strategic_bombers && id <= UnitIdConstants::destroyer);
}

} // namespace qvk::unit_kinds
