// The ids of the unit types. They are stored in campaign files and saved games, so their values never change.
#pragma once

namespace qvk {

// A unit's type: its `id`.
struct UnitIdConstants {
    static constexpr int hq = 0;
    static constexpr int corps = 1;
    static constexpr int army = 2;
    static constexpr int commando = 3;
    static constexpr int engineers = 4;
    static constexpr int paratroops = 5;
    static constexpr int anti_tank = 6;
    static constexpr int anti_air = 7;
    static constexpr int artillery = 8;
    static constexpr int rockets = 9;
    static constexpr int tank_group = 10;
    static constexpr int air_fleet = 11;
    static constexpr int tactical_bombers = 12;
    static constexpr int strategic_bombers = 13;
    static constexpr int battleship = 14;
    static constexpr int cruiser = 15;
    static constexpr int destroyer = 16;
    static constexpr int carrier = 17;
    static constexpr int sub = 18;
    static constexpr int partisans = 19;
    static constexpr int transport = 20;
    static constexpr int amphibious_transport = 21;
    static constexpr int highest_id = amphibious_transport;
};

constexpr bool is_unit_id(int id) { return id >= 0 && id <= UnitIdConstants::highest_id; }
// Transports and amphibious transports, the units that carry another.
constexpr bool is_transport_unit_id(int id)
{
    return id == UnitIdConstants::transport || id == UnitIdConstants::amphibious_transport;
}

} // namespace qvk
