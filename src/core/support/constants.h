#pragma once
// The small numbers that campaign files, saved games, the rules and the dialogs share. They are stored in
// campaign files and saved games, so their values never change.

namespace qvk {

// Country ids: 0 the sea, 1 to 6 the major powers, 7 neutral ownership, 8 to 45 the minor countries.
struct CountryIdConstants {
    static constexpr int sea = 0;
    static constexpr int uk = 1;
    static constexpr int france = 2;
    static constexpr int usa = 3;
    static constexpr int ussr = 4;
    static constexpr int germany = 5;
    static constexpr int italy = 6;
    static constexpr int neutral = 7;
    static constexpr int albania = 8;
    static constexpr int algeria = 9;
    static constexpr int austria = 10;
    static constexpr int baltic_states = 11;
    static constexpr int benelux = 12;
    static constexpr int bulgaria = 13;
    static constexpr int canada = 14;
    static constexpr int cuba = 15;
    static constexpr int czechoslovakia = 16;
    static constexpr int denmark = 17;
    static constexpr int egypt = 18;
    static constexpr int finland = 19;
    static constexpr int greece = 20;
    static constexpr int hungary = 21;
    static constexpr int iceland = 22;
    static constexpr int iran = 23;
    static constexpr int iraq = 24;
    static constexpr int ireland = 25;
    static constexpr int jordan = 26;
    static constexpr int libya = 27;
    static constexpr int lithuania = 28;
    static constexpr int luxembourg = 29;
    static constexpr int mexico = 30;
    static constexpr int netherlands = 31;
    static constexpr int norway = 32;
    static constexpr int poland = 33;
    static constexpr int portugal = 34;
    static constexpr int republican_spain = 35;
    static constexpr int romania = 36;
    static constexpr int saudi_arabia = 37;
    static constexpr int spain = 38;
    static constexpr int sweden = 39;
    static constexpr int switzerland = 40;
    static constexpr int syria = 41;
    static constexpr int tunisia = 42;
    static constexpr int turkey = 43;
    static constexpr int vichy_france = 44;
    static constexpr int yugoslavia = 45;

    static constexpr int first_major = uk;
    static constexpr int last_major = italy;
    static constexpr int first_minor = albania;
    static constexpr int last_minor = yugoslavia;
    static constexpr int lowest_id = sea;
    static constexpr int highest_id = yugoslavia;
};

constexpr bool is_major_country_id(int id)
{
    return id >= CountryIdConstants::first_major && id <= CountryIdConstants::last_major;
}
constexpr bool is_minor_country_id(int id)
{
    return id >= CountryIdConstants::first_minor && id <= CountryIdConstants::last_minor;
}
// The sea, the majors and neutral.
constexpr bool is_non_minor_country_id(int id)
{
    return id >= CountryIdConstants::sea && id <= CountryIdConstants::neutral;
}
constexpr bool is_country_id(int id)
{
    return id >= CountryIdConstants::lowest_id && id <= CountryIdConstants::highest_id;
}

// A country's side.
struct PoliticalAlignmentConstants {
    static constexpr int neutral = 0;
    static constexpr int axis = 1;
    static constexpr int allied = 2;
};

// What a side sees of a map cell, as its fog-of-war maps hold it.
struct FogConstants {
    static constexpr int hidden = 1;
    static constexpr int spotted = 2;
    static constexpr int full_view = 3;
};

// A TERRAIN's id.
struct TerrainIdConstants {
    static constexpr int river = 0;
    static constexpr int forest = 1;
    static constexpr int marsh = 2;
    static constexpr int field = 3;
    static constexpr int bocage = 4;
    static constexpr int hill = 5;
    static constexpr int mountain = 6;
    static constexpr int oasis = 7;
    static constexpr int desert = 8;
    static constexpr int depression = 9;
    static constexpr int road = 10;
    static constexpr int rail = 11;
};

// A RESOURCE's id.
struct ResourceIdConstants {
    static constexpr int port = 0;
    static constexpr int oil = 1;
    static constexpr int mine = 2;
    static constexpr int village = 3;
    static constexpr int city = 4;
    static constexpr int capital = 5;
    static constexpr int fortification = 6;
    static constexpr int fortress = 7;
    static constexpr int highest_id = fortress;
};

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

// The kinds of the computer's plans (PLAN_EVENT.id). Each build-up plan gathers units for the operation of
// the same goal that follows it.
struct PlanIdConstants {
    static constexpr int garrison = 0;
    static constexpr int fortify = 1;
    static constexpr int build_up_offensive = 2;
    static constexpr int build_up_amphibious = 3;
    static constexpr int build_up_transport = 4;
    static constexpr int build_up_amphibious_minor = 5;
    static constexpr int build_up_transport_minor = 6;
    static constexpr int build_up_fleet = 7;
    static constexpr int offensive = 8;
    static constexpr int defensive = 9;
    static constexpr int amphibious = 10;
    static constexpr int transport = 11;
    static constexpr int amphibious_minor = 12;
    static constexpr int transport_minor = 13;
    static constexpr int fleet = 14;
    static constexpr int count = 15;
};

// The surface a map object consists of or a unit moves on: every `type_id`. The same numbers name the medium
// a mover steps on (land or water) and the kind of tile a neighbour query asks for (land, water, or land and
// water: a coast).
struct TypeIdConstants {
    static constexpr int land = 1;
    static constexpr int water = 2;
    static constexpr int land_and_water = 3;
};

// The target class of a unit type (COMBAT_TARGET_STRUCT.tt).
struct TargetTypeConstants {
    static constexpr int soft = 0;
    static constexpr int tank = 1;
    static constexpr int air = 2;
    static constexpr int bomber = 3;
    static constexpr int naval = 4;
    static constexpr int carrier = 5;
    static constexpr int submarine = 6;
};

// The sky state of a weather zone (WEATHER.secondary).
struct WeatherConstants {
    static constexpr int clear = 0;
    static constexpr int rain_fog = 1;
    static constexpr int snow = 2;
    static constexpr int sandstorms = 3;
};

// The climate of a weather zone (WEATHER.zone).
struct WeatherZoneConstants {
    static constexpr int temperate = 0;
    static constexpr int frozen = 1;
    static constexpr int desert = 2;
};

// The sea state of a weather zone (WEATHER.sea).
struct SeaConstants {
    static constexpr int calm = 0;
    static constexpr int storms = 1;
    static constexpr int ice = 2;
};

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
};

struct MonthConstants {
    static constexpr int january = 1;
    static constexpr int february = 2;
    static constexpr int march = 3;
    static constexpr int april = 4;
    static constexpr int may = 5;
    static constexpr int june = 6;
    static constexpr int july = 7;
    static constexpr int august = 8;
    static constexpr int september = 9;
    static constexpr int october = 10;
    static constexpr int november = 11;
    static constexpr int december = 12;
};

// A campaign's season; 0 marks a rule that holds in every season.
struct SeasonConstants {
    static constexpr int all_seasons = 0;
    static constexpr int spring = 1;
    static constexpr int summer = 2;
    static constexpr int fall = 3;
    static constexpr int winter = 4;
};

// The eight neighbours of a cell; a set of directions is a mask with bit n for direction n.
struct DirectionConstants {
    static constexpr int north = 0;
    static constexpr int north_east = 1;
    static constexpr int east = 2;
    static constexpr int south_east = 3;
    static constexpr int south = 4;
    static constexpr int south_west = 5;
    static constexpr int west = 6;
    static constexpr int north_west = 7;
};

} // namespace qvk

namespace qvk {

// Pixel sizes of a map tile. A tile picture is 128 pixels wide; columns lie 128 - tile_pixel_width apart,
// rows 64 apart, and odd columns tile_pixel_height lower than even ones.
struct TileConstants {
    static constexpr int tile_pixel_width = 64;
    static constexpr int tile_pixel_height = 32;
    static constexpr int mini_map_tile_pixel_size = 2;
    static constexpr int tile_picture_width = 128;
    static constexpr int row_pixel_height = 64;
};

// The top-left pixel of tile (x, y) relative to the tile (x0, y0) at the top-left of the view.
constexpr int tile_pixel_left(int x, int x0)
{
    return (x - x0) * (TileConstants::tile_picture_width - TileConstants::tile_pixel_width);
}
constexpr int tile_pixel_top(int x, int y, int y0)
{
    return x % 2 == 0 ? (y - y0) * TileConstants::row_pixel_height
                      : (y - y0 + 1) * TileConstants::row_pixel_height - TileConstants::tile_pixel_height;
}

} // namespace qvk
