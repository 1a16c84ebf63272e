// The game window's layer: the game it shows, the chat, and the window's calls of the core's rules that the
// replay, the dialogs and the play modes make of it (a country's war entry, a new unit's levels, the units'
// facing, the intelligence reports and the countdown as a side's turn opens).
#include "window/game_window.h"

#include "rules/turn/checked_country.h"
#include "rules/turn/country_join.h"
#include "rules/turn/debug_logs.h"
#include "rules/turn/intelligence_reports.h"
#include "rules/turn/turns_remaining.h"
#include "rules/turn/unit_event_units.h"
#include "rules/turn/unit_facing.h"
#include "rules/turn/unit_levels.h"
#include "sound/sound.h"
#include "support/draw_text_routines.h"
#include "support/failure.h"
#include "support/options.h"

namespace qvk {

// Joins the window to the core's rules for the game it holds, and keeps the chat list. Most of the
// rule calls run inside guarded_window under the routine's own name and hand the rule the window
// where it needs one. They dereference the game without a test, so set_game must have stored one
// first; debug_logging and show_chat_lines test for it themselves. A status line passes through
// draw_chat_text_to_screen like any other line, and from there show_chat_lines draws the list
// unless showing is held.
void GameWindow::set_game(std::unique_ptr<Game> new_game)
{
    game = std::move(new_game);
    // Read from the member, since new_game is empty after the move; without a game the map is 0 by
    // 0.
    map_width = game ? game->map_width : 0;
    map_height = game ? game->map_height : 0;
}

void GameWindow::draw_chat_text_to_screen(const std::string& text, ColorRef color)
{
    // With six lines stored the first goes before the new one is added, so the list stays at six.
    if (chat_list.size() >= 6) chat_list.erase(chat_list.begin());
    chat_list.push_back({text, color});
    if (!initialized) return;
    // While lines are held only the flag is set, so one later show_chat_lines can show several new
    // lines together.
    if (holding_chat_lines) {
        held_chat_lines = true;
        return;
    }
    show_chat_lines();
}

void GameWindow::draw_status_text_to_screen(const std::string& text)
{
    // Text and colour must both match, so the same words in another colour stay. Removing the old
    // line first also frees its place: six lines become five, and the new status pushes nobody
    // out.
    std::erase_if(chat_list,
                  [&](const ChatStruct& line) { return line.string == text && line.color == soft_grey_font_color; });
    draw_chat_text_to_screen(text, soft_grey_font_color);
}

void GameWindow::show_chat_lines()
{
    held_chat_lines = false;
    draw_map_layers_on_map_surface();
    if (game && game->options->network && sound_effects && sound) sound->play_chat_sound();
    draw_map_to_screen();
}

Country& GameWindow::country_of(int32_t id) const { return checked_country(*game->campaign, id); }

bool GameWindow::debug_logging() const { return game && qvk::debug_logging(*game, debug_logs); }

void GameWindow::handle_country_join(int32_t country_id, Alignment side)
{
    // Within the class the plain name would find this member, so qvk:: is needed to reach the
    // core's function.
    guarded_window(*this, "handle_country_join", [&] { qvk::handle_country_join(*game, *this, country_id, side); });
}

void GameWindow::handle_declaration_of_war(int32_t country_id)
{
    guarded_window(*this, "handle_declaration_of_war",
                   [&] { qvk::handle_declaration_of_war(*game, *this, country_id); });
}

std::shared_ptr<Unit> GameWindow::unit_from_template(int32_t kind, int32_t country_id)
{
    return qvk::unit_from_template(*game, kind, country_id);
}

void GameWindow::set_unit_levels(const std::shared_ptr<Unit>& unit)
{
    guarded_window(*this, "set_unit_levels", [&] {
        // A null unit is passed over, because the rule takes a reference.
        if (unit) qvk::set_unit_levels(*game, *unit);
    });
}

void GameWindow::verify_mirror_status_of_unit_map()
{
    guarded_window(*this, "verify_mirror_status_of_unit_map",
                   [&] { qvk::verify_mirror_status_of_unit_map(*game, three_d_units, playing_replay); });
}

void GameWindow::handle_unit_intelligence_reports()
{
    guarded_window(*this, "handle_unit_intelligence_reports",
                   [&] { qvk::handle_unit_intelligence_reports(*game, *this); });
}

void GameWindow::handle_turns_remaining()
{
    guarded_window(*this, "handle_turns_remaining", [&] { qvk::handle_turns_remaining(*game, *this); });
}

} // namespace qvk
