// The display mode, full screen and profile name, asked at start-up when the desktop has changed size:
// a list of the display modes the game can use, a full-screen check box, the profile name and OK. Every
// change is written into qvk.ini at once; there is no cancel, and closing only ends the dialog. Stored
// video settings that name no listed mode are repaired first (the desktop's size, then the first mode).
//
//     VideoModeDialog dialog;
//     dialog.activate_dialog(main_window);   // the caller loads the settings again afterwards
//
// The game draws it itself like its other dialogs, over a plain panel.
#pragma once

#include <string>
#include <vector>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"
#include "platform/display_modes.h"

namespace qvk {

class VideoModeDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        video_mode_ok_button,
        mode_list,
        first_mode_row,
        mode_arrows,
        full_screen_box,
        profile_name,
    };
    // The panel it draws for its picture.
    static constexpr int32_t panel_width = 400;
    static constexpr int32_t panel_height = 440;

    VideoModeDialog() : GameDialog("video_mode_dialog", layout) {}

    int32_t activate_dialog(Window& window);

    static constexpr int32_t rows_listed = 8;
    static constexpr size_t longest_profile_name = 20;

    std::vector<std::string> video_mode_list; // "1024x768x16", all 16-bit modes first
    int32_t list_offset = 0;                  // entries scrolled off above the first row
    std::optional<int32_t> selected;          // the chosen entry, from 1; none when nothing matches
    bool full_screen_checked = false;
    bool full_screen_enabled = true;
    std::string profile_name;

    // A listed mode has the width, height and depth the settings hold now.
    bool valid_video_setting() const;

    // What a typed or stored name keeps: printable characters other than "#", at most 20. A name can then
    // never hold a key of the settings file nor break its line.
    static std::string profile_name_of(std::string_view text);

    // The changes of the three controls, each written at once.
    void choose_mode(int32_t entry);
    void set_full_screen(bool checked);
    void set_profile_name(const std::string& name);

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect mode_row_rectangle(int32_t row) const; // rows from 1
    Rect mode_list_rectangle() const { return part_rectangle(Part::mode_list); }
    Rect mode_arrows_rectangle() const;
    Rect full_screen_box_rectangle() const;
    Rect profile_name_rectangle() const { return part_rectangle(Part::profile_name); }

protected:
    virtual std::vector<DisplayMode> offered_display_modes() const;
    std::optional<std::string> picture_file_path(std::string_view file_name) const override;
    BitmapPtr load_dialog_bitmap() const override;
    void setup_own_parts() override;
    void draw_own_parts_to_buffer() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void on_char_down(int character) override;
    void release_own_resources() override;

private:
    std::string settings_file() const { return execution_path + "qvk.ini"; }
    void repair_video_setting(int32_t width, int32_t height, int32_t bits, bool always_depth);
    void redraw();

    ArrowPictures arrows;
    BitmapPtr check_on_bitmap;
    BitmapPtr check_off_bitmap;
    BitmapPtr check_disabled_bitmap;
};

} // namespace qvk
