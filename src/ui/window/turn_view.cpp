// What the game window shows of the turn's rules of the core (rules/turn/turn_view.h).
#include "sound/sound.h"
#include "support/localization_text.h"
#include "window/game_window.h"

namespace qvk {

const LocalizationText& GameWindow::turn_texts() const { return static_cast<const ApplicationText&>(*this); }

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
    if (!sound_effects) return;
    switch (effect) {
    case TurnSound::storm: play_storm_sound(); break;
    case TurnSound::report: play_report_sound(); break;
    case TurnSound::liberation: play_liberation_sound(); break;
    case TurnSound::government_moves: play_corps_army_movement2_sound(); break;
    case TurnSound::mpp_collection: play_mpp_collection_sound(); break;
    case TurnSound::raiders:
        if (sound) sound->play_surface_raiders_sound();
        break;
    }
}

} // namespace qvk
