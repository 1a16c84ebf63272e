// The window of the computer's purchasing tests: it writes down its working lines and pauses besides the
// drawing calls of the animation tests' window, over a drawn map with the Allies to move.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/animation_window.h"
#include "rules/drawn_map.h"

namespace qvk::testing {

class PurchasingWindow : public AnimationWindow {
public:
    std::vector<std::string> working_lines;

    void draw_working_text_to_screen(const std::string& text) override { working_lines.push_back(text); }
};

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

// A window over a drawn campaign, the Allies to move and played by the computer, with the texts the passes
// ask for.
struct PurchasingGame {
    explicit PurchasingGame(const std::vector<std::string>& rows = std::vector<std::string>(7, "LLLLLLLLL"))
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
        window.set_game(fixtures::game_of(campaign));
        // The computer plays the side to move.
        window.game->options->ai = true;
        window.game->options->axis_ai = false;
    }
    Game& game() { return *window.game; }
    Campaign& campaign() { return *window.game->campaign; }
    Country& country(int id) { return *campaign().country_array.item(id); }

    PurchasingWindow window;
};

} // namespace qvk::testing
