// The end of a turn: the turn of the side to move is closed and the world runs, in one fixed order, until the
// next side can act.
//
// Three stages: closing the turn (date, weather, politics, scripts, income, victory); passing it to the side
// that moves next with its start-of-turn calculations; and, once the war is decided, the game-over close.
// Every phase is announced through on_end_of_turn_phase as it begins, so that tests can follow the order; the
// script events' handlers are called through script_events(), which announces each by its name.
#include "model/campaign.h"
#include "model/economy.h"
#include "support/failure.h"
#include "support/options.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"
#include "window/input/menu_command_ids.h"
#include "window/map_geometry.h"
#include <functional>
#include <utility>

namespace qvk {

void GameWindow::handle_end_turn()
{
    guarded_window(*this, "handle_end_turn", [&] {
        // A person ends the turn: their view is kept for their next turn, whatever the computer's turn scrolls
        // to in between.
        if (!ai_turn) person_view_offsets = Point{map_offset_x, map_offset_y};
        // A computer turn is followed by the end of that turn, turn after turn while the computer moves (with
        // debug_ai on every side until the war is decided): a loop, so that a long game nests no deeper.
        for (;;) {
            close_turn();
            const bool network = game->options->network;
            if (game->campaign->game_over) {
                if (network) hand_over_network_turn();
                close_game();
                hand_over_decided_game();
                return;
            }
            pass_turn();
            if (network) {
                hand_over_network_turn();
                return;
            }
            if (!ai_turn) {
                open_person_turn();
                return;
            }
            start_computer_turn();
            phase("animate_and_handle_artificial_intelligence");
            animate_and_handle_artificial_intelligence();
        }
    });
}

void GameWindow::phase(std::string_view routine) { on_end_of_turn_phase(routine); }

void GameWindow::advance_date()
{
    // axis_turn still names the side that has just played.
    Campaign& campaign = *game->campaign;
    if (const Date next = campaign.date_after_turn(); next != campaign.date) campaign.set_date(next);
    phase("draw_date_text_to_screen");
    draw_date_text_to_screen();
}

int32_t GameWindow::weather_category_in_view() const
{
    return game->dominant_tile_category_in_area(map_offset_x, map_offset_y, max_visible_horizontal_tiles(),
                                                max_visible_vertical_tiles());
}

void GameWindow::close_turn()
{
    Campaign& campaign = *game->campaign;
    const Options& options = *game->options;

    // 1-2. The boxes as the turn ends; the tray icon stops blinking.
    phase("draw_info_bar_to_screen");
    draw_info_bar_to_screen();
    draw_unit_box_to_screen();
    draw_resource_box_to_screen();
    phase("stop_tray_icon_timer");
    stop_tray_icon_timer();

    // 3. The date.
    phase("advance_date");
    advance_date();

    // 4. The weather, with its sound when what is in view changes.
    const int32_t before = weather_category_in_view();
    phase("handle_weather");
    handle_weather();
    const int32_t after = weather_category_in_view();
    if (before != after && after != 0 && sound_effects) {
        phase("play_weather_sound");
        if (play_weather_change_sound(after)) wait_milliseconds(250); // a moment to hear the new weather
    }

    // 5. The turn's unit lists go; the map is shown with the new weather.
    phase("reset_lists_and_flags");
    unit_movement_list.wipe_out();
    unit_controlled_movement_list.wipe_out();
    unit_unload_list.wipe_out();
    unit_operate_list.wipe_out();
    reset_lists_and_flags();
    phase("draw_map_layers_on_map_surface");
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
    wait_milliseconds(500);
    if (after != 0) wait_milliseconds(1000);

    // 6-8. Politics.
    phase("calculate_maximum_surrender_mpp");
    game->calculate_maximum_surrender_mpp();
    phase("handle_control_update_of_empty_tiles_around_resources");
    handle_control_update_of_empty_tiles_around_resources();
    phase("handle_control_update_of_abandoned_tiles");
    handle_control_update_of_abandoned_tiles();
    if (!campaign.objectives) {
        phase("handle_country_liberation");
        handle_country_liberation(game->calculate_country_liberation_list());
        phase("handle_country_surrender");
        handle_country_surrender(game->calculate_country_surrender_list());
    }

    // 9-10. The end-of-turn scripts, fortifications and the occupiers of the fallen among them.
    script_events("handle_end_of_turn_decision_scripts");
    script_events("remove_inapplicable_activated_decision_events");
    script_events("handle_surrender_1_scripts");
    script_events("handle_surrender_2_scripts");
    phase("handle_surrender_status_update");
    handle_surrender_status_update();
    for (const char* scripts : {"handle_activation_scripts", "handle_war_entry_scripts", "handle_annexation_scripts",
                                "handle_territory_scripts", "handle_resource_scripts", "handle_unit_scripts",
                                "handle_partisan_scripts", "handle_loop_scripts"})
        script_events(scripts);
    phase("handle_fortification_completions");
    handle_fortification_completions();
    script_events("handle_supply_scripts");
    script_events("handle_strength_scripts");

    // 11-17. Diplomacy, convoys, research, income and victory.
    if (options.diplomacy) {
        phase("handle_diplomacy");
        handle_diplomacy();
    }
    script_events("handle_active_convoy_event_list");
    script_events("handle_inactive_convoy_event_list");
    if (options.ai && ai_turn) {
        phase("handle_dynamic_convoy_adjustment");
        handle_dynamic_convoy_adjustment();
    }
    script_events("handle_convoy_scripts");
    phase("handle_naval_damages_at_sea");
    handle_naval_damages_at_sea();
    script_events("handle_end_of_turn_popup_scripts");
    if (options.research) {
        phase("handle_research_development_levels");
        handle_research_development_levels();
    }
    if (campaign.economy->collect) {
        phase("handle_mpp_collection");
        handle_mpp_collection();
        draw_mpp_text_to_screen(); // the new figures beside the flags
    }
    script_events("handle_victory_scripts");

    // 18. The production lists of the fallen go; the sea areas are numbered again, avoiding the enemy's coast.
    change_cursot_to_wait();
    phase("wipe_out_production_lists_for_surrendered_or_annexed_countries");
    game->wipe_out_production_lists_for_surrendered_or_annexed_countries();
    phase("calculate_naval_connection_map");
    game->calculate_naval_connection_map(true);
    phase("start_tray_icon_timer");
    start_tray_icon_timer();
}

void GameWindow::pass_turn()
{
    Campaign& campaign = *game->campaign;
    const Options& options = *game->options;

    // 19. From here on axis_turn names the side that moves next.
    campaign.set_axis_turn(!campaign.axis_turn);

    // 20-21. The frame as the next side sees it, its pictures those of that side; the notice while its turn
    // is worked out.
    phase("draw_panels_to_screen");
    draw_panels_to_screen();
    phase("initialize_side_dependent_pictures");
    initialize_side_dependent_pictures();
    phase("draw_calculating_supply_notice");
    draw_calculating_supply_notice_to_screen();
    wait_milliseconds(100);

    // 22. The start-of-turn calculations.
    phase("calculate_resource_strength");
    game->calculate_axis_resource_strength();
    game->calculate_allied_resource_strength();
    phase("calculate_supply");
    game->calculate_axis_supply();
    game->calculate_allied_supply();
    // The supply map of the side to move, from the HQs' supply as the turn begins: what a saved game holds,
    // so that a game opened from its file builds the same map (no rule of the units' supply reads it).
    phase("calculate_map_supply");
    game->calculate_map_supply(campaign.axis_turn);
    phase("calculate_entrenchment");
    if (campaign.axis_turn)
        game->calculate_axis_entrenchment();
    else
        game->calculate_allied_entrenchment();
    phase("calculate_action_points");
    game->calculate_axis_action_points();
    game->calculate_allied_action_points();
    phase("calculate_unit_morale");
    game->calculate_unit_morale();
    phase("calculate_unit_strikes");
    game->calculate_unit_strikes();
    phase("calculate_fog_of_war");
    calculate_both_fogs_of_war();
    phase("verify_mirror_status_of_unit_map");
    verify_mirror_status_of_unit_map();
    phase("reset_war_map_surface");
    reset_war_map_surface();

    // 23. Who moves next. A game between people never gives a side to the computer: there the side to move
    // has flipped and the next person's turn starts as after a computer's turn.
    const bool computer_side = campaign.axis_turn == options.axis_ai;
    ai_turn = options.ai && (computer_side || debug_ai);
    playing_replay = ai_turn;
}

void GameWindow::script_events(std::string_view handler)
{
    // Each handler of the script events is announced in its place and called by its name. The end of turn's
    // pass is the one of decision 0.
    phase(handler);
    const std::pair<std::string_view, std::function<void()>> built[] = {
        {"handle_end_of_turn_decision_scripts", [&] { handle_end_of_turn_decision_scripts(false); }},
        {"remove_inapplicable_activated_decision_events",
         [&] { game->remove_inapplicable_activated_decision_events(); }},
        {"handle_surrender_1_scripts", [&] { handle_surrender_1_scripts(0); }},
        {"handle_surrender_2_scripts", [&] { handle_surrender_2_scripts(0); }},
        {"handle_war_entry_scripts", [&] { handle_war_entry_scripts(0); }},
        {"handle_activation_scripts", [&] { handle_activation_scripts(0); }},
        {"handle_active_convoy_event_list", [&] { handle_active_convoy_event_list(true); }},
        {"handle_inactive_convoy_event_list", [&] { handle_inactive_convoy_event_list(); }},
        {"handle_convoy_scripts", [&] { handle_convoy_scripts(); }},
        {"handle_annexation_scripts", [&] { handle_annexation_scripts(0); }},
        {"handle_territory_scripts", [&] { handle_territory_scripts(0); }},
        {"handle_unit_scripts", [&] { handle_unit_scripts(0); }},
        {"handle_partisan_scripts", [&] { handle_partisan_scripts(0); }},
        {"handle_loop_scripts", [&] { handle_loop_scripts(0); }},
        {"handle_resource_scripts", [&] { handle_resource_scripts(0); }},
        {"handle_supply_scripts", [&] { handle_supply_scripts(0); }},
        {"handle_strength_scripts", [&] { handle_strength_scripts(0); }},
        {"handle_end_of_turn_popup_scripts", [&] { handle_end_of_turn_popup_scripts(); }},
        {"handle_victory_scripts", [&] { handle_victory_scripts(); }},
        {"handle_beginning_of_turn_popup_scripts", [&] { handle_beginning_of_turn_popup_scripts(); }},
        {"handle_beginning_of_turn_decision_scripts", [&] { handle_beginning_of_turn_decision_scripts(); }},
    };
    for (const auto& [name, run] : built)
        if (name == handler) run();
}

void GameWindow::calculate_both_fogs_of_war()
{
    game->calculate_fog_of_war(true);
    game->calculate_ai_fog_of_war(true);
}

void GameWindow::start_turn_on_screen()
{
    phase("calculate_fog_of_war");
    calculate_both_fogs_of_war();
    phase("verify_mirror_status_of_unit_map");
    verify_mirror_status_of_unit_map();
}

void GameWindow::redraw_after_turn()
{
    phase("draw_map_layers_on_map_surface");
    draw_map_layers_on_map_surface();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
}

void GameWindow::start_computer_turn()
{
    // 24. What the computer's side is told before it plays.
    start_turn_on_screen();
    redraw_after_turn();
    phase("handle_splash_summaries");
    handle_splash_summaries();
    phase("handle_loop_arrivals");
    handle_loop_arrivals(true);
    phase("handle_unit_intelligence_reports");
    handle_unit_intelligence_reports();
    open_turn_scripts();
}

void GameWindow::open_turn_scripts()
{
    script_events("handle_beginning_of_turn_popup_scripts");
    script_events("handle_beginning_of_turn_decision_scripts");
    script_events("remove_inapplicable_activated_decision_events");
}

void GameWindow::start_person_turn()
{
    // 25. The person's turn on the screen, on the view they had when they ended their turn.
    start_turn_on_screen();
    phase("handle_turns_remaining");
    handle_turns_remaining();
    if (person_view_offsets) {
        map_offset_x = person_view_offsets->x;
        map_offset_y = person_view_offsets->y;
        person_view_offsets.reset();
    }
    redraw_after_turn();
    phase("handle_splash_summaries");
    handle_splash_summaries();
    phase("handle_loop_arrivals");
    handle_loop_arrivals(true);
    if (!visible_with_focus()) {
        // The window's own handlers run the rest once the player is back.
        new_units_dialog_skipped = true;
        return;
    }
    phase("handle_unit_intelligence_reports");
    handle_unit_intelligence_reports();
    open_turn_scripts();
    phase("new_units_command");
    on_menu_command(MenuCommandIds::new_units); // the new units due this turn
}

void GameWindow::show_decided_game()
{
    close_game();
    phase("handle_splash_summaries");
    handle_splash_summaries();
    tell_war_is_over();
}

void GameWindow::tell_war_is_over()
{
    phase("tell_war_is_over");
    show_information_message(window_text("#WAR_OVER_TEXT_1="), window_text("#WAR_OVER_TEXT_2="), "",
                             window_text("#WAR_OVER_TEXT_3="));
    draw_message_text_to_screen(window_text("#WAR_OVER_TEXT_3="));
}

void GameWindow::close_game()
{
    // 26-28. The war is decided: the turn buttons stay off, the whole map is seen, nothing moves any more.
    phase("disable_game_menu_buttons");
    disable_game_menu_buttons();
    if (game->options->fog_of_war) game->options->set_fog_of_war(false);
    phase("calculate_action_points");
    game->calculate_axis_action_points();
    game->calculate_allied_action_points();
    phase("calculate_unit_strikes");
    game->calculate_unit_strikes();
    phase("reset_war_map_surface");
    reset_war_map_surface();
    ai_turn = false;
    playing_replay = false;
    redraw_after_turn();
}

} // namespace qvk
