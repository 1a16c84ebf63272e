// What a self-played game counts of each side-turn, from the game alone: where the units stood as the
// side-turn began, who was at war, the chits placed, the strikes; then the side-turn's line, the watched
// cities that changed hands, the countries that surrendered, were freed or came to own land, the plans the
// computer started, and as play stops the war's end, the idle units and the minors at war.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/map_position.h"
#include "self_play_summary.h"

namespace qvk {
class Campaign;
class Game;
class LocalizationText;
class PlanEvent;
class Unit;
} // namespace qvk

namespace qvk::autoplay {

class SideTurnCount {
public:
    // The lines go into the summary, numbered on from the settings' opened_after; countries are named in the
    // game's texts.
    SideTurnCount(const SelfPlaySettings& settings, SelfPlaySummary& summary, const LocalizationText& texts);

    // What the next side-turn's line counts from: the game as it stands now.
    void take_stock(const Campaign& campaign);
    // The computer's turn begins: who is at war, and the diplomacy chits of the major powers.
    void computer_turn_begins(const Campaign& campaign);
    // The line of the side-turn just played, counted from the last stock taken.
    SideTurn side_turn_line(const Campaign& campaign);
    // A person ends the side-turn as it opened: false when play stops before (the war decided, the side-turn
    // limit reached, the campaign's last date passed); otherwise its line is the summary's last.
    bool person_side_turn_ended(const Campaign& campaign);
    // A strike between the two tiles, resolved by `resolve`: counted for the side of the striking unit, and
    // as futile when it changed neither the striking unit nor the one struck.
    void strike(const Campaign& campaign, const MapPosition& attacker, const MapPosition& defender,
                const std::function<void()>& resolve);
    // The game of an e-mail turn opened from its file, which holds the units as they stood when the turn was
    // sent (`sent`, of the game before): what was counted of each goes on with its copy in the opened game,
    // so that the side-turn's line counts from the stock taken before the turn was sent.
    void game_reopened(const StandingUnits& sent, const Campaign& opened);

    // What the summary keeps of the game: the war's end once decided; the idle units and the Axis's minors as
    // play stops.
    void note_war_end(const Game& game);
    void note_last_state(const Campaign& campaign);

private:
    const SelfPlaySettings& settings;
    SelfPlaySummary& summary;
    const LocalizationText& texts;
    // Where each unit stood at the end of the side-turn before (a transport's cargo where the transport is).
    StandingUnits last_units;
    std::map<int32_t, bool> last_at_war;
    // At the start of the computer's turn: who was at war, and the diplomacy chits of the major powers.
    std::map<int32_t, bool> at_war_before_turn;
    std::map<int32_t, std::vector<int32_t>> chits_before_turn;
    int32_t strikes = 0;
    std::chrono::steady_clock::time_point side_turn_start;
    // The side-turn each unit last stood elsewhere (or came onto the map), counted from the game's start.
    std::map<const Unit*, int32_t> last_moved;
    // The watched cities found on the map, with the country that controlled each at the end of the side-turn
    // before.
    struct WatchedCity {
        std::string name;
        MapPosition at;
        int32_t controller = -1;
    };
    std::vector<WatchedCity> cities;
    bool first_stock_taken = false;
    void follow_cities(const Campaign& campaign, const std::string& date);
    // Who had surrendered and who owned land at the last line, by country; the campaign's named plans in play
    // (held, so that no address is taken again by a new plan).
    std::map<int32_t, bool> surrendered;
    std::set<int32_t> land_owners;
    std::map<const PlanEvent*, std::shared_ptr<const PlanEvent>> plans_in_play;
    void follow_countries_and_plans(const Campaign& campaign, const std::string& date);
    void note_plans_in_play(const Campaign& campaign);
    std::string country_name(int32_t id) const;
};

} // namespace qvk::autoplay
