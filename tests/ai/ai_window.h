// The game window of the computer player's tests: the animation tests' window, which also writes down every
// working line it was asked to draw, over a campaign whose side to move plays by the computer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_window.h"
#include "model/campaign.h"

namespace qvk::testing {

class AiWindow : public AnimationWindow {
public:
    std::vector<std::string> working_lines;
    // The steps of the computer's turn, in the order they began, with the working texts among them.
    std::vector<std::string> turn_steps;

    void draw_working_text_to_screen(const std::string& text) override
    {
        working_lines.push_back(text);
        calls.push_back("working " + text);
        turn_steps.push_back("text " + text);
    }
    void on_computer_turn_step(std::string_view routine) override { turn_steps.emplace_back(routine); }
    // The real computer's turn (the recording window only counts them).
    void animate_and_handle_artificial_intelligence() override
    {
        GameWindow::animate_and_handle_artificial_intelligence();
    }
};

// The window plays the computer's side of the campaign: its moves are recorded and played at once, quickly.
inline void computer_plays(AiWindow& window, std::shared_ptr<Campaign> campaign)
{
    set_map(window, std::move(campaign));
    window.game->options->ai = true;
    window.game->options->axis_ai = window.game->campaign->axis_turn;
    window.ai_turn = window.playing_replay = window.debug_animation = true;
}

} // namespace qvk::testing
