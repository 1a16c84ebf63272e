// The window's routines of the weather phase: the phase itself is the core's (rules/turn/weather.h).
#include "rules/turn/weather.h"

#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::handle_weather()
{
    guarded_window(*this, "handle_weather", [&] {
        qvk::handle_weather(*game, debug_logging(), [this](std::string_view key) { return window_text(key); });
    });
}

void GameWindow::set_weather_log_header()
{
    guarded_window(*this, "set_weather_log_header", [&] { qvk::set_weather_log_header(*game); });
}

} // namespace qvk
