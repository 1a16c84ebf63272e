// The display mode, full screen, sound effects and tool tips, kept in qvk.ini: a list of six rows of the
// display modes the device offers (at least 1024 × 768, 16 bits or more) with an up and a down arrow,
// three switches and one button. Every choice is written at once; sound and tool tips take effect at once,
// the display mode and full screen when the opener makes the display anew.
//
//     settings_dialog.activate_dialog(main_window);   // 1 after OK or Enter, 2 after Escape
//
// Opened from the main menu over the main window, or from the options dialog in a game over it.
#pragma once

#include <string>
#include <vector>

#include "dialogs/game_dialog.h"
#include "dialogs/setup/switch_pictures.h"
#include "platform/display_modes.h"

namespace qvk {

class SettingsDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        video_mode_box,
        up_arrow,
        down_arrow,
        settings_ok_button,
        video_mode_anchor,
        first_video_mode_highlight,
        tool_tips_switch,
    };

    SettingsDialog() : GameDialog("settings_dialog", layout) {}

    int32_t activate_dialog(Window& opener);

    static constexpr int32_t max_items_listable = 6;

    std::vector<std::string> video_mode_list; // "1280x1024x32"
    int32_t video_mode_offset = 0;            // entries scrolled off above the first row
    int32_t last_item_selected = 1;           // the row (1 to 6) of the selected entry; 0 when none is
    // The selected entry's position in the list (from 1); none when the settings name no listed mode.
    std::optional<int32_t> selected_item() const;

    bool tool_tips_enabled = false, full_screen_enabled = false, sound_effects_enabled = false;
    bool tool_tips_checked = false, full_screen_checked = false, sound_effects_checked = false;
    bool up_arrow_down = false, down_arrow_down = false;
    bool run_once = false;

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect video_mode_anchor_rectangle() const;
    Rect tool_tips_switch_rectangle() const;
    Rect full_screen_switch_rectangle() const;
    Rect sound_effects_switch_rectangle() const;
    static Rect text_rectangle_of(const Rect& switch_rectangle);
    Rect video_mode_box_rectangle() const { return part_rectangle(Part::video_mode_box); }
    Rect video_mode_highlight_rectangle(int32_t row = 1) const;
    Rect video_mode_row_rectangle(int32_t row) const;
    Rect up_arrow_rectangle() const { return part_rectangle(Part::up_arrow); }
    Rect down_arrow_rectangle() const { return part_rectangle(Part::down_arrow); }

    void draw_switches_to_buffer() { draw_switches(*client_buffer_dc); }
    void draw_switches_to_screen() { draw_switches(*client_dc); }
    void draw_text_to_screen();
    void draw_video_mode_text_to_buffer();
    void draw_video_mode_text_to_screen();
    void draw_highlight_box_to_buffer(int32_t row);
    void erase_highlight_box_on_buffer(int32_t row);

    void set_tool_tips();
    void set_full_screen();
    void set_sound_mode();

protected:
    // The modes the display offers, before the list keeps those the game can use.
    virtual std::vector<DisplayMode> offered_display_modes() const;
    const DeviceContext* backdrop_dc() override;
    void setup_own_parts() override;
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_button_highlighted(int32_t button) override;
    void on_button_left() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    // The switch picture at a part's corner.
    Rect switch_at(Part part) const;
    void draw_switches(DeviceContext& dc);
    void draw_rows();
    // The empty list as the picture shows it: the list box and the six rows' texts, which reach past the
    // box's right edge for the longer modes. The list is restored and shown whole, so a shorter text leaves
    // nothing of a longer one beside the box.
    Rect video_mode_list_area() const;
    void write_selected_mode();
    void write_switch(const char* key, bool on);
    void draw_title(const std::string& key);
    std::string settings_file() const { return execution_path + "qvk.ini"; }

    SwitchPictures switches;
    BitmapPtr down_arrowa_bitmap;
    BitmapPtr down_arrowb_bitmap;
    std::optional<DeviceContext> video_mode_box_buffer_dc;
};

} // namespace qvk
