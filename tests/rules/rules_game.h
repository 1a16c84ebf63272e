// A rules object on a campaign built in code, made at a fixed time of day so that its random draws repeat.
#pragma once

#include <memory>
#include <string>

#include "fixtures/small_campaign.h"
#include "platform/clock.h"
#include "rules/game.h"

namespace qvk::testing {

inline std::unique_ptr<Game> rules_game(std::shared_ptr<Campaign> campaign, const std::string& execution_path = "",
                                        int hour = 12, int minute = 0, int second = 0)
{
    clock::LocalTime time;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    clock::ScopedTestClock test_clock(1000, time);
    return Game::load_sprite_data_files(std::move(campaign), std::make_shared<Options>(), execution_path);
}

inline std::unique_ptr<Game> rules_game() { return rules_game(fixtures::small_campaign()); }

} // namespace qvk::testing
