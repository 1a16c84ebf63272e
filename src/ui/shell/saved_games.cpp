// Saved games from the menus: loading one (command 9) or a multiplayer game (the multiplayer menu), the last
// game again from its autosave (11), and saving the game under a name (28). Every saved game is read through
// the turn's reader, with its limits and checks, whatever folder it lies in.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "model/campaign.h"
#include "model/turn_file.h"
#include "platform/file_system.h"
#include "platform/keys.h"
#include "rules/engine/saved_game_entries.h"
#include "support/options.h"
#include "window/main_window.h"

namespace qvk {

namespace {}

TextOfKey MainWindow::text_of_key() const
{
    return [this](std::string_view key) { return localized_text(std::string(key)); };
}

void MainWindow::load_saved_game(bool multiplayer_only)
{
    // The list opens at once: the files new or changed since the last listing are read while it is shown.
    change_cursot_to_wait();
    std::vector<SavedGameEntry> entries =
        list_saved_game_files(program_folder(), save_folders(text_of_key(), multiplayer_only), saved_game_listing_);
    const std::optional<std::string> chosen = run_saved_game_dialog(std::move(entries));
    change_cursor_to_default();
    invalidate();
    if (chosen) open_saved_game_file(*chosen);
}

void MainWindow::continue_multiplayer_game() { load_saved_game(true); }

void MainWindow::open_saved_game_file(const std::string& path) { open_read_saved_game(path, read_turn_file(path)); }

void MainWindow::open_read_saved_game(const std::string& path, TurnReading read)
{
    if (!read.turn) {
        // A hostile or damaged file: said so, and the main menu as it was.
        show_information_message(localized_text("#SAVED_GAME_TEXT_5="), localized_text("#SAVED_GAME_TEXT_16="),
                                 read.refusal, "");
        invalidate();
        return;
    }
    const Options& options = *read.turn->options;
    if (options.email) {
        // The turn's file names the game it belongs to; the turn this side sends back names it alike.
        email_game_tag = email_game_tag_of_file(file_system::file_name_part(path));
        open_email_turn(read.turn);
        return;
    }
    if (options.network) {
        host_kept_network_game(*read.turn);
        return;
    }
    // At one screen the side to move proves itself before its map shows.
    if (options.hotseat && !side_gives_password(options, read.turn->campaign->axis_turn)) {
        invalidate();
        return;
    }
    // The autosave holds the game as its turn began, before that turn's start was shown; a game saved by
    // name holds it as the player left it.
    open_saved_game(*read.turn, file_system::file_name_part(path) == autosave_file_name(text_of_key()));
}

void MainWindow::continue_last_game()
{
    // The autosave written last, of whichever play mode, whose war goes on: a decided game is over, and is
    // taken up only by its name in the list of saved games.
    const TextOfKey text = text_of_key();
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> autosaves;
    for (const std::string& folder : save_folders(text, false)) {
        const std::string path = program_folder() + folder + "\\" + autosave_file_name(text);
        std::error_code error;
        const auto time = std::filesystem::last_write_time(file_system::native_path(path), error);
        if (!error) autosaves.emplace_back(time, path);
    }
    std::sort(autosaves.begin(), autosaves.end(), std::greater<>());
    for (const auto& [time, path] : autosaves) {
        TurnReading read = read_turn_file(path);
        if (read.turn && read.turn->campaign->game_over) continue;
        open_read_saved_game(path, std::move(read));
        return;
    }
    const char* why = autosaves.empty() ? "#SAVED_GAME_TEXT_18=" : "#SAVED_GAME_TEXT_24=";
    show_information_message(localized_text("#SAVED_GAME_TEXT_1="), "", "", localized_text(why));
    invalidate();
}

void MainWindow::save_game_under_name()
{
    if (email_turn_waiting()) {
        store_email_turn();
        return;
    }
    stop_unit_flashing(true);
    std::string warning, saved;
    for (;;) {
        const std::optional<std::string> typed =
            ask_for_text(localized_text("#SAVED_GAME_TEXT_6="), localized_text("#SAVED_GAME_TEXT_13="), false, warning);
        if (!typed) break;
        const std::optional<std::string> file_name = saved_game_file_name(*typed);
        if (!file_name) {
            warning = localized_text("#SAVED_GAME_TEXT_17=");
            continue;
        }
        const std::string folder = play_mode_folder();
        if (file_system::exists(folder + "\\" + *file_name) &&
            show_question_message(localized_text("#SAVED_GAME_TEXT_6="), "", "",
                                  localized_text("#SAVED_GAME_TEXT_14=")) != DialogResult::yes)
            continue;
        saved = store_saved_game(folder, *file_name) ? file_name->substr(0, file_name->size() - 4) : "";
        break;
    }
    // The screen is painted again now that the dialogs have gone, not later, where the paint would wipe the line
    // that tells the player the game is kept, and under which name.
    update_window();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    if (!saved.empty()) draw_message_text_to_screen(localized_text("#GAME_SAVED_TEXT=") + " " + saved);
    start_unit_flashing();
}

} // namespace qvk
