// The one command handler: every main menu button, game menu button, key and pop-up item arrives here
// as a command id, 8 to 71. This file holds the commands that act on the game as a whole; the unit
// commands are in unit_commands.cpp.
#include <algorithm>

#include "dialogs/production/new_units_dialog.h"
#include "dialogs/production/purchase_unit_dialog.h"
#include "dialogs/reports/diplomacy_dialog.h"
#include "dialogs/reports/reports_dialog.h"
#include "dialogs/setup/options_dialog.h"
#include "dialogs/setup/settings_dialog.h"
#include "model/campaign.h"
#include "platform/file_system.h"
#include "platform/keys.h"
#include "rules/engine/saved_game_folders.h"
#include "rules/turn/convoy_lists.h"
#include "sound/sound.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/network_messages.h"
#include "support/options.h"
#include "support/vorn_delay.h"
#include "window/input/game_menu_button_ids.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"
#include "window/map_geometry.h"

namespace qvk {

using B = GameMenuButtonIds;
using Command = MenuCommandIds;

namespace {

// Where the last one or two digits of a kept message name the country of its flag.
struct KeptMessage {
    std::string text;
    // Comes from one or two digits, so it lies between 0 and 99.
    int32_t country_id = 0;
};

// Two digits are tried before one, so "Fleet sunk12" gives "Fleet sunk" and 12, while "Fleet
// sunk7" gives "Fleet sunk" and 7. A text that does not end in a digit, the empty one included,
// gives no message.
std::optional<KeptMessage> split_kept_message(const std::string& text)
{
    // Counts from the end, 1 being the last character. The length test comes first, so a short
    // text is not read before its start; the cast is needed because isdigit() is undefined for
    // negative char values.
    auto digit = [&](size_t from_end) {
        return text.size() >= from_end && std::isdigit(static_cast<unsigned char>(text[text.size() - from_end]));
    };
    if (digit(1) && digit(2))
        return KeptMessage{text.substr(0, text.size() - 2), std::stoi(text.substr(text.size() - 2))};
    // Only the last character is a digit here, so subtracting '0' gives its value directly.
    if (digit(1)) return KeptMessage{text.substr(0, text.size() - 1), text.back() - '0'};
    return std::nullopt;
}

} // namespace

// Both flags are needed: while no game is shown, ai_turn alone holds back no command.
bool MainWindow::computer_moving() const { return show_game && ai_turn; }

// Filters in a fixed order: ids outside the range, then commands held back during the computer's
// turn, then the unit commands, and last the switch. The game calls it too, for instance after a
// placement or a purchase, so it can run inside itself, and those calls pass the same filters.
void MainWindow::on_menu_command(int command_id)
{
    guarded_window(*this, "on_menu_command", [&] {
        if (command_id < Command::first || command_id > Command::last) return;
        // While the computer plays, its phases let messages through: nothing the player sends may change
        // the game until the player's turn.
        if (computer_moving() && command_id >= Command::end_turn) return;
        // Ids 33 to 71 leave here, so the switch deals only with 8 to 32.
        if (command_id >= Command::first_unit_command) return run_unit_command(command_id);
        switch (command_id) {
        case Command::new_game: start_new_game(); break;
        case Command::load_game: load_saved_game(false); break;
        case Command::multiplayer: open_multiplayer_menu(); break;
        case Command::continue_last_game: continue_last_game(); break;
        case Command::settings:
            change_cursot_to_wait();
            run_settings_dialog();
            change_cursor_to_default();
            change_cursot_to_wait();
            change_cooperative_level(false);
            change_cursor_to_default();
            break;
        case Command::credits: // the credits, which end the program
            start_credits();
            break;
        case Command::hand_over_hotseat_turn: hand_over_hotseat_turn(); break;
        case Command::end_turn: end_turn_after_question(); break;
        case Command::purchase:
        case Command::research:
        case Command::diplomacy:
        // These four share their drawing before and after the dialog; run_game_menu_dialog() picks
        // the dialog by the same id.
        case Command::reports: run_game_menu_dialog(command_id); break;
        case Command::new_units: offer_new_units(); break;
        case Command::map_and_messages: show_map_and_missed_messages(); break;
        case Command::second_page: // the game menu's second page, and back to the first
        case Command::first_page: {
            // The offset is the page counted from 0: command 22 gives 1 and command 32 gives 0. It
            // must be set before the tool tips and buttons are renewed, which follow the page.
            const int32_t page = command_id == Command::second_page ? 1 : 0;
            game_menu_buttons_offset = last_game_menu_buttons_offset = page;
            update_game_menu_tool_tips();
            draw_all_game_menu_buttons_to_screen();
            draw_message_text_to_screen(localized_text(page == 1 ? "#GAME_MENU_TEXT_8a=" : "#GAME_MENU_TEXT_8="));
            break;
        }
        case Command::grid:
            toggle_grid();
            draw_message_text_to_screen(localized_text("#GAME_MENU_TEXT_1a="));
            break;
        case Command::hide_or_show_units:
            hide_show_units();
            draw_message_text_to_screen(localized_text("#GAME_MENU_TEXT_2a="));
            break;
        case Command::next_unit:
            select_next_active_unit();
            draw_message_text_to_screen(localized_text("#GAME_MENU_TEXT_3a="));
            break;
        case Command::chat: start_chat_entry(); break;
        case Command::options: change_options(); break;
        case Command::save: save_game_under_name(); break;
        case Command::quit: // quit the game after a question
            quit_game();
            break;
        case Command::return_to_main_menu: return_to_main_menu(false); break;
        case Command::return_to_main_menu_after_saved_turn: return_to_main_menu(true); break;
        default: break;
        }
    });
}

// Any answer but yes puts the screen back and leaves the turn running. On yes, buttons, flashing
// and sounds are brought to rest before handle_end_turn(), after which the game object may be
// gone.
void MainWindow::end_turn_after_question()
{
    const bool network = game->options->network;
    const int32_t answer =
        show_question_message(localized_text("#DONE_TEXT_1="), "", "", localized_text("#DONE_TEXT_2="));
    if (answer != DialogResult::yes) {
        draw_client_buffer_to_screen();
        draw_all_game_menu_buttons_to_screen();
        // Flashing was not stopped for the question, but the redraw calls for a fresh start,
        // except while a network game plays its replay.
        if (!(network && playing_replay)) start_unit_flashing();
        return;
    }
    // -1 stands for no button, so neither a pressed nor a highlighted one carries over into the
    // next turn.
    last_button_down = -1;
    last_button_highlighted = -1;
    stop_unit_flashing(true);
    if (sound_effects && sound) sound->stop_all_sounds();
    wait_milliseconds(250);
    change_cursot_to_wait();
    // Only a network game drops its clock here, and it does so before the turn is handed over.
    if (network && master_clock) master_clock.reset();
    handle_end_turn();
    // The game is tested first because ending the turn may have closed it. In a network game the
    // wait cursor stays while a replay runs or the network has not started; the options are read
    // afresh instead of using the value from before the question.
    if (game && !(game->options->network && (playing_replay || !network_started))) change_cursor_to_default();
}

// Expects one of the four dialog commands; anything other than purchase, research or diplomacy
// opens the reports.
void MainWindow::run_game_menu_dialog(int command_id)
{
    change_cursot_to_wait();
    stop_unit_flashing(true);
    switch (command_id) {
    case Command::purchase: run_purchase_unit_dialog(); break;
    case Command::research: run_research_dialog(); break;
    case Command::diplomacy: run_diplomacy_dialog(); break;
    default: run_reports_dialog(); break;
    }
    change_cursor_to_default();
    change_cursot_to_wait();
    // The points text goes into the buffer before the buffer is copied to the screen, so a sum
    // changed in the dialog shows at once.
    draw_mpp_text_to_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
    change_cursor_to_default();
    // After a purchase the new units can be offered straight away. The call goes through the
    // command handler and thus through its test for the computer's turn.
    if (command_id == Command::purchase && new_units_dialog_popup) on_menu_command(Command::new_units);
}

// Reached from the button, after a purchase and after each placement. It ends in one of three
// states: no units and the button disabled, the dialog left without a choice, or placing_new_unit
// set and the map waiting for a press.
void MainWindow::offer_new_units()
{
    if (!game->new_units_available()) {
        game_menu_buttons_state_array[B::new_units] = B::disabled;
        draw_all_game_menu_buttons_to_screen();
        start_unit_flashing();
        return;
    }
    wait_milliseconds(250);
    // 0 is the usable state of a button, as in change_options(), where a button gets either 0 or
    // disabled.
    game_menu_buttons_state_array[B::new_units] = 0;
    draw_all_game_menu_buttons_to_screen();
    change_cursot_to_wait();
    stop_unit_flashing(true);
    const std::shared_ptr<Unit> unit = run_new_units_dialog();
    change_cursor_to_default();
    // No unit chosen: selection and screen are put back, and placing_new_unit is not set, so the
    // next press on the map is an ordinary one.
    if (!unit) {
        reset_lists_and_flags();
        draw_client_buffer_to_screen();
        draw_all_game_menu_buttons_to_screen();
        start_unit_flashing();
        return;
    }
    // A unit is to be placed: the tiles it may go to light up, and the next press places it.
    placing_new_unit = true;
    // place_new_unit() accepts only tiles on this list, so it has to be filled before the player
    // can press.
    unit_purchase_placement_list = calculate_unit_purchase_placement_list(*unit);
    // The player is asked to choose a lit tile: with none in view, the view goes to the first of them.
    const MapView view = map_view();
    // Asked before the view moves, since the answer also decides below how much of the buffer is
    // drawn again.
    const bool one_in_view = std::any_of(unit_purchase_placement_list.begin(), unit_purchase_placement_list.end(),
                                         [&](const auto& p) { return on_view(view, p->x, p->y); });
    // The list is tested for being empty because first() needs an entry. With no tile at all the
    // view stays where it is.
    if (!one_in_view && !unit_purchase_placement_list.is_empty())
        center_map_on_map_position(*unit_purchase_placement_list.first(), false);
    draw_map_layers_on_map_surface();
    if (one_in_view)
        draw_map_to_buffer_dc();
    else
        draw_reset_buffer_dc(); // the mini map's box too
    draw_client_buffer_to_screen();
    draw_message_text_to_screen(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
    // The menu buttons are blanked while a tile is awaited. Flashing stays off as well;
    // place_new_unit() starts it again once the unit stands.
    draw_blank_game_menu_buttons_to_screen();
}

// The map dialog comes first, then the lists behind the map are renewed, and only then are the
// missed messages shown, so that they appear over an up-to-date map.
void MainWindow::show_map_and_missed_messages()
{
    change_cursot_to_wait();
    stop_unit_flashing(true);
    const std::optional<MapPosition> centre = run_map_dialog();
    change_cursor_to_default();
    change_cursot_to_wait();
    verify_mirror_status_of_unit_map();
    // Without a position from the dialog the view stays as it was, and only the buffer is copied
    // back to the screen.
    if (centre) {
        center_map_on_map_position(*centre, false);
        draw_map_layers_on_map_surface();
        draw_reset_buffer_dc();
    }
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    center_map_on_map_position(view_centre(map_view()), true);
    // The convoy lists and the naval connections are worked out before the layers are drawn again
    // below.
    qvk::rebuild_convoy_event_lists(*game, false);
    game->calculate_naval_connection_map(true);
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    wait_milliseconds(250);
    // A message with a country number is shown for 3000 ms. One without a number shows nothing,
    // yet the redraw and the pause of 500 ms still take place.
    for (const std::string& text : missed_splash_list) {
        if (const std::optional<KeptMessage> message = split_kept_message(text))
            show_splash_message(3000, message->text, message->country_id);
        draw_map_to_screen();
        wait_milliseconds(500);
    }
    // Emptied only after the loop, which walks the list by reference; this also keeps the messages
    // from being shown again next time.
    missed_splash_list.wipe_out();
    start_unit_flashing();
    change_cursor_to_default();
}

// Compares the settings before and after the dialog and redoes only the work that a change calls
// for: the fog for the fog option, action points for the weather, unit surfaces for the style of
// the units.
void MainWindow::change_options()
{
    change_cursot_to_wait();
    stop_unit_flashing(true);
    Options& options = *game->options;
    const Campaign& campaign = *game->campaign;
    // Copies, because options refers to the live settings and would show the new values after the
    // dialog.
    const bool old_three_d_units = three_d_units, old_fog_of_war = options.fog_of_war, old_weather = options.weather;
    const int32_t result = run_options_dialog();
    change_cursor_to_default();
    change_cursot_to_wait();
    take_display_settings();
    // The game options are taken over only if this game allows changes; the display settings above
    // are taken in either case.
    if (options.allow_changes) take_game_option_settings();
    game_menu_buttons_state_array[B::research] = options.research ? 0 : B::disabled;
    game_menu_buttons_state_array[B::diplomacy] = options.diplomacy ? 0 : B::disabled;
    if (old_three_d_units != three_d_units || old_fog_of_war != options.fog_of_war) {
        // The mirror status is checked after either change, but the fog is worked out again only
        // if the fog option itself changed. It comes first, so the check sees the new fog.
        if (old_fog_of_war != options.fog_of_war) game->calculate_fog_of_war(true);
        verify_mirror_status_of_unit_map();
    }
    if (old_weather != options.weather) {
        // Only the side whose turn it is has its action points adjusted.
        if (campaign.axis_turn)
            game->calculate_axis_action_points_after_weather_flag_change();
        else
            game->calculate_allied_action_points_after_weather_flag_change();
    }
    // On this result the buffer is redrawn along with the mini map and the scroll box, but the
    // unit surfaces are not set up again here, even if the unit style changed.
    if (result == 2) {
        change_cooperative_level(false);
        draw_reset_buffer_dc();
        draw_client_buffer_to_screen();
        draw_all_game_menu_buttons_to_screen();
        draw_mini_map_to_screen();
        draw_scroll_box_to_screen(map_offset_x, map_offset_y);
    } else {
        if (old_three_d_units != three_d_units) {
            // The surfaces must be ready before the map layers are drawn, or the layers would
            // still show units in the old style.
            initialize_unit_surface();
            initialize_unit_silhouettes_surface();
            initialize_three_d_flag_surface();
        }
        draw_reset_buffer_dc();
        draw_map_layers_on_map_surface();
        draw_map_to_buffer_dc();
        draw_client_buffer_to_screen();
        draw_all_game_menu_buttons_to_screen();
    }
    start_unit_flashing();
    change_cursor_to_default();
}

// Whatever the answer, the screen is restored from the buffer first. Any answer but yes then
// brings back the menu buttons and the flashing, and the game goes on.
void MainWindow::quit_game()
{
    const int32_t answer =
        show_question_message(localized_text("#QUIT_TEXT_1="), "", "", localized_text("#QUIT_TEXT_2="));
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    if (answer != DialogResult::yes) {
        draw_client_buffer_to_screen();
        draw_all_game_menu_buttons_to_screen();
        start_unit_flashing();
        return;
    }
    // The other side of a network game learns that this player has left.
    if (game && game->options->network) {
        // Has to be sent before return_to_main_menu(), which closes the connection.
        send_network_message(TextMessage(terminate_text(profile_name)), soft_grey_font_color, false);
        draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_16="), soft_grey_font_color);
    }
    return_to_main_menu(false);
}

// Takes the window from the game back to the main menu. The order matters: what is needed from the
// game is read first, then the connection is closed, then the game is dropped, and only then is
// the menu set up.
void MainWindow::return_to_main_menu(bool after_saved_turn)
{
    change_cursot_to_wait();
    // Where the turn just saved lies, from the program folder, for the person who sends it: written as the
    // system writes paths.
    const std::string saved_turn =
        after_saved_turn && game
            ? file_system::native_path(save_folder_of_play_mode(*game->options, text_of_key()).value_or("") + "\\" +
                                       email_turn_file_name(*game->campaign, email_game_tag, text_of_key()))
                  .string()
            : std::string();
    // Skipped after a saved turn. end_turn_after_question() takes the same steps itself before it
    // calls handle_end_turn().
    if (!after_saved_turn) {
        stop_unit_flashing(true);
        if (sound_effects && sound) sound->stop_all_sounds();
        last_button_down = -1;
        last_button_highlighted = -1;
    }
    initialized = false;
    // From here on computer_moving() is false, even if ai_turn is still set.
    show_game = false;
    show_main_screen = true;
    close_network_connection();
    reset_game_window();
    support_file_path();
    // The game is gone after this call. The path of the saved turn is made from its options and
    // campaign, so it had to be put together above.
    set_game(nullptr);
    initialize_main_menu_resources(false);
    if (after_saved_turn)
        show_information_message(localized_text("#SAVED_GAME_TEXT_21="), localized_text("#SAVED_GAME_TEXT_22="),
                                 localized_text("#SAVED_GAME_TEXT_23="), saved_turn);
    change_cursor_to_default();
}

} // namespace qvk
