// What a dialog asks the game window to do, beside the attributes it reads through the window's groups
// (window/state/window_groups.h): the screen drawn behind it, the surfaces lost to another program and made
// again, the few rules it plays through the window, the actions recorded for the other side, and the
// settings taken again. A dialog holds one for the window it opened over and includes this header, not
// the window chain; the window's own routines do the work (window/dialog_host.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/map_position.h"
#include "model/replay_actions.h"
#include "support/stored_containers.h"
#include "window/panels/screen_layout.h"

namespace qvk {

class Country;
class MainWindow;
class Options;
class Unit;

class DialogHost {
public:
    explicit DialogHost(MainWindow& window) : window_(window) {}

    // ---- the screen behind the dialog ----
    void draw_map_to_screen();
    // The screen as it stands into the window's client buffer, the message line cleared first: the backdrop
    // of a dialog that shows the game screen.
    void draw_client_to_buffer_dc();
    void draw_main_screen_text_to_screen(const std::string& text);
    // The game screen's message line, above the dialogs that leave it in view.
    void draw_message_text_to_screen(const std::string& text);
    ScreenLayout screen_layout() const;
    std::optional<std::string> bitmap_file_path(std::string_view file_name) const;
    // The window's keyed text.
    std::string window_text(std::string_view key) const;

    // ---- the window's surfaces, when another program took the display ----
    bool lost_surfaces();
    void restore_lost_surfaces();
    void reset_war_map_surface();
    void reset_map_surface();

    // ---- the game, as the dialog reads and changes it ----
    Country& country_record(int32_t id) const;
    std::shared_ptr<Options> game_options() const;
    bool computer_side_unit(const Unit& unit) const;
    LinkedList<std::shared_ptr<MapPosition>> calculate_unit_purchase_placement_list(const Unit& unit);
    void handle_declaration_of_war(int32_t country_id);
    void record_action(ReplayAction::Kind type, const std::optional<MapPosition>& start,
                       const std::optional<MapPosition>& end, int32_t value_1, int32_t value_2 = 0);
    void save_multiplayer_turn();

    // ---- settings the dialog changed, taken again ----
    void update_game_menu_tool_tips();
    void change_sound_mode();

private:
    MainWindow& window_;
};

} // namespace qvk
