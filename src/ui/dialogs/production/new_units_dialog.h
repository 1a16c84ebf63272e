// The units whose arrival date has come, for one major of the side to move at a time (with those of the
// minors it leads that are at war): the player picks one and places it; the dialog makes sure it has a
// tile to go to and closes, and the game window waits for the click on one of the placement tiles, takes
// the unit out of its production queue and opens the dialog again while units are waiting.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"
#include "dialogs/production/major_flag_strip.h"
#include "dialogs/production/unit_card.h"

namespace qvk {

class InformationMessageDialog;
class Unit;

class NewUnitsDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        new_units_unit_box,
        new_units_up_arrow,
        new_units_down_arrow,
        new_units_ok_button,
        new_units_cancel_button,
        new_units_page_arrows,
    };

    NewUnitsDialog();
    ~NewUnitsDialog() override;

    static constexpr int32_t place_command = first_button_command;
    static constexpr int32_t cancel_button_command = first_button_command + 1;
    static constexpr int32_t rows = 4;
    static constexpr int32_t row_height = 76;

    // Opens the dialog over the game window; 1 when a unit is to be placed, 2 when the player cancelled.
    int32_t activate_dialog(MainWindow& window);

    void on_set_focus() override;
    void on_timer(int timer_id) override;
    void on_mouse_move(int keys, int x, int y) override;

    // ---- layout ----
    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#OK="), localized_text("#CMD_CANCEL=")};
    }
    Rect new_units_unit_box_rectangle() const { return part_rectangle(Part::new_units_unit_box); }
    Rect new_units_item_rectangle(int32_t row) const; // rows of the page from 1
    Rect new_units_up_arrow_rectangle() const { return part_rectangle(Part::new_units_up_arrow); }
    Rect new_units_down_arrow_rectangle() const { return part_rectangle(Part::new_units_down_arrow); }
    Rect new_units_page_arrows_rectangle() const;
    Rect new_units_page_up_rectangle() const;
    Rect new_units_page_down_rectangle() const;
    // A row's text line: right of the picture, inside the list box.
    Rect unit_text_rectangle(int32_t row) const;

    void initialize_new_units_list();
    void draw_unit_to_screen();
    void draw_unit_text_to_screen(const Unit& unit, const Rect& line);
    void draw_highlight_box_to_buffer(int32_t item);
    void draw_arrows_to_screen();
    // The text of a row: " name type (country)", the name and its blank only when the unit has one.
    std::string unit_text(const Unit& unit) const;

    // The chosen unit, while the game window places it; none when nothing is chosen.
    std::shared_ptr<Unit> selected_unit() const;
    // Takes the placed unit's entry out of its production queue.
    void remove_selected_unit_from_production_list();
    InformationMessageDialog& new_units_information_dialog();

    MajorFlagStrip flag_strip{*this, 6, 69};
    UnitCard card{*this};
    ArrowPictures arrows;
    BitmapPtr down_arrowa_bitmap;
    BitmapPtr down_arrowb_bitmap;
    std::optional<DeviceContext> unit_box_buffer_dc;
    std::vector<std::shared_ptr<Unit>> production_list;
    bool up_arrow_down = false;
    bool down_arrow_down = false;
    int32_t last_item_selected = 1;
    int32_t list_offset = 0;

protected:
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    int32_t count() const { return static_cast<int32_t>(production_list.size()); }
    int32_t pages() const { return (count() + rows - 1) / rows; }
    void restore_arrow(const Rect& arrow, const BitmapPtr& pressed);
    void place_selected_unit();

    std::unique_ptr<InformationMessageDialog> information_dialog_;
};

} // namespace qvk
