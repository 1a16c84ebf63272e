// The game window of the computer's pass tests: the animation tests' window, which takes the results of a
// strike from the test, and which also writes down its working lines.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "animation/animation_window.h"

namespace qvk::testing {

class PassWindow : public AnimationWindow {
public:
    std::vector<std::string> lines;

    PassWindow()
    {
        texts = {{"#THINKING=", "Thinking"},
                 {"#COMBAT=", "Combat "},
                 {"#CORPS=", "Corps"},
                 {"#ARTILLERY=", "Artillery"},
                 {"#ROCKETS=", "Rockets"},
                 {"#AIR_FLEET=", "Air Fleet"},
                 {"#TACTICAL_BOMBERS=", "Tactical Bombers"},
                 {"#STRATEGIC_BOMBERS=", "Strategic Bombers"}};
    }
    void draw_working_text_to_screen(const std::string& text) override { lines.push_back(text); }

    // Every strike costs the defender `loss` points and the attacker `own_loss`, down to 0 at most.
    void strikes_cost(int loss, int own_loss = 0)
    {
        strike = [this, loss, own_loss](const MapPosition& a, const MapPosition& d) {
            Campaign& c = *game->campaign;
            auto lose = [](int& strength, int points) { strength = std::max(0, strength - points); };
            lose(c.unit_map.item(a.x, a.y)->strength, own_loss);
            if (auto u = c.unit_map.item(d.x, d.y))
                lose(u->strength, loss);
            else if (auto r = c.resource_map.item(d.x, d.y))
                lose(r->strength, loss);
        };
    }
    int lines_starting(const std::string& start) const
    {
        int n = 0;
        for (const std::string& line : lines) n += line.rfind(start, 0) == 0;
        return n;
    }
};

} // namespace qvk::testing
