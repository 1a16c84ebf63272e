// The third layer of the window chain: the drawing of the map and the panels of the game screen. Its
// routines live in window/draw/ (the map) and window/panels/ (the boxes, buttons and texts), one job a
// file. What the rules and the turn handlers call for drawing stays virtual, so that tests record it.
#pragma once

#include <cstdint>
#include <string>

#include "model/map_position.h"
#include "window/game_initialization_window.h"

namespace qvk {

class GameDrawWindow : public GameInitializationWindow {
public:
    using GameInitializationWindow::GameInitializationWindow;

    // ---- the map (stand-ins that draw nothing, until the map drawing is built) ----
    virtual void center_map_on_map_position(const MapPosition&, bool /*redraw*/) {}
    virtual void draw_unit_selection_highlight_on_map_surface(const MapPosition&) {}
    virtual void draw_map_layers_on_map_surface() {}
    virtual void draw_map_to_screen() {}
    virtual void draw_map_on_mini_map_dc() {}
    virtual void draw_mini_map_to_screen() {}
    virtual void draw_update_mini_map_dc(const MapPosition&) {}

    // ---- the screen buffer and the panels (stand-ins that draw nothing, until the panels are built) ----
    // Draws the whole game screen anew into client_buffer_dc.
    virtual void draw_reset_buffer_dc() {}
    // Copies client_buffer_dc to the window.
    virtual void draw_client_buffer_to_screen() {}
    virtual void draw_all_game_menu_buttons_to_screen() {}
    virtual void draw_unit_box_to_screen() {}
    virtual void draw_resource_box_to_screen() {}
    // A text in the message line of the info bar.
    virtual void draw_message_text_to_screen(const std::string&) {}

    // ---- lost surfaces (stand-ins until the surfaces are built: nothing is ever lost) ----
    virtual bool lost_surfaces() { return false; }
    virtual void restore_lost_surfaces() {}
    virtual void reset_map_surface() {}
    virtual void reset_war_map_surface() {}
};

} // namespace qvk
