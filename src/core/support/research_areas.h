// The research areas. They are stored in campaign files and saved games, so their values never change.
#pragma once

namespace qvk {

// Research areas: the index of every per-area array of a country.
struct ResearchConstants {
    static constexpr int infantry_weapons = 0;
    static constexpr int heavy_tanks = 1;
    static constexpr int jets = 2;
    static constexpr int heavy_bombers = 3;
    static constexpr int gun_laying_radar = 4;
    static constexpr int long_range_aircraft = 5;
    static constexpr int advanced_subs = 6;
    static constexpr int artillery = 7;
    static constexpr int rockets = 8;
    static constexpr int anti_tank_weapons = 9;
    static constexpr int motorization = 10;
    static constexpr int anti_submarine_warfare = 11;
    static constexpr int anti_aircraft_radar = 12;
    static constexpr int amphibious_warfare = 13;
    static constexpr int intelligence = 14;
    static constexpr int infrastructure = 15;
    static constexpr int production_technology = 16;
    static constexpr int industrial_technology = 17;
    static constexpr int highest_area = industrial_technology;
    // The highest level research reaches in an area.
    static constexpr int highest_level = 5;
};

} // namespace qvk
