/*
 * Opens the top-level window and pairs its resources: the client DC and timer 1, obtained once the
 * window is created, are given up in on_destroy.
 */
#include "window/strategy_game_window.h"

#include "support/failure.h"

namespace qvk {

void StrategyGameWindow::strategy_game_window_make(const std::string& title)
{
    guarded_window(*this, "strategy_game_window_make", [&] {
        create(title);
        client_dc = get_dc();
        last_map_position = MapPosition(0, 0);
        set_timer(1, 100);
    });
}

void StrategyGameWindow::set_full_screen_mode(bool value)
{
    full_screen = value;
    // Before the window exists only the flag is kept.
    if (exists()) set_full_screen(value);
}

void StrategyGameWindow::on_show()
{
    guarded_window(*this, "on_show", [&] { invalidate(); });
}

void StrategyGameWindow::on_destroy()
{
    guarded_window(*this, "on_destroy", [&] {
        kill_timer(1);
        client_dc.reset();
    });
}

} // namespace qvk
