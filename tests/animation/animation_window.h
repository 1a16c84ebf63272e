// The game window of the animation tests: it writes down its pauses, explosions and splashes besides the
// drawing calls of the recording window, and takes the results of a strike from the test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fixtures/recording_windows.h"
#include "model/campaign.h"
#include "model/map_position.h"
#include "rules/drawn_map.h"

namespace qvk::testing {

class AnimationWindow : public fixtures::RecordingWindow {
public:
    std::vector<int> waits;
    std::vector<std::string> explosions;
    // What a strike does, in place of the rules' resolution; none leaves the strengths as they are.
    std::function<void(const MapPosition& attacker, const MapPosition& defender)> strike;
    int strikes_resolved = 0;

    std::function<void()> during_wait; // looks at the game while the window waits
    void wait_milliseconds(int32_t milliseconds) override
    {
        waits.push_back(milliseconds);
        if (during_wait) during_wait();
    }
    void animate_explosion(const MapPosition& p) override
    {
        explosions.push_back(cell(p));
        AnimationEngine::animate_explosion(p);
    }
    int total_wait() const
    {
        int sum = 0;
        for (int w : waits) sum += w;
        return sum;
    }

protected:
    void combat_strike(const MapPosition& a, const MapPosition& d, const CombatFlags&) override
    {
        ++strikes_resolved;
        if (strike) strike(a, d);
    }
};

// A window over a uniform land map of the given size, with the game set on it.
inline void set_map(AnimationWindow& window, std::shared_ptr<Campaign> campaign)
{
    window.set_game(fixtures::game_of(std::move(campaign)));
}

} // namespace qvk::testing
