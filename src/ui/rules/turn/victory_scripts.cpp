// The window's routine of victory: the rules are the core's (rules/turn/victory_scripts.h); the window keeps
// the text in the victory summary and opens it over the panels with the game-over sound.
#include "rules/turn/victory_scripts.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_victory_scripts()
{
    guarded_window(*this, "handle_victory_scripts", [&] { qvk::handle_victory_scripts(*game, *this); });
}

void GameWindow::turn_victory(const std::string& text, bool shown)
{
    victory_summary_list.extend(text);
    draw_panels_to_screen();
    if (!shown) return;
    if (sound_effects) play_game_over_sound();
    show_splash_victory_summary(0, victory_summary_list);
}

} // namespace qvk
