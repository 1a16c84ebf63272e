// The window's routines of the convoy raids: the rules are the core's (rules/turn/convoy_scripts.h); the
// window shows the raider summary.
#include "rules/turn/convoy_scripts.h"

#include "dialogs/splash/splash_raider_summary_dialog.h"
#include "support/failure.h"
#include "window/game_window.h"

namespace qvk {

void GameWindow::show_splash_raider_summary(int32_t delay, const LinkedList<std::string>& lines,
                                            const LinkedList<int32_t>& countries)
{
    splash_raider_summary_dialog().activate_dialog(delay, lines, countries);
}

void GameWindow::handle_convoy_scripts()
{
    guarded_window(*this, "handle_convoy_scripts", [&] { qvk::handle_convoy_scripts(*game, *this); });
}

} // namespace qvk
