// The game window's layer of turn handlers: the rules that run around a turn and need the window, because
// they show what they change or record it for the turn's summary.
//
// Stand-in: the drawing, waiting and dialog layers between StrategyGameWindow and this class are not built
// yet. The few of their routines these handlers call are declared here as virtual routines that draw
// nothing; the drawing layers take them over when they come.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/map_position.h"
#include "rules/game.h"
#include "support/stored_containers.h"
#include "window/strategy_game_window.h"

namespace qvk {

class Unit;

class GameWindow : public StrategyGameWindow {
public:
    // Puts a game on the screen: the window keeps the rules object and its own copies of the map size.
    void set_game(std::unique_ptr<Game> new_game);

    std::unique_ptr<Game> game;  // the rules object; none before a game is started or loaded
    int32_t map_width = 0;
    int32_t map_height = 0;

    bool ai_turn = false;         // the computer plays the side to move
    bool playing_replay = false;  // a recorded turn is being played back
    bool three_d_units = false;   // the "#3D_UNITS=" setting: unit pictures that face east or west
    LinkedList<std::string> activity_summary_list;  // texts of the turn, shown in its summary

    std::shared_ptr<Options> game_options() const override { return game ? game->options : nullptr; }

    // ---- end of turn (control_updates.cpp, fortification.cpp) ----

    // Empty tiles next to an enemy-held resource, and undefended ports next to enemy resources and units,
    // go back to the enemy.
    void handle_control_update_of_empty_tiles_around_resources();
    // Cut-off empty territory goes to the surrounding major power.
    void handle_control_update_of_abandoned_tiles();
    // Engineers whose work is done put their fortification on their cell.
    void handle_fortification_completions();

    // ---- units on the map (unit_levels.cpp) ----

    // A new unit gets the research levels of its country in the areas of its level slots.
    void set_unit_levels(const std::shared_ptr<Unit>& unit);
    // Every unit's picture faces the enemy it is most concerned with (edge_id bits 3 and 5).
    void verify_mirror_status_of_unit_map();

    // ---- drawing and dialogs of the window's other layers (stand-ins that draw nothing) ----

    virtual void center_map_on_map_position(const MapPosition&, bool /*redraw*/) {}
    virtual void draw_unit_selection_highlight_on_map_surface(const MapPosition&) {}
    virtual void draw_map_layers_on_map_surface() {}
    virtual void draw_map_to_screen() {}
    virtual void draw_map_on_mini_map_dc() {}
    virtual void draw_mini_map_to_screen() {}
    virtual void draw_update_mini_map_dc(const MapPosition&) {}
    // The window's shared splash message dialog, shown for `delay` ms with the country's flag.
    virtual void show_splash_message(int32_t /*delay*/, const std::string& /*message*/, int32_t /*country_id*/) {}
};

} // namespace qvk
