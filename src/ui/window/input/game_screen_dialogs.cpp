// The dialogs opened over the game screen: research from the game menu, and reinforce, upgrade, fortify and
// rename from the unit pop-up. The commands (menu_commands.cpp, unit_commands.cpp) redraw the screen around
// them.
#include "dialogs/research/research_dialog.h"
#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "window/main_window.h"

namespace qvk {

void MainWindow::run_research_dialog() { game_screen_dialogs_.research_dialog.instance().run_dialog(*this); }

void MainWindow::run_reinforce_unit_dialog(bool elite)
{
    game_screen_dialogs_.reinforce_unit_dialog.instance().activate_dialog(*this, elite);
}

void MainWindow::run_upgrade_dialog(const std::shared_ptr<Stored>& unit_or_resource)
{
    if (unit_or_resource) game_screen_dialogs_.upgrade_dialog.instance().activate_dialog(*this, unit_or_resource);
}

void MainWindow::run_rename_dialog() { game_screen_dialogs_.rename_dialog.instance().run_dialog(*this); }

std::optional<int32_t> MainWindow::run_fortify_dialog()
{
    FortifyDialog& dialog = game_screen_dialogs_.fortify_dialog.instance();
    if (dialog.run_dialog(*this) != 1) return std::nullopt;
    return dialog.fortification_edge_id();
}

} // namespace qvk
