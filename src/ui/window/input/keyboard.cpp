// Keys. Characters move through the splash screens, end the credits and give the game screen its
// shortcuts, most of them a game menu button's command under that button's state; F1 to F4 switch the
// debug options.
#include <algorithm>

#include "platform/keys.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "window/input/game_menu_button_ids.h"
#include "window/main_window.h"

namespace qvk {

using B = GameMenuButtonIds;

namespace {

// A control character and the game menu button whose command it sends.
struct Shortcut {
    int character;
    int32_t button;
    bool during_replay; // the key works while a replay plays
};

constexpr Shortcut shortcuts[] = {
    {CharacterCode::control_letter('E'), B::end_turn, false},
    {CharacterCode::control_letter('P'), B::purchase, false},
    {CharacterCode::control_letter('N'), B::new_units, false},
    {CharacterCode::enter, B::map_and_messages, false},
    {CharacterCode::control_letter('R'), B::research, false},
    {CharacterCode::control_letter('D'), B::diplomacy, false},
    {CharacterCode::tab, B::reports, false},
    {'T', B::chat, true},
    {'t', B::chat, true},
    {CharacterCode::control_letter('O'), B::options, false},
    {CharacterCode::control_letter('S'), B::save, false},
    {CharacterCode::control_letter('Q'), B::quit, true},
};

struct DebugSwitch {
    int key;
    bool MainWindow::*flag;
    const char* text;
};

const DebugSwitch debug_switches[] = {
    {VirtualKey::f1, &MainWindow::debug_save, "F1 - DEBUGSAVE"},
    {VirtualKey::f1 + 1, &MainWindow::debug_logs, "F2 - DEBUGLOGS"},
    {VirtualKey::f1 + 2, &MainWindow::debug_animation, "F3 - DEBUGANIMATION"},
    {VirtualKey::f1 + 3, &MainWindow::debug_ai, "F4 - DEBUGAI"},
};

} // namespace

bool MainWindow::player_busy(bool counting_replay) const
{
    return (unit_position_selected && (selected_unit_is_moveable || unit_moved)) || placing_new_unit ||
           operating_unit || unloading_unit || temporarily_hiding_units || (counting_replay && playing_replay);
}

void MainWindow::on_char_down(int character)
{
    guarded_window(*this, "on_char_down", [&] {
        // The credits are the exit screen: every key ends them, Esc too.
        if (show_credits) return end_credits();
        if (chat_entry_takes(character)) return;
        if (character == CharacterCode::escape) {
            // While a network game waits for the other player, Escape gives up waiting.
            if (!network_wait_text().empty()) return give_up_network_wait();
            return minimize();
        }
        if (advance_splash_screen() || !show_game) return;
        if ((character == 'G' || character == 'g') && !player_busy()) toggle_grid();
        if ((character == 'H' || character == 'h') && !player_busy()) hide_show_units();
        const bool ordering = placing_new_unit || operating_unit || unloading_unit || temporarily_hiding_units;
        if ((character == 'N' || character == 'n') && !target_cursor_set && !ordering && !playing_replay)
            select_next_active_unit();
        for (const Shortcut& shortcut : shortcuts) {
            if (character != shortcut.character || game_menu_buttons_state_array[shortcut.button] == B::disabled)
                continue;
            if (!player_busy(!shortcut.during_replay)) on_menu_command(game_menu_button_command(shortcut.button));
            if (shortcut.button == B::quit) return;
        }
        // The computer's plan for the selected unit, or its view of the game.
        if (character == '`' && unit_position_selected) return display_unit_plan_info();
        if (character == '`' && !ordering) display_artificial_intelligence_info();
    });
}

void MainWindow::on_key_down(int virtual_key, int)
{
    // In a network game the pause keys ask for a pause while this side's turn clock runs with time left,
    // or let the other side go on after it asked; the debug keys are off.
    if (game && game->options && game->options->network) {
        const bool pause_key = virtual_key == VirtualKey::pause || virtual_key == 'P' || virtual_key == VirtualKey::f1;
        if (!pause_key || chat_entry) return;
        if (paused_by_peer) return release_network_pause();
        const Time left = network_time_remaining();
        const bool unit_busy = unit_position_selected && (selected_unit_is_moveable || unit_moved);
        if (!unit_busy && !placing_new_unit && !operating_unit && !unloading_unit && !temporarily_hiding_units &&
            master_clock && network_started && (left.minute() != 0 || left.second() != 0))
            request_network_pause();
        return;
    }
    for (const DebugSwitch& debug : debug_switches) {
        if (virtual_key != debug.key) continue;
        bool& flag = this->*debug.flag;
        flag = !flag;
        if (debug.flag == &MainWindow::debug_ai && game) game->set_debug_ai(flag);
        if (flag) {
            if (initialized) return draw_chat_text_to_screen(debug.text, soft_grey_font_color);
            chat_list.push_back({debug.text, soft_grey_font_color});
        } else {
            std::erase_if(chat_list, [&](const ChatStruct& line) { return line.string == debug.text; });
            if (initialized) {
                draw_map_layers_on_map_surface();
                return draw_map_to_screen();
            }
        }
        if (!show_credits) {
            draw_debug_list_to_buffer();
            invalidate();
        }
    }
}

} // namespace qvk
