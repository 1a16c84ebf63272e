// The display and play options kept in qvk.ini: eight on/off switches (3D units, grid, national colours,
// last-turn summary, fog of war, weather, undo moves, allow changes), two border-style switches and three
// style selectors (border, land counters, naval counters) with their previews. Every change is written to
// the file at once. From the main menu (a new game) it has three buttons, OK, Advanced and Back; in a game
// four, OK, Advanced, the campaign's victory conditions and the display settings.
//
//     if (options_dialog.activate_dialog(main_window) == OptionsDialog::display_changed) ...
//
// Afterwards the opener reads qvk.ini back into its own flags and the game's options.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"
#include "dialogs/setup/switch_pictures.h"
#include "support/sprite_array.h"

namespace qvk {

class AdvancedDialog;
class Campaign;
class Options;
class SettingsDialog;
class VictoryConditionsDialog;

class OptionsDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        main_ok_button,
        main_advanced_button,
        game_ok_button,
        game_advanced_button,
        game_victory_conditions_button,
        game_settings_button,
        main_back_button,
    };

    OptionsDialog();
    ~OptionsDialog() override;

    static constexpr int32_t accepted = 1;        // OK or Enter
    static constexpr int32_t display_changed = 2; // the settings dialog changed the display, or Escape
    static constexpr int32_t went_back = 3;       // Back, over the main screen: the new game is given up
    static constexpr int32_t main_back_button = 2;

    // Opens the dialog over the main window and returns when it has closed, with `accepted`,
    // `display_changed` or `went_back`.
    int32_t activate_dialog(Window& window);

    // The on/off switches, in the order they are tested.
    enum Switch {
        three_d_units,
        grid,
        national_colors,
        last_turn_summary,
        fog_of_war,
        weather,
        undo_moves,
        allow_changes,
        first_border,
        second_border,
        switch_count
    };
    static const char* switch_key(Switch s);
    Rect switch_rectangle(Switch s) const;
    Rect switch_label_rectangle(Switch s) const;
    // Whether a click may change the switch now.
    bool may_change(Switch s) const;
    // The picture a switch shows for what the settings hold now.
    SwitchPictures::Look switch_look(Switch s) const;

    // The three style selectors: arrow pairs that step "#BORDER_STYLE=" (0 to 3) and the two counter
    // styles (0 to 2). A value outside its range, from a hand-edited file, counts as the nearest bound.
    enum Style { border_style, land_counter_style, naval_counter_style, style_count };
    static const char* style_key(Style s);
    int32_t style_value(Style s) const;
    Rect style_arrows_rectangle(Style s) const;
    Rect style_up_arrow_rectangle(Style s) const;
    Rect style_down_arrow_rectangle(Style s) const;
    Rect style_label_rectangle(Style s) const; // the land and naval counter labels

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override;
    // Button 2 (victory conditions) is 4 when the campaign in play has no picture; shared by every opening.
    static std::array<int32_t, 4>& options_button_states();
    bool has_victory_conditions() const;

    void draw_switches_to_buffer();
    void draw_text_to_screen();
    void draw_border_sprite_to_screen();
    void draw_land_counter_sprites_to_screen();
    void draw_naval_counter_sprites_to_screen();

    AdvancedDialog& advanced_dialog();
    SettingsDialog& settings_dialog();
    VictoryConditionsDialog& game_victory_conditions_dialog();

    bool run_once = false; // in a game the backdrop is the game screen taken at the first paint

protected:
    std::string dialog_bitmap_name() const override;
    bool button_disabled(int32_t button) const override;
    const DeviceContext* backdrop_dc() override;
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    void draw_own_parts_to_buffer() override { draw_switches_to_buffer(); }
    void draw_own_parts_to_screen() override;
    void on_button_highlighted(int32_t button) override;
    void on_button_left() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    bool main_screen() const;
    std::shared_ptr<Options> options() const;
    std::shared_ptr<Campaign> campaign() const;
    bool campaign_borders() const;
    std::string settings_file() const;
    void reload_settings();
    int32_t setting(const char* key) const;
    void write(const char* key, int32_t value);
    void draw_style_pairs(DeviceContext& dc);
    void draw_counter_preview(Style style);
    void draw_title(const std::string& key);
    bool press_switch(Switch s);
    bool press_style_arrow(Style s, bool up);

    SwitchPictures switches;
    ArrowPictures arrows;
    BitmapPtr border_sprites_bitmap;
    BitmapPtr unit_sprites_bitmap;
    BitmapPtr counter_sprites_bitmap;
    std::optional<DeviceContext> border_sprites_dc;
    std::optional<DeviceContext> unit_sprites_dc;
    std::optional<DeviceContext> counter_sprites_dc;
    SpriteArray border_sprite_array;
    SpriteArray unit_sprite_array;
    SpriteArray counter_sprite_array;
    std::unique_ptr<AdvancedDialog> advanced_dialog_;
    std::unique_ptr<SettingsDialog> settings_dialog_;
    std::unique_ptr<VictoryConditionsDialog> game_victory_conditions_dialog_;
};

} // namespace qvk
