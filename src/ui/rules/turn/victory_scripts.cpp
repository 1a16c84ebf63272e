// Victory: the rules decide the war at the end of a turn (a victory event fires, or the campaign's time runs
// out in a stalemate); the window tells it: the text goes into the victory summary, and outside a network
// game the summary opens over the panels with the game-over sound.
#include "model/campaign.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_victory_scripts()
{
    guarded_window(*this, "handle_victory_scripts", [&] {
        const WarEnd end = game->decide_war();
        if (!end.decided()) return;
        const std::string text = end.outcome == WarEnd::Outcome::stalemate ? window_text("#STALEMATE=") : end.popup;
        // A victory without a text ends the game silently.
        if (text.empty()) return;
        victory_summary_list.extend(text);
        draw_panels_to_screen();
        if (game->options->network) return; // the other side is told with the turn it receives
        if (sound_effects) play_game_over_sound();
        show_splash_victory_summary(0, victory_summary_list);
    });
}

} // namespace qvk
