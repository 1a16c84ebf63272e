// The weather phase: every weather zone draws a new ground, sky and sea state from the chances of its season,
// with transition periods around the season changes; then frost and mud spread between neighbouring zones.
#include "rules/turn/weather.h"

#include <array>

#include "model/campaign.h"
#include "model/weather.h"
#include "rules/game.h"
#include "rules/turn/debug_logs.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "support/weather_states.h"

namespace qvk {

namespace {

using Chances = std::array<int32_t, 4>;

// The chances of the season, read from index 0 up.
Chances season_chances(const Array<Array<int>>& seasonal, int32_t season, int32_t count)
{
    Chances chances{};
    const Array<int>& values = seasonal.item(season);
    for (int32_t i = 0; i < count; ++i) chances[size_t(i)] = values.item(i);
    return chances;
}

bool any_chance(const Array<int>& values)
{
    for (int value : values)
        if (value != 0) return true;
    return false;
}

// The transition period that replaces the season's chances on the date, 0 for none: May and the start of
// June, the end of September and the start of October, the start of December and the start of March.
int32_t transition_period(const Array<Array<int>>& seasonal, const Date& date)
{
    const int32_t month = date.month();
    const int32_t day = date.day();
    if (month == 5 || (month == 6 && day <= 20 && any_chance(seasonal.item(5)))) return 5;
    if ((month == 9 && day >= 21) || (month == 10 && day <= 20 && any_chance(seasonal.item(6)))) return 6;
    if (month == 12 && day <= 20 && any_chance(seasonal.item(7))) return 7;
    if (month == 3 && day <= 20 && any_chance(seasonal.item(8))) return 8;
    return 0;
}

// The chances of the draw: the clear (calm) chance always of the season, the others of the transition period
// when one applies.
Chances period_chances(const Array<Array<int>>& seasonal, int32_t season, const Date& date, int32_t count)
{
    Chances chances = season_chances(seasonal, season, count);
    if (const int32_t period = transition_period(seasonal, date)) {
        const Chances transition = season_chances(seasonal, period, count);
        for (int32_t i = 1; i < count; ++i) chances[size_t(i)] = transition[size_t(i)];
    }
    return chances;
}

} // namespace

void handle_weather(Game& game, bool logging, const TextOfKey& texts)
{
    guarded_engine("handle_weather", [&] {
        Campaign& campaign = *game.campaign;
        std::string log;
        auto write = [&](const std::string& text) {
            if (logging) log += text;
        };
        if (logging) {
            set_weather_log_header(game);
            static constexpr const char* season_keys[] = {
                "#ALL_SEASONS=", "#SPRING=", "#SUMMER=", "#FALL=", "#WINTER="};
            const int32_t number = season_index(campaign.season);
            const bool known_season = number >= 0 && number <= 4;
            write("\n" + debug_log_date(game) + " " + (known_season ? texts(season_keys[number]) : std::string()) +
                  "\n");
        }
        const int32_t season = season_index(campaign.season);
        const Date& date = campaign.date;
        const bool first_turn = campaign.date == campaign.start_date;
        auto& zones = campaign.weather_zone_list;
        auto n = [](int32_t value) { return std::to_string(value); };

        write("LAND (PRIMARY)\n");
        for (int32_t position = 1; position <= zones.count(); ++position) {
            Weather& zone = *zones.i_th(position);
            const int32_t roll = game.random_integer(1, 100);
            const Chances chances = period_chances(zone.primary_seasonal_array, season, date, 3);
            int32_t mud_chance = chances[1], frozen_chance = chances[2];
            // The first turn opens on clear ground when that is the likeliest.
            if (first_turn && chances[0] >= mud_chance && chances[0] >= frozen_chance) mud_chance = frozen_chance = 0;
            write("Zone= " + n(position) + " Clear=" + n(100 - mud_chance - frozen_chance) + " Mud=" + n(mud_chance) +
                  " Frozen=" + n(frozen_chance) + " Random(%):  " + n(roll));
            if (roll <= mud_chance && mud_chance != 0) {
                zone.primary = GroundState::mud;
                write(" MUD\n");
            } else if (roll > mud_chance && roll <= mud_chance + frozen_chance && frozen_chance != 0) {
                zone.primary = GroundState::frozen;
                write(" FROZEN\n");
            } else if (zone.primary == GroundState::frozen && mud_chance != 0) {
                zone.primary = GroundState::mud; // frozen ground thaws through mud
                write(" MUD\n");
            } else {
                zone.primary = GroundState::clear;
                write(" CLEAR\n");
            }
        }

        write("LAND (SEONDARY)\n");
        for (int32_t position = 1; position <= zones.count(); ++position) {
            Weather& zone = *zones.i_th(position);
            const int32_t roll = game.random_integer(1, 100);
            const Chances chances = period_chances(zone.secondary_seasonal_array, season, date, 4);
            int32_t rain = chances[1], snow = chances[2], sand = chances[3];
            if (first_turn && chances[0] >= rain && chances[0] >= snow && chances[0] > sand) rain = snow = sand = 0;
            write("Zone= " + n(position) + " Clear=" + n(100 - rain - snow - sand) + " Rain/Fog=" + n(rain) +
                  " Snow=" + n(snow) + " Sandstorms=" + n(sand) + " Random(%):  " + n(roll));
            // Snow and sandstorms both take the band just above rain.
            if (roll <= rain && rain != 0 && (zone.primary == GroundState::clear || zone.primary == GroundState::mud)) {
                zone.secondary = Sky::rain_fog;
                write(" RAIN/FOG\n");
            } else if (roll > rain && roll <= rain + snow && snow != 0 &&
                       (zone.primary == GroundState::mud || zone.primary == GroundState::frozen)) {
                zone.secondary = Sky::snow;
                write(" SNOW\n");
            } else if (roll > rain && roll <= rain + sand && sand != 0 && zone.zone == Climate::desert) {
                zone.secondary = Sky::sandstorms;
                write(" SANDSTORMS\n");
            } else {
                zone.secondary = Sky::clear;
                write(" CLEAR\n");
            }
        }

        write("SEA\n");
        for (int32_t position = 1; position <= zones.count(); ++position) {
            Weather& zone = *zones.i_th(position);
            const int32_t roll = game.random_integer(1, 100);
            const Chances chances = period_chances(zone.sea_seasonal_array, season, date, 3);
            const Chances own_season = season_chances(zone.sea_seasonal_array, season, 3);
            const int32_t storm_chance = chances[1], ice_chance = chances[2];
            write("Zone= " + n(position) + " Calm=" + n(100 - storm_chance - ice_chance) +
                  " Storms=" + n(storm_chance) + " Ice=" + n(ice_chance) + " Random(%):  " + n(roll));
            // A transition period only brings storms or ice to a zone whose own season has them.
            if (roll <= storm_chance && own_season[1] != 0) {
                zone.sea = SeaState::storms;
                write(" STORMS\n");
            } else if (roll > storm_chance && roll <= storm_chance + ice_chance && own_season[2] != 0) {
                zone.sea = SeaState::ice;
                write(" ICE\n");
            } else {
                zone.sea = SeaState::calm;
                write(" CALM\n");
            }
        }
        write("\n");

        // Frost spreads to neighbours that freeze more easily, and brings mud to clear ones; mud between a
        // clear and a desert neighbour dries. Changes are seen at once by the rest of the passes.
        if (zones.count() > 1) {
            auto ground = [&](int32_t position) {
                return season_chances(zones.i_th(position)->primary_seasonal_array, season, 3);
            };
            auto each_frozen_zone = [&](auto&& neighbour_rule) {
                for (int32_t i = 1; i <= zones.count(); ++i) {
                    if (zones.i_th(i)->primary != GroundState::frozen) continue;
                    for (int32_t j : zones.i_th(i)->adjacent_zone_list) neighbour_rule(i, *zones.i_th(j), j);
                }
            };
            auto freeze_if = [&](GroundState state) {
                return [&, state](int32_t i, Weather& neighbour, int32_t j) {
                    if (neighbour.primary == state && ground(j)[2] > 0 && ground(j)[2] > ground(i)[2])
                        neighbour.primary = GroundState::frozen;
                };
            };
            each_frozen_zone(freeze_if(GroundState::mud));
            each_frozen_zone(freeze_if(GroundState::clear));
            each_frozen_zone([&](int32_t, Weather& neighbour, int32_t j) {
                if (neighbour.primary == GroundState::clear && ground(j)[1] > 0) neighbour.primary = GroundState::mud;
            });
            for (int32_t i = 1; i <= zones.count(); ++i) {
                Weather& zone = *zones.i_th(i);
                const auto& neighbours = zone.adjacent_zone_list;
                if (zone.primary != GroundState::mud || ground(i)[0] <= 0 || neighbours.count() <= 1) continue;
                for (int32_t j = 1; j + 1 <= neighbours.count(); ++j) {
                    const Weather& one = *zones.i_th(neighbours.i_th(j));
                    const Weather& next = *zones.i_th(neighbours.i_th(j + 1));
                    if ((one.primary == GroundState::clear && next.zone == Climate::desert) ||
                        (one.zone == Climate::desert && next.primary == GroundState::clear))
                        zone.primary = GroundState::clear;
                }
            }
        }
        if (logging) append_debug_log(game, "weather.log", log);
    });
}

void set_weather_log_header(const Game& game)
{
    guarded_engine("set_weather_log_header", [&] {
        std::string header = "WEATHER ZONES\n=============\n";
        int32_t position = 0;
        for (const auto& zone : game.campaign->weather_zone_list)
            header += std::to_string(++position) + " = " + zone->name + "\n";
        write_debug_log_header(game, "weather.log", header + "\n");
    });
}

} // namespace qvk
