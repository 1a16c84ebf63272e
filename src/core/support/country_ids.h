// Country ids: which country owns a tile, a unit or a resource. They are stored in campaign files and saved games, so
// their values never change.
#pragma once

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
    // The sea's id also stands for no country at all: no occupier, no parent.
    static constexpr int none = sea;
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

} // namespace qvk
