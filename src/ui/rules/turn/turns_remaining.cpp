// The countdown notice: when a campaign counts down, the side to move learns how many turns are left.
#include "model/campaign.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_turns_remaining()
{
    guarded_window(*this, "handle_turns_remaining", [&] {
        const Campaign& campaign = *game->campaign;
        if (!campaign.show_countdown || game->turns_remaining() > campaign.countdown_start) return;
        splash_summary_dialog_popup = true;
        draw_panels_over_black_map_to_screen();
        const std::string first = window_text(campaign.axis_turn ? "#SAVED_GAME_TEXT_7=" : "#SAVED_GAME_TEXT_8=");
        const std::string second = std::to_string(game->turns_remaining()) + " " + window_text("#ADVANCED_TEXT_10=");
        show_splash_turn_summary(5000, first, second);
        splash_summary_dialog_popup = false;
        dialog_popped_up = false;
    });
}

} // namespace qvk
