// The computer's purchasing tests over a drawn map with the Allies to move, played on the core alone: the view
// of the passes writes down their working lines, news and pauses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/unwatched_pass_view.h"
#include "fixtures/rules_game.h"
#include "model/country.h"
#include "model/research.h"
#include "rules/drawn_map.h"
#include "support/options.h"

namespace qvk::testing {

// How many draws the game's random sequence made since `before` (none beyond 500 are looked for).
inline int draws_since(RandomSequence before, const RandomSequence& now)
{
    for (int made = 0; made <= 500; ++made) {
        RandomSequence a = before, b = now;
        bool same = true;
        for (int i = 0; i < 4 && same; ++i) same = a.next_real() == b.next_real();
        if (same) return made;
        before.next_real();
    }
    return -1;
}

// A game over a drawn campaign, the Allies to move and played by the computer, with the texts the passes
// ask for.
struct PurchasingGame {
    explicit PurchasingGame(const std::vector<std::string>& rows = std::vector<std::string>(7, "LLLLLLLLL"))
        : rules(fixtures::game_of(allied_turn(rows))), window(*rules)
    {
        window.texts = {{"#THINKING=", "Thinking"},
                        {"#PURCHASING=", "Purchasing"},
                        {"#PLACEMENT=", "Placement"},
                        {"#CMD_UPGRADE=", "Upgrade"},
                        {"#RESTRENGTHENING=", "Restrengthening"},
                        {"#CORPS=", "Corps"},
                        {"#ARMY=", "Army"},
                        {"#CRUISER=", "Cruiser"},
                        {"#SUB=", "Sub"},
                        {"#CITY=", "City"}};
        // The computer plays the side to move.
        rules->options->ai = true;
        rules->options->axis_ai = false;
    }
    Game& game() { return *rules; }
    Campaign& campaign() { return *rules->campaign; }
    Country& country(int id) { return *campaign().country_array.item(id); }

    std::unique_ptr<Game> rules;
    UnwatchedPassView window;

private:
    static std::shared_ptr<Campaign> allied_turn(const std::vector<std::string>& rows)
    {
        auto campaign = drawn_campaign(rows);
        campaign->axis_turn = false;
        // The places of the small campaign's map mean nothing on the drawn one.
        // No research done yet.
        for (auto& country : campaign->country_array) {
            country->capitals_list.wipe_out();
            country->industrial_centers_list.wipe_out();
            for (auto& level : country->research->level_array) level = 0;
        }
        return campaign;
    }
};

} // namespace qvk::testing
