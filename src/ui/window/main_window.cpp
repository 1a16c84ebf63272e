/*
 * Gives the window its shared dialogs and handles the gain of focus and the window's end. A run
 * method fetches its dialog from the holder member through instance() and activates it with this
 * window as the owner, handing the dialog's result back where the caller needs one. On focus, lost
 * surfaces are recovered before timer 5 and the unit flashing start again. On destruction the
 * display mode is given back first, then the drawing resources go, and the base handler runs last.
 */
#include "window/main_window.h"

#include "dialogs/production/new_units_dialog.h"
#include "dialogs/production/production_dialog.h"
#include "dialogs/production/purchase_unit_dialog.h"
#include "dialogs/reports/diplomacy_dialog.h"
#include "dialogs/reports/reports_dialog.h"
#include "dialogs/research/research_dialog.h"
#include "dialogs/setup/choose_side_dialog.h"
#include "dialogs/setup/multiplayer_dialog.h"
#include "dialogs/setup/options_dialog.h"
#include "dialogs/setup/saved_game_dialog.h"
#include "dialogs/setup/select_campaign_dialog.h"
#include "dialogs/setup/settings_dialog.h"
#include "dialogs/setup/text_entry_dialog.h"
#include "dialogs/setup/video_mode_dialog.h"
#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "support/failure.h"

namespace qvk {

MainWindow::MainWindow() = default;
MainWindow::MainWindow(std::string program_folder) : MainDrawWindow(std::move(program_folder)) {}
MainWindow::~MainWindow() = default;

// ---- the window's shared dialogs ----

ChooseSideDialog& MainWindow::choose_side_dialog() { return choose_side_dialog_.instance(); }
SelectCampaignDialog& MainWindow::select_campaign_dialog() { return select_campaign_dialog_.instance(); }
OptionsDialog& MainWindow::options_dialog() { return options_dialog_.instance(); }
SettingsDialog& MainWindow::settings_dialog() { return settings_dialog_.instance(); }
PurchaseUnitDialog& MainWindow::purchase_unit_dialog() { return purchase_unit_dialog_.instance(); }
GameProductionDialog& MainWindow::game_production_dialog() { return game_production_dialog_.instance(); }
NewUnitsDialog& MainWindow::new_units_dialog() { return new_units_dialog_.instance(); }
DiplomacyDialog& MainWindow::diplomacy_dialog() { return diplomacy_dialog_.instance(); }
ReportsDialog& MainWindow::reports_dialog() { return reports_dialog_.instance(); }
VideoModeDialog& MainWindow::video_mode_dialog() { return video_mode_dialog_.instance(); }

MultiplayerChoice::Choice MainWindow::run_multiplayer_dialog()
{
    return multiplayer_dialog_.instance().activate_dialog(*this);
}

std::optional<std::string> MainWindow::run_saved_game_dialog(std::vector<SavedGameEntry> entries)
{
    // The list is moved into the dialog, while the listing is passed by address and stays with the
    // window, so what one opening read is there for the next.
    return saved_game_dialog_.instance().activate_dialog(*this, std::move(entries), &saved_game_listing_);
}

int32_t MainWindow::run_options_dialog() { return options_dialog().activate_dialog(*this); }
void MainWindow::run_settings_dialog() { settings_dialog().activate_dialog(*this); }
bool MainWindow::run_choose_side_dialog()
{
    // With no game the network flag is false instead of a null pointer being read. Any result but
    // went_back counts as a choice made.
    return choose_side_dialog().activate_dialog(*this, game && game->options->network) != ChooseSideDialog::went_back;
}
void MainWindow::run_diplomacy_dialog() { diplomacy_dialog().activate_dialog(*this); }
void MainWindow::run_reports_dialog() { reports_dialog().activate_dialog(*this); }

void MainWindow::on_set_focus()
{
    guarded_window(*this, "on_set_focus", [&] {
        // On the start screens, and after a fatal error, a gain of focus changes nothing.
        if (!initialized || die_error_raised) return;
        // Ticks of timer 5 also try the recovery, so the timer is off while this direct call runs.
        kill_timer(5);
        recover_lost_surfaces();
        // Restarted even when no recovery could run: its ticks retry it.
        set_timer(5, 55);
        // Flashing stays off while a selection, a placing, hidden units or a replay is in
        // progress.
        if (!unit_position_selected && !resource_position_selected && !placing_new_unit && !temporarily_hiding_units &&
            !playing_replay)
            start_unit_flashing();
    });
}

void MainWindow::on_destroy()
{
    // If DirectDraw is absent or another program holds the display, both calls are skipped and the
    // releases below still run. The mode is restored before the level drops to normal, because
    // restoring needs the exclusive level.
    if (dd && dd->test_cooperative_level() == DD_OK) {
        dd->restore_display_mode();
        dd->set_cooperative_level(DDSCL_NORMAL);
    }
    client_buffer_dc.reset();
    client_buffer_bitmap.reset();
    reset_game_window();
    release_main_menu_bitmaps();
    if (tray_icon) tray_icon->remove();
    // The qualified call goes straight to this base, so an on_destroy added to a layer between
    // would be passed over.
    StrategyGameWindow::on_destroy();
}

} // namespace qvk
