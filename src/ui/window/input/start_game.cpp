// Starting a new game from the main menu: the campaign, the side and the options are chosen, the rules object
// and the game screen are made, the first turn's state is worked out, and the first turn opens for the player
// or the computer.
#include "dialogs/setup/choose_side_dialog.h"
#include "dialogs/setup/options_dialog.h"
#include "dialogs/setup/select_campaign_dialog.h"
#include "model/campaign.h"
#include "rules/engine/side_passwords.h"
#include "rules/turn/game_start.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "support/text_directory_file_support.h"
#include "support/vorn_delay.h"
#include "window/input/game_menu_button_ids.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk {

using B = GameMenuButtonIds;

namespace {

bool setting_is_one(const MainWindow& window, const char* key)
{
    return static_cast<int32_t>(window.setting_value(key)) == 1;
}

// The game menu buttons that no game starts with: the unused network buttons and the blank positions of
// the mode pages. Saving (button 14, and Ctrl+S) is open in every game from its first turn.
constexpr int32_t buttons_off_at_start[] = {12, 18, 20, 21, 22, 23, 24, 25, 26, 28, 29,
                                            30, 31, 32, 33, 35, 36, 37, 38, 39, 40};

} // namespace

MainWindow::CampaignChoice MainWindow::select_campaign()
{
    SelectCampaignDialog& dialog = select_campaign_dialog();
    CampaignChoice choice;
    choice.result_id = dialog.activate_dialog(*this);
    if (choice.result_id == SelectCampaignDialog::chosen) {
        choice.campaign = dialog.campaign;
        choice.last_path = dialog.last_path;
    }
    return choice;
}

void MainWindow::take_game_option_settings() { qvk::take_game_option_settings(*game->options, *game->campaign, *this); }

void MainWindow::clear_selection_lists()
{
    last_unit_position_selected = MapPosition(0, 0);
    unit_movement_list.wipe_out();
    unit_controlled_movement_list.wipe_out();
    unit_unload_list.wipe_out();
    unit_operate_list.wipe_out();
    unit_flash_timer = VornTimer{};
    unit_flash_timer.set_delay(500);
    reset_lists_and_flags();
}

void MainWindow::set_game_menu_buttons_at_start()
{
    game_menu_buttons_state_array.fill(0);
    if (!game->campaign->purchases) game_menu_buttons_state_array[B::purchase] = B::disabled;
    if (!game->new_units_available()) game_menu_buttons_state_array[B::new_units] = B::disabled;
    if (!game->options->research) game_menu_buttons_state_array[B::research] = B::disabled;
    if (!game->options->diplomacy) game_menu_buttons_state_array[B::diplomacy] = B::disabled;
    for (int32_t n : buttons_off_at_start) game_menu_buttons_state_array[n] = B::disabled;
    update_game_menu_tool_tips();
}

void MainWindow::give_up_new_game()
{
    // Nothing of the game was shown yet: the main menu comes back with its own pictures, as before the
    // campaign was chosen.
    set_game(nullptr);
    support_file_path();
    initialize_main_menu_resources(false);
    invalidate();
    update_window();
    change_cursor_to_default();
}

void MainWindow::start_new_game(PlayMode mode)
{
    // 1-2. The campaign; nothing changes when none is chosen.
    draw_main_screen_text_to_screen("");
    draw_small_message_popup_to_screen(localized_text("#LOADING="), false);
    change_cursot_to_wait();
    CampaignChoice choice = select_campaign();
    if (choice.result_id != 1 || !choice.campaign) {
        change_cursor_to_default();
        return;
    }
    // 3. The campaign may bring its own pictures of the menu.
    initialize_main_menu_buttons_dc();
    initialize_main_screen_bitmap();
    initialize_small_popup_message_bitmap();
    invalidate();
    update_window();

    // 4-9. The options and the rules object; the campaign's variables and its one list of plans.
    auto options = std::make_shared<Options>();
    options->set_ai(mode == PlayMode::computer);
    options->hotseat = mode == PlayMode::hotseat;
    options->email = mode == PlayMode::email;
    options->network = mode == PlayMode::network;
    original_campaign = nullptr;
    set_game(new_game_of_campaign(choice.campaign, options, program_folder(), debug_ai));
    Campaign& campaign = *game->campaign;

    // 10-14. The side, the options and the display settings. A campaign with its `t` switch gives the player
    // the side that moves first, without fog of war. Once the sides are known, the scripted events meant for
    // another way of playing the sides go (all stay while the computer plays both sides for debugging).
    if (campaign.t) {
        options->set_axis_ai(!campaign.axis_started);
    } else if (mode == PlayMode::hotseat || mode == PlayMode::email) {
        // Both sides are people's: no side to choose, nobody for the computer to play.
    } else {
        change_cursot_to_wait();
        if (!run_choose_side_dialog()) return give_up_new_game();
        change_cursot_to_wait();
        invalidate();
        update_window();
    }
    if (!debug_ai) game->remove_inapplicable_ai_flagged_events();
    for (;;) {
        change_cursot_to_wait();
        if (run_options_dialog() == OptionsDialog::went_back) return give_up_new_game();
        invalidate();
        update_window();
        take_display_settings();
        take_game_option_settings();
        if (campaign.t) options->set_fog_of_war(false);
        // Between people the passwords are chosen now; going back from the first choice returns to the options.
        if (choose_new_game_passwords(*options, campaign.axis_turn, *this)) break;
    }

    // 15-19. The game screen's turn: the campaign's splash picture, the load music, the sound check.
    show_main_screen = false;
    show_game = true;
    initialize_splash_bitmap(&choice.last_path);
    if (splash_bitmap) {
        wait_milliseconds(250);
        paint_splash_screen(splash_bitmap);
    }
    if (sound_effects && sound) {
        sound->stop_intro_sound();
        if (!sound->has_no_intro_buffer()) sound->release_intro_buffer();
        sound->play_load_sound();
    }
    wait_milliseconds(250);
    build_game_screen();

    // 24-27. The first turn's state: each country's worth for a plunder counted afresh from what it holds.
    last_campaign = nullptr;
    prepare_first_turn(*game, *this);
    if (campaign.center_position) center_map_on_map_position(*campaign.center_position, false);

    // 28-33. The window's lists, the game menu and the timers of the game screen.
    reset_turn_lists();
    for (auto* list : {&losses_summary_list, &activity_summary_list, &research_summary_list, &victory_summary_list})
        list->wipe_out();
    replay_list.wipe_out();
    set_game_menu_at_start();
    start_game_screen_timers();
    reloads_count = 0;
    reset_reloads_count = false;
    // A network game's turn clock is the one the host chose with the side (none at 0 minutes).
    master_play_time = options->network ? Time(0, choose_side_dialog().master_play_time_minutes, 0) : Time();
    play_time = master_play_time;
    // The game between people by e-mail keeps the game as each turn begins: the other side's replay starts
    // from it; and its turn files share a tag of their own, so that no other game's take their place.
    if (options->email) last_campaign = deep_copy(game->campaign);
    email_game_tag = options->email ? new_email_game_tag() : std::string();

    // The game as it starts is the first autosave (an e-mail game's folder holds only the turns it sends).
    if (!options->email) store_autosave();

    // 34-38. Who moves first, and the opening of that turn.
    open_turn_on_screen();
}

void MainWindow::turn_frame(TurnFrame step)
{
    // The notice of a new game's first turn is the main window's small popup.
    if (step == TurnFrame::first_turn_notice)
        draw_small_message_popup_to_screen(localized_text("#CALCULATING_SUPPLY="), false);
    else
        GameWindow::turn_frame(step);
}

void MainWindow::build_game_screen()
{
    // 18-23. The sound check; the game screen's rectangles, pictures, surfaces and sounds.
    const Campaign& campaign = *game->campaign;
    draw_small_message_popup_to_screen(localized_text("#LOADING="), false);
    const std::string settings_file = program_folder() + "qvk.ini";
    const bool sound_enabled = sound && sound->enabled;
    if (!sound_enabled && setting_is_one(*this, "#SOUND_EFFECTS="))
        replace_in_file("#SOUND_EFFECTS= 1", "#SOUND_EFFECTS= 0", settings_file);
    load_settings(settings_file);
    sound_effects = setting_is_one(*this, "#SOUND_EFFECTS=") && sound_enabled;
    map_width = campaign.tile_map.width();
    map_height = campaign.tile_map.height();
    initialize_game_rect();
    initialize_map_rect();
    initialized = true;
    initialize_game_screen_resources();
    // The effects' buffers only when they are heard: the options make them once switched on.
    if (sound_effects) sound->initialize_all_sound_buffers();
    draw_map_on_mini_map_dc();
    map_offset_x = 0;
    map_offset_y = 0;
    reset_last_map_position();
}

void MainWindow::reset_turn_lists()
{
    clear_selection_lists();
    missed_splash_list.wipe_out();
}

void MainWindow::set_game_menu_at_start()
{
    game_menu_buttons_offset = last_game_menu_buttons_offset = 0;
    set_game_menu_buttons_at_start();
}

void MainWindow::start_game_screen_timers()
{
    // 30-32. The main menu's pictures go; the timers of the game screen start.
    reset_war_map_surface();
    release_main_menu_bitmaps();
    draw_map_layers_on_map_surface();
    kill_timer(6);
    if (sound_effects) {
        if (sound->is_load_playing()) sound->fade_out_load_sound();
        if (!sound->has_no_intro_buffer()) sound->release_intro_buffer();
        if (!sound->has_no_load_buffer()) sound->release_load_buffer();
    }
    start_unit_flashing();
    set_timer(1, 50);
    start_tray_icon_timer();
}

void MainWindow::open_turn_on_screen(bool at_turn_start)
{
    const Campaign& campaign = *game->campaign;
    const Options& options = *game->options;
    if (campaign.game_over && !options.network) {
        // A game read back after its war was decided: nothing moves any more; its outcome is shown again.
        ai_turn = playing_replay = false;
        invalidate();
        update_window();
        show_decided_game();
        change_cursor_to_default();
        return;
    }
    ai_turn = options.ai && (campaign.axis_turn == options.axis_ai || debug_ai);
    playing_replay = ai_turn;
    if (ai_turn) {
        game->calculate_fog_of_war(true);
        game->calculate_ai_fog_of_war(true);
        verify_mirror_status_of_unit_map();
        draw_map_layers_on_map_surface();
    } else {
        handle_turns_remaining();
    }
    process_pending_message();
    invalidate();
    update_window();
    if (options.network) {
        // The game goes to the other player; when that side moves first, this side waits for its turn.
        begin_network_game();
        if (!network_started) {
            change_cursor_to_default();
            return;
        }
    }
    if (at_turn_start) {
        // What the end of the last turn left for this turn's start: its summaries, and the travellers of
        // the loops, one turn further on.
        handle_splash_summaries();
        handle_loop_arrivals(true);
    }
    if (ai_turn) {
        // The view the game opened on is the person's for their first turn, wherever the computer acts.
        person_view_offsets = Point{map_offset_x, map_offset_y};
        handle_unit_intelligence_reports();
        open_turn_scripts();
        animate_and_handle_artificial_intelligence();
        handle_end_turn();
        change_cursor_to_default();
        return;
    }
    if (active()) {
        handle_unit_intelligence_reports();
        open_turn_scripts();
        on_menu_command(MenuCommandIds::new_units);
        change_cursor_to_default();
    } else {
        new_units_dialog_skipped = true;
        change_cursor_to_default();
    }
}

} // namespace qvk
