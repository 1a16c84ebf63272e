// The campaign's scripted events, kind by kind: the nineteen kinds of script on the left, the events of
// the chosen kind on the right, nineteen to a page, each with a check mark for whether it may fire. Where
// changes are allowed (on the main screen, or in a game whose options allow them) a click on a check mark
// switches that event on or off in the campaign in play; nothing else changes and no file is written.
//
//     advanced_dialog.script_dialog().activate_dialog(advanced_dialog);   // returns when it closes
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"

namespace qvk {

class Campaign;
class GameEvent;

class ScriptDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        script_up_arrow,
        script_down_arrow,
        event_up_arrow,
        event_down_arrow,
        script_ok_button,
        first_script_text_row,
        first_event_text_row,
        page_info_text
    };

    ScriptDialog() : GameDialog("script_dialog", layout) {}

    int32_t activate_dialog(Window& opener);

    static constexpr int32_t rows_per_page = 19;
    static constexpr int32_t kind_count = 19;

    std::shared_ptr<Campaign> campaign;
    std::vector<std::string> script_list; // the names of the kinds, 1 to 19
    std::vector<GameEvent*> event_list;   // the events of the chosen kind, shared with the campaign
    int32_t last_script_item_selected = 1;
    int32_t last_event_item_selected = 1;
    int32_t event_list_offset = 0; // a multiple of 19
    bool script_up_arrow_down = false, script_down_arrow_down = false;
    bool event_up_arrow_down = false, event_down_arrow_down = false;

    void set_script_list();
    // The campaign's events of kind 1 to 19; any other number leaves the list as it was.
    void set_event_list(int32_t kind);
    bool changes_allowed() const;
    int32_t page_number() const { return event_list_offset / rows_per_page + 1; }
    int32_t page_count() const;
    std::string page_info_text() const;

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect script_text_row_rectangle(int32_t row = 1) const;
    Rect script_highlight_row_rectangle(int32_t row = 1) const;
    Rect script_box_rectangle() const;
    Rect event_text_row_rectangle(int32_t row = 1) const;
    Rect event_highlight_row_rectangle(int32_t row = 1) const;
    Rect event_box_rectangle() const;
    Rect event_check_rectangle(int32_t row) const;
    Rect page_info_text_rectangle() const { return part_rectangle(Part::page_info_text); }
    Rect script_up_arrow_rectangle() const { return part_rectangle(Part::script_up_arrow); }
    Rect script_down_arrow_rectangle() const { return part_rectangle(Part::script_down_arrow); }
    Rect event_up_arrow_rectangle() const { return part_rectangle(Part::event_up_arrow); }
    Rect event_down_arrow_rectangle() const { return part_rectangle(Part::event_down_arrow); }
    Rect page_arrows_rectangle() const;

    void draw_script_list_to_buffer();
    void draw_event_list_to_buffer();
    void draw_script_highlight_box_to_buffer(int32_t item);
    void draw_event_highlight_box_to_buffer(int32_t item);
    void erase_script_highlight_box_on_buffer(int32_t item);
    void erase_event_highlight_box_on_buffer(int32_t item);
    void draw_script_list_to_screen();
    void draw_event_list_to_screen();
    void draw_page_arrows_to_screen();
    void draw_page_info_text_to_screen();

protected:
    void setup_own_parts() override;
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_button_highlighted(int32_t button) override;
    void on_button_left() override;
    void on_own_move(int x, int y) override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    void draw_script_row(int32_t item);
    void draw_event_row(int32_t item);
    void select_kind(int32_t kind);
    void move_event_selection(int32_t item, bool page_changed);
    void draw_title(const std::string& key);

    ArrowPictures page_arrows;
    BitmapPtr down_arrowa_bitmap;
    BitmapPtr down_arrowb_bitmap;
    BitmapPtr check_on_bitmap;
    BitmapPtr check_off_bitmap;
    BitmapPtr check_disabled_bitmap;
    std::optional<DeviceContext> script_box_buffer_dc;
    std::optional<DeviceContext> event_box_buffer_dc;
};

} // namespace qvk
