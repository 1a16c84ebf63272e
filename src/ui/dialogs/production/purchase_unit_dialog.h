// The purchase of new units with the MPP of the side to move. The player picks a major on the flag strip,
// the major itself or one of its minors at war, a unit type and a name, raises the unit's research levels
// where research allows, reads its price and properties, and buys: the cost is paid at once by the major
// and the unit waits in the buying country's production queue until its arrival date. A button opens the
// production queue over the dialog; closing it offers the units that have arrived.
//
// The dialog's parts: state, set-up, painting, cost and buying here (purchase_unit_dialog.cpp); the lists,
// arrows and mouse (purchase_unit_lists.cpp); the unit box, name field and level lines
// (purchase_unit_box.cpp); the properties panel (unit_properties_panel.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"
#include "dialogs/production/major_flag_strip.h"
#include "dialogs/production/unit_card.h"

namespace qvk {

class Campaign;
class Country;
class Game;
class ProductionDialog;
class Unit;

class PurchaseUnitDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        purchase_button,
        purchase_cancel_button,
        purchase_done_button,
        available_mpp_label,
        available_mpp_value,
        unit_box,
        cost_text,
        name_text,
        country_list_box,
        first_country_row,
        unit_list_box,
        first_unit_row,
        first_name_row,
        first_level_arrows,
        name_arrows,
        unit_properties_box,
    };

    PurchaseUnitDialog();
    ~PurchaseUnitDialog() override;

    static constexpr int32_t buy_command = first_button_command;       // button 0
    static constexpr int32_t queue_command = first_button_command + 1; // button 1
    static constexpr int32_t close_command = first_button_command + 2; // button 2
    static constexpr int32_t max_names_listable = 10;
    static constexpr int32_t row_height = 17;
    static constexpr int32_t level_spacing = 37; // from one level's arrows to the next
    static constexpr int32_t longest_name = 20;
    static constexpr char destroyed_mark = '*';
    static constexpr char caret = '_';

    // Opens the dialog over the game window and returns when the player closes it.
    int32_t activate_dialog(MainWindow& window);

    // ---- the platform's messages ----
    void on_set_focus() override;
    void on_timer(int timer_id) override;
    void on_mouse_move(int keys, int x, int y) override;
    void on_char_down(int character) override;

    // ---- layout, from the centre of the client area ----
    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#BUY_BUTTON="), localized_text("#QUEUE_BUTTON="), localized_text("#CLOSE_BUTTON=")};
    }
    Rect available_mpp_label_rectangle() const { return part_rectangle(Part::available_mpp_label); }
    Rect available_mpp_value_rectangle() const { return part_rectangle(Part::available_mpp_value); }
    Rect country_list_box_rectangle() const { return part_rectangle(Part::country_list_box); }
    Rect country_row_rectangle(int32_t k) const; // rows from 1
    Rect unit_list_box_rectangle() const { return part_rectangle(Part::unit_list_box); }
    Rect unit_row_rectangle(int32_t k) const;
    Rect name_list_box_rectangle() const;
    Rect name_row_rectangle(int32_t j) const;         // rows of the page from 1
    Rect level_arrows_rectangle(int32_t level) const; // 1 to 3
    Rect level_text_rectangle(int32_t level) const;
    Rect level_text_box_rectangle() const;
    Rect name_arrows_rectangle() const;
    Rect cost_text_rectangle() const { return part_rectangle(Part::cost_text); }
    Rect unit_box_rectangle() const { return part_rectangle(Part::unit_box); }
    Rect name_text_rectangle() const { return part_rectangle(Part::name_text); }
    Rect unit_properties_box_rectangle() const { return part_rectangle(Part::unit_properties_box); }
    Rect unit_properties_label_rectangle(int32_t block, int32_t row) const;
    Rect unit_properties_value_rectangle(int32_t block, int32_t row) const;

    // ---- lists (set-up and each change of selection) ----
    void initialize_major_country_list();
    void initialize_country_list();
    void initialize_unit_list();

    // ---- drawing ----
    void draw_cost_text_to_buffer();
    void draw_available_mpp_text_to_screen();
    void draw_arrows_to_screen();
    void draw_country_list_text_to_buffer();
    void draw_country_highlight_box_to_buffer(int32_t k);
    void erase_country_highlight_box_on_buffer(int32_t k);
    void draw_country_list_to_screen();
    void draw_unit_list_text_to_buffer();
    void draw_unit_highlight_box_to_buffer(int32_t k); // rows from 0
    void erase_unit_highlight_box_on_buffer(int32_t k);
    void draw_unit_list_to_screen();
    void draw_name_list_text_to_buffer();
    void draw_name_highlight_box_to_buffer(int32_t n);
    void draw_name_list_to_screen();
    // Builds the unit anew when none is prepared or the type changed, then redraws the unit box, the
    // names, the price, the properties and the level lines.
    void draw_unit_to_screen();
    void draw_unit_level_text_to_buffer();
    void draw_unit_level_text_to_screen();
    void draw_name_to_screen(int32_t n);
    void draw_unit_properties_text_to_buffer();
    void draw_unit_properties_to_screen();

    // ---- buying ----
    // Pays, names, dates and files the prepared unit; the dialog stays open for the next purchase.
    void buy_unit();
    // Whether the build-list name behind row `row` of the name list carries the destroyed mark.
    bool purchasing_destroyed_unit(int32_t row);
    ProductionDialog& production_dialog();

    // The texts the name field would show and keep, the caret and the destroyed mark included.
    const std::string& name_text() const { return name; }

    // The buy button's state: 4 while it may not be used, else 0. It outlives the openings.
    std::array<int32_t, 3> purchase_button_states{0, 0, 0};

    MajorFlagStrip flag_strip{*this, 6, 72};
    UnitCard card{*this};
    ArrowPictures arrows;

    std::shared_ptr<Unit> unit; // the unit being bought, none until prepared
    std::string name = "_";     // what the name field shows, with the caret or the destroyed mark
    std::string list_name;      // the name last taken from the name list
    std::vector<int32_t> country_list;
    std::vector<int32_t> unit_list;
    std::vector<int32_t> name_data_list; // positions in the build list of the names still free

    bool painted = false;
    bool up_arrow_down[5] = {}; // 1 to 3 the levels, 4 the name pages
    bool down_arrow_down[5] = {};
    int32_t name_list_offset = 0;
    int32_t last_name_selected = 1;
    int32_t last_unit_selected = 0;
    int32_t last_country_selected = 0;
    int32_t max_level[4] = {};
    int32_t initial_level[4] = {};
    int32_t original_cost = 0;

    // The box backgrounds, saved at each paint; a redraw of a box starts from its copy.
    struct BoxBuffer {
        std::optional<DeviceContext> dc;
        void save(const DeviceContext& from, const Rect& box);
        void restore(DeviceContext& to, const Rect& box) const;
    };
    BoxBuffer level_box_buffer, properties_box_buffer, country_list_box_buffer, unit_list_box_buffer,
        name_list_box_buffer, unit_box_buffer;

protected:
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    bool button_disabled(int32_t button) const override { return purchase_button_states[size_t(button)] == 4; }
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    Game& game() const;
    Campaign& campaign() const;
    Country& country(int32_t id) const;
    int32_t cx() const { return client_width() / 2; }
    int32_t cy() const { return client_height() / 2; }
    int32_t position_in(const std::vector<int32_t>& list, int32_t value) const;

    // Selection by a press (each resets what lies below it in the chain major, country, type, name).
    void select_major();
    void select_country(int32_t k);
    void select_unit_type(int32_t k);
    void refresh_unit_types();
    // Arrows: the press that arms one, the release that steps.
    bool arrow_may_step(int32_t arrow, bool up) const;
    Rect arrow_rectangle(int32_t arrow, bool up) const;
    void step_arrow(int32_t arrow, bool up);
    int32_t name_pages() const;

    // Parts of the unit box.
    void prepare_unit();
    void draw_name_field(const std::string& shown, bool italic);
    void draw_country_row(int32_t k);
    void draw_unit_row(int32_t k);
    // The build-list name at position p of the selected country's list for the unit's type.
    std::string build_list_name(int32_t p) const;
    int32_t build_list_rating(int32_t p) const;
    int32_t build_list_count() const;
    void close_purchase_dialog();

    std::unique_ptr<ProductionDialog> production_dialog_;
};

} // namespace qvk
