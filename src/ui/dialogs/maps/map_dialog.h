// The map dialog: the whole campaign map at the war map's scale over the game screen, a marker in its
// country's colours on every unit the side to move may see, and the units of the side to move that can
// still move or strike flashing twice a second. A click on the picture picks the tile the game map then
// centres on; the buttons open the war map, open the convoy map, or return to the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "dialogs/maps/game_screen_dialog.h"
#include "model/map_position.h"
#include "support/vorn_timer.h"

namespace qvk {

class ConvoyMapDialog;
class Unit;
class WarMapDialog;

class MapDialog : public GameScreenDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { open_war_map_button, open_convoy_map_button, return_button };

    MapDialog();
    ~MapDialog() override;

    static constexpr int32_t open_war_map_command = 40001;
    static constexpr int32_t open_convoy_map_command = 40002;
    static constexpr int32_t return_command = 40003;
    static constexpr int flash_timer_id = 2;
    static constexpr int32_t disabled = 4;

    // Opens the dialog over the game window; returns the map position picked on the picture, none when the
    // dialog was left without a pick.
    std::optional<MapPosition> activate_dialog(MainWindow& window);

    // ---- layout ----
    std::vector<Rect> button_rectangles() const override; // the three buttons in order
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#WAR_MAP_BUTTON="), localized_text("#CONVOY_MAP_BUTTON="),
                localized_text("#RETURN_BUTTON=")};
    }
    Rect open_war_map_button_rectangle() const { return part_rectangle(Part::open_war_map_button); }
    Rect open_convoy_map_button_rectangle() const { return part_rectangle(Part::open_convoy_map_button); }
    Rect return_button_rectangle() const { return part_rectangle(Part::return_button); }
    Rect map_image_rectangle() const;

    // ---- drawing ----
    void draw_map_to_buffer();
    // Every marker the side to move may see: the other side's first, its own on top.
    void draw_activation_sprites_to_buffer();
    // The markers of one side's visible units, only on that side's turn.
    void draw_allied_activation_sprites_to_buffer();
    void draw_axis_activation_sprites_to_buffer();
    // One tick of the flashing, at most every 500 ms: the side to move's markers again, and on every other
    // tick the flash markers of its units that can still move or strike.
    void animate_flashing();
    void start_flashing();
    void stop_flashing();
    // The picture's part of the buffer to the screen (with the network turn clock kept).
    void draw_map_buffer_dc_to_screen();

    // ---- the two dialogs opened from here, each made at its first use (a test may put in its own) ----
    WarMapDialog& war_map_dialog();
    ConvoyMapDialog& convoy_map_dialog();
    std::unique_ptr<WarMapDialog> war_map;
    std::unique_ptr<ConvoyMapDialog> convoy_map;

    void on_mouse_move(int keys, int x, int y) override;

    std::optional<MapPosition> center_position;
    VornTimer flash_timer;
    std::optional<DeviceContext> activation_sprite_dc;
    BitmapPtr activation_sprite_bitmap;
    SpriteArray activation_sprite_array;
    bool active_units_flashing = false; // the next flash tick draws the flash markers
    bool painted = false;               // mouse-over highlighting works only once painted
    // 4 where a button may not be used: the war map and convoy map buttons follow the campaign in play,
    // worked out again at every opening.
    std::array<int32_t, 3> map_button_states{};

protected:
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    const DeviceContext* backdrop_dc() override;
    bool button_disabled(int32_t button) const override { return map_button_states.at(button) == disabled; }
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override { painted = true; }
    void on_own_press(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;
    void on_own_timer(int timer_id) override
    {
        if (timer_id == flash_timer_id) animate_flashing();
    }

private:
    enum class Marker { normal, flash };
    // The side to move is the Axis.
    bool axis_turn() const;
    bool visible_position(int32_t x, int32_t y) const;
    // The unit at the position, when there is one.
    const Unit* unit_at(int32_t x, int32_t y) const;
    void draw_marker(const Unit& unit, int32_t x, int32_t y, Marker marker);
    // One pass over every column and its rows: the markers of the visible units of one side.
    void draw_side_markers(bool axis);
    void stop_timers();
    void open_sub_map(GameDialog& dialog);
};

} // namespace qvk
