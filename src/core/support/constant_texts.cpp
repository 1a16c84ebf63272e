/*
 * Turns the numeric ids of countries, terrain, units, research areas and the like into text keys
 * and into arrays of display texts. An entry's position in its key list is its id, so inserting or
 * reordering keys shifts the texts of the ids behind them. The localized arrays are built anew on
 * each call from the texts passed in, and so follow the texts loaded at that moment. The alignment
 * and direction names are fixed English words, built once and shared.
 */
#include "support/constant_texts.h"

#include <initializer_list>
#include <iterator>

#include "support/country_ids.h"

namespace qvk {
namespace {

Array<std::string> localized_array(const LocalizationText& texts, int lower, std::initializer_list<const char*> keys)
{
    // Both bounds are inclusive, hence the minus one: three keys from lower bound 1 give the
    // indexes 1 to 3.
    Array<std::string> result(lower, lower + static_cast<int>(keys.size()) - 1);
    int i = lower;
    for (const char* key : keys) result.put(texts.localized_text(key), i++);
    return result;
}

Array<std::string> fixed_array(std::initializer_list<const char*> words)
{
    // These words are stored as they stand, with no look-up in the texts, and always count from 0.
    Array<std::string> result(0, static_cast<int>(words.size()) - 1);
    int i = 0;
    for (const char* word : words) result.put(word, i++);
    return result;
}

} // namespace

// The text keys of the country names, by country id 0 to 45.
constexpr const char* country_keys[] = {
    "#SEA=",     "#UK=",           "#FRANCE=",       "#USA=",       "#USSR=",           "#GERMANY=",
    "#ITALY=",   "#NEUTRAL=",      "#ALBANIA=",      "#ALGERIA=",   "#AUSTRIA=",        "#BALTIC_STATES=",
    "#BENELUX=", "#BULGARIA=",     "#CANADA=",       "#CUBA=",      "#CZECHOSLOVAKIA=", "#DENMARK=",
    "#EGYPT=",   "#FINLAND=",      "#GREECE=",       "#HUNGARY=",   "#ICELAND=",        "#IRAN=",
    "#IRAQ=",    "#IRELAND=",      "#JORDAN=",       "#LIBYA=",     "#LITHUANIA=",      "#LUXEMBOURG=",
    "#MEXICO=",  "#NETHERLANDS=",  "#NORWAY=",       "#POLAND=",    "#PORTUGAL=",       "#REPUBLICAN_SPAIN=",
    "#ROMANIA=", "#SAUDI_ARABIA=", "#SPAIN=",        "#SWEDEN=",    "#SWITZERLAND=",    "#SYRIA=",
    "#TUNISIA=", "#TURKEY=",       "#VICHY_FRANCE=", "#YUGOSLAVIA="};

std::string_view country_text_key(int country_id)
{
    const int count = static_cast<int>(std::size(country_keys));
    // The upper limit comes from the table itself, so it grows with added keys. Id 45 gives
    // "#YUGOSLAVIA=", while 46 gives an empty key instead of reading past the end.
    return country_id >= CountryIdConstants::lowest_id && country_id < count ? country_keys[country_id] : "";
}

Array<std::string> country_text(const LocalizationText& texts)
{
    Array<std::string> result(0, static_cast<int>(std::size(country_keys)) - 1);
    // The loop includes upper(), which is the last id, 45, and not the number of countries.
    for (int id = 0; id <= result.upper(); ++id) result.put(texts.localized_text(country_keys[id]), id);
    return result;
}

Array<std::string> terrain_text(const LocalizationText& texts)
{
    // Terrain ids run from 0 for river to 11 for rail. Terrain 8 and climate 2 read the same key,
    // "#DESERT=", so one changed text changes both.
    return localized_array(texts, 0,
                           {"#RIVER=", "#FOREST=", "#MARSH=", "#FIELD=", "#BOCAGE=", "#HILL=", "#MOUNTAIN=", "#OASIS=",
                            "#DESERT=", "#DEPRESSION=", "#ROAD=", "#RAIL="});
}

// Ids run from 0 for port to 7 for fortress. The single key and the whole array are both taken
// from this table, so they cannot drift apart.
constexpr const char* resource_type_keys[] = {
    "#PORT=", "#OIL=", "#MINE=", "#VILLAGE=", "#CITY=", "#CAPITAL=", "#FORTIFICATION=", "#FORTRESS="};

// Unit type ids run from 0 for HQ to 21 for amphibious transport. "#ARTILLERY=" and "#ROCKETS="
// serve research areas 7 and 8 too, so those units and areas share their texts.
constexpr const char* unit_type_keys[] = {"#HQ=",
                                          "#CORPS=",
                                          "#ARMY=",
                                          "#COMMANDO=",
                                          "#ENGINEERS=",
                                          "#PARATROOPS=",
                                          "#ANTI_TANK=",
                                          "#ANTI_AIR=",
                                          "#ARTILLERY=",
                                          "#ROCKETS=",
                                          "#TANK_GROUP=",
                                          "#AIR_FLEET=",
                                          "#TACTICAL_BOMBERS=",
                                          "#STRATEGIC_BOMBERS=",
                                          "#BATTLESHIP=",
                                          "#CRUISER=",
                                          "#DESTROYER=",
                                          "#CARRIER=",
                                          "#SUB=",
                                          "#PARTISANS=",
                                          "#TRANSPORT=",
                                          "#AMPHIBIOUS_TRANSPORT="};

template <size_t N>
std::string_view key_of(const char* const (&keys)[N], int id)
{
    // N is deduced because the table is passed as a reference to an array; a plain pointer would
    // lose its length. With the 8 resource keys, id 7 gives "#FORTRESS=", and both 8 and -1 give
    // an empty key.
    return id >= 0 && id < static_cast<int>(N) ? keys[id] : "";
}

template <size_t N>
Array<std::string> keyed_array(const LocalizationText& texts, const char* const (&keys)[N])
{
    // The array covers the same ids that key_of accepts, 0 to N - 1.
    Array<std::string> result(0, static_cast<int>(N) - 1);
    for (int id = 0; id < static_cast<int>(N); ++id) result.put(texts.localized_text(keys[id]), id);
    return result;
}

std::string_view unit_type_text_key(int unit_type_id) { return key_of(unit_type_keys, unit_type_id); }
std::string_view resource_type_text_key(int resource_type_id) { return key_of(resource_type_keys, resource_type_id); }

Array<std::string> resource_type_text(const LocalizationText& texts) { return keyed_array(texts, resource_type_keys); }

Array<std::string> unit_type_text(const LocalizationText& texts) { return keyed_array(texts, unit_type_keys); }

Array<std::string> surface_type_text(const LocalizationText& texts)
{
    // Surface types count from 1: land is 1, water 2 and both together 3. Index 0 lies outside
    // this array.
    return localized_array(texts, 1, {"#LAND=", "#WATER=", "#LAND_+_WATER="});
}

Array<std::string> alignment_text(const LocalizationText& texts)
{
    // The order matches alignment_names, so one index gives the localized text here and the fixed
    // English word there.
    return localized_array(texts, 0, {"#PA_NEUTRAL=", "#PA_AXIS=", "#PA_ALLIED="});
}

Array<std::string> weather_text(const LocalizationText& texts)
{
    return localized_array(texts, 0, {"#CLEAR=", "#RAIN_FOG=", "#SNOW=", "#SANDSTORMS="});
}

Array<std::string> climate_text(const LocalizationText& texts)
{
    return localized_array(texts, 0, {"#TEMPERATE=", "#FROZEN=", "#DESERT="});
}

// The text keys of the research areas, by area 0 to 17.
constexpr const char* research_area_keys[] = {"#INFANTRY_WEAPONS=",
                                              "#HEAVY_TANKS=",
                                              "#JETS=",
                                              "#HEAVY_BOMBERS=",
                                              "#GUN_LAYING_RADAR=",
                                              "#LONG_RANGE_AIRCRAFT=",
                                              "#ADVANCED_SUBS=",
                                              "#ARTILLERY=",
                                              "#ROCKETS=",
                                              "#ANTI_TANK_WEAPONS=",
                                              "#MOTORIZATION=",
                                              "#ANTI_SUBMARINE_WARFARE=",
                                              "#ANTI_AIRCRAFT_RADAR=",
                                              "#AMPHIBIOUS_WARFARE=",
                                              "#INTELLIGENCE=",
                                              "#INFRASTRUCTURE=",
                                              "#PRODUCTION_TECHNOLOGY=",
                                              "#INDUSTRIAL_TECHNOLOGY="};

std::string_view research_area_text_key(int area)
{
    const int count = static_cast<int>(std::size(research_area_keys));
    // The same empty key as in the other look-ups answers an area outside 0 to 17.
    return area >= 0 && area < count ? research_area_keys[area] : "";
}

Array<std::string> research_area_text(const LocalizationText& texts)
{
    Array<std::string> result(0, static_cast<int>(std::size(research_area_keys)) - 1);
    for (int area = 0; area <= result.upper(); ++area) result.put(texts.localized_text(research_area_keys[area]), area);
    return result;
}

Array<std::string> month_text(const LocalizationText& texts)
{
    // Starting at 1 lets a calendar month be used as the index directly, with December at 12.
    return localized_array(texts, 1,
                           {"#JANUARY=", "#FEBRUARY=", "#MARCH=", "#APRIL=", "#MAY=", "#JUNE=", "#JULY=", "#AUGUST=",
                            "#SEPTEMBER=", "#OCTOBER=", "#NOVEMBER=", "#DECEMBER="});
}

Array<std::string> season_text(const LocalizationText& texts)
{
    // Index 0 stands for the whole year, so the four seasons proper are 1 to 4.
    return localized_array(texts, 0, {"#ALL_SEASONS=", "#SPRING=", "#SUMMER=", "#FALL=", "#WINTER="});
}

const Array<std::string>& alignment_names()
{
    // The array is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    static const Array<std::string> names = fixed_array({"Neutral", "Axis", "Allied"});
    return names;
}

const Array<std::string>& direction_names()
{
    // The order is also the bit order that direction_mask_text reads: clockwise from north at 0 to
    // north west at 7.
    static const Array<std::string> names =
        fixed_array({"North", "North East", "East", "South East", "South", "South West", "West", "North West"});
    return names;
}

std::string direction_mask_text(int mask)
{
    std::string text;
    for (int direction = 0; direction < 8; ++direction) {
        // Bit n of the mask stands for direction n. Mask 5 has bits 0 and 2 set and gives "North +
        // East"; mask 0 gives an empty text, and bits above 7 are ignored.
        if ((mask & (1 << direction)) == 0) continue;
        // The separator goes in only once a name is there, so the text neither starts nor ends
        // with a plus sign.
        if (!text.empty()) text += " + ";
        text += direction_names().item(direction);
    }
    return text;
}

} // namespace qvk
