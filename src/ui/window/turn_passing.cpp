// The window's part of the end of a turn: the order of the turn is the core's (rules/turn/end_of_turn.h), and
// so is the start of the next side's turn (rules/turn/turn_start.h); the window keeps the person's view for
// their next turn, draws the frame's steps and hands the turn over as its play mode does.
#include "rules/turn/end_of_turn.h"
#include "rules/turn/turn_start.h"

#include "model/campaign.h"
#include "support/failure.h"
#include "window/game_window.h"
#include "window/input/menu_command_ids.h"
#include "window/map_geometry.h"

namespace qvk {

void GameWindow::handle_end_turn()
{
    guarded_window(*this, "handle_end_turn", [&] {
        // A person ends the turn: their view is kept for their next turn, whatever the computer's turn scrolls
        // to in between.
        if (!ai_turn) person_view_offsets = Point{map_offset_x, map_offset_y};
        qvk::handle_end_turn(*game, *this);
    });
}

void GameWindow::phase(std::string_view routine) { on_end_of_turn_phase(routine); }

int32_t GameWindow::weather_category_in_view() const
{
    return game->dominant_tile_category_in_area(map_offset_x, map_offset_y, max_visible_horizontal_tiles(),
                                                max_visible_vertical_tiles());
}

void GameWindow::calculate_both_fogs_of_war() { qvk::calculate_both_fogs_of_war(*game); }

void GameWindow::start_computer_turn() { qvk::start_computer_turn(*game, *this); }

void GameWindow::open_turn_scripts() { qvk::open_turn_scripts(*game, *this); }

void GameWindow::start_person_turn() { qvk::start_person_turn(*game, *this); }

void GameWindow::show_decided_game()
{
    qvk::show_decided_game(*game, *this);
    tell_war_is_over();
}

void GameWindow::tell_war_is_over()
{
    phase("tell_war_is_over");
    show_information_message(window_text("#WAR_OVER_TEXT_1="), window_text("#WAR_OVER_TEXT_2="), "",
                             window_text("#WAR_OVER_TEXT_3="));
    draw_message_text_to_screen(window_text("#WAR_OVER_TEXT_3="));
}

void GameWindow::turn_frame(TurnFrame step)
{
    switch (step) {
    case TurnFrame::boxes:
        draw_info_bar_to_screen();
        draw_unit_box_to_screen();
        draw_resource_box_to_screen();
        break;
    case TurnFrame::tray_stopped: stop_tray_icon_timer(); break;
    case TurnFrame::tray_started: start_tray_icon_timer(); break;
    case TurnFrame::date: draw_date_text_to_screen(); break;
    case TurnFrame::orders_cleared:
        unit_movement_list.wipe_out();
        unit_controlled_movement_list.wipe_out();
        unit_unload_list.wipe_out();
        unit_operate_list.wipe_out();
        reset_lists_and_flags();
        break;
    case TurnFrame::panels: draw_panels_to_screen(); break;
    case TurnFrame::side_pictures: initialize_side_dependent_pictures(); break;
    case TurnFrame::calculating_notice: draw_calculating_supply_notice_to_screen(); break;
    case TurnFrame::war_map_reset: reset_war_map_surface(); break;
    case TurnFrame::turn_buttons_off: disable_game_menu_buttons(); break;
    case TurnFrame::after_turn:
        draw_map_layers_on_map_surface();
        draw_reset_buffer_dc();
        draw_client_buffer_to_screen();
        draw_all_game_menu_buttons_to_screen();
        break;
    case TurnFrame::first_turn_notice: break; // the main window's (input/start_game.cpp)
    case TurnFrame::person_view:
        if (person_view_offsets) {
            map_offset_x = person_view_offsets->x;
            map_offset_y = person_view_offsets->y;
            person_view_offsets.reset();
        }
        break;
    }
}

void GameWindow::turn_side_to_move(bool computer)
{
    ai_turn = computer;
    playing_replay = computer;
}

void GameWindow::turn_hand_over(TurnHandOver next)
{
    switch (next) {
    case TurnHandOver::network_turn: hand_over_network_turn(); break;
    case TurnHandOver::decided_game: hand_over_decided_game(); break;
    case TurnHandOver::person_turn: open_person_turn(); break;
    case TurnHandOver::computer_turn: animate_and_handle_artificial_intelligence(); break;
    }
}

Campaign* GameWindow::turn_start_campaign() { return last_campaign.get(); }

void GameWindow::turn_opening_put_off()
{
    // The window's own handlers run the rest once the player is back.
    new_units_dialog_skipped = true;
}

void GameWindow::turn_new_units() { on_menu_command(MenuCommandIds::new_units); }

} // namespace qvk
