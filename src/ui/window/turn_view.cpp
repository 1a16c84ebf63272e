// What the game window shows of the turn's rules of the core (rules/turn/turn_view.h).
#include "platform/raster_ops.h"
#include "sound/sound.h"
#include "support/localization_text.h"
#include "window/game_window.h"

namespace qvk {

const LocalizationText& GameWindow::turn_texts() const { return static_cast<const ApplicationText&>(*this); }

// The highlight is drawn into the map surface first and reaches the player only with the second
// call, so the order matters.
void GameWindow::turn_highlight(const MapPosition& p)
{
    draw_unit_selection_highlight_on_map_surface(p);
    draw_map_to_screen();
}

void GameWindow::turn_resource_highlight(const MapPosition& p)
{
    draw_resource_selection_highlight_on_map_surface(p);
    draw_map_to_screen();
}

// Unlike the two highlights, this brings just the one tile's entry to the screen instead of the
// whole map.
void GameWindow::turn_marker(const MapPosition& p)
{
    draw_sheet_sprite_on_map_surface(selection_surface, selection_sprite_array, 1, p.x, p.y);
    draw_map_entry_to_screen(p);
}

void GameWindow::turn_redraw()
{
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
}

void GameWindow::turn_mini_map_shown(bool with_scroll_box)
{
    draw_mini_map_to_screen();
    if (with_scroll_box) draw_scroll_box_to_screen(map_offset_x, map_offset_y);
}

void GameWindow::turn_sound(TurnSound effect)
{
    // The play methods below test only whether a sound object exists, so the player's sound option
    // has to be checked here.
    if (!sound_effects) return;
    switch (effect) {
    case TurnSound::storm: play_storm_sound(); break;
    case TurnSound::report: play_report_sound(); break;
    case TurnSound::liberation: play_liberation_sound(); break;
    case TurnSound::government_moves: play_corps_army_movement2_sound(); break;
    case TurnSound::mpp_collection: play_mpp_collection_sound(); break;
    case TurnSound::raiders:
        // This sound is played on the object directly, hence its own null check.
        if (sound) sound->play_surface_raiders_sound();
        break;
    }
}

bool GameWindow::turn_decision(const std::string& message, const std::vector<std::string>& images,
                               const std::vector<std::string>& sounds)
{
    // The dialog opens over the screen as it stands.
    if (client_dc && client_buffer_dc)
        client_buffer_dc->bit_blt(0, 0, main_window_width, main_window_height, *client_dc, 0, 0, SRCCOPY);
    // Only a result of 6 counts as agreement; any other answer from the dialog returns false.
    return show_decision_message(message, images, sounds) == 6;
}

void GameWindow::turn_countdown(int32_t delay, const std::string& first, const std::string& second)
{
    // The flag is raised before the panels are drawn and stays up until the splash call returns,
    // so code running in between can see that a summary is open.
    splash_summary_dialog_popup = true;
    draw_panels_over_black_map_to_screen();
    show_splash_turn_summary(delay, first, second);
    splash_summary_dialog_popup = false;
    dialog_popped_up = false;
}

void GameWindow::turn_victory(const std::string& text, bool shown)
{
    // The text is collected even when nothing is shown yet. Unless the list is emptied in between,
    // two calls with `shown` false and a third with true present all three texts in one splash.
    victory_summary_list.extend(text);
    draw_panels_to_screen();
    if (!shown) return;
    if (sound_effects) play_game_over_sound();
    show_splash_victory_summary(0, victory_summary_list);
}

} // namespace qvk
