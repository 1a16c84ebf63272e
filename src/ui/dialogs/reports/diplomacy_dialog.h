// The diplomacy screen of the side to move: a major power at war spends MPP on diplomacy chits placed on a
// country not yet at war, each chit adding the major's influence there.
//
// Over a copy of the game screen: the flags of the side's majors at war (one chosen, framed), the list of
// countries a chit may go on (one chosen, framed in yellow), a status box for the chosen pair (the
// country's alignment, the price of a chit, the influence each major of the side has bought there and its
// sum), the chosen major's MPP and chits left, a pair of arrows that add and remove a chit, and one button
// that closes the screen. Only the chits and the MPP of the majors change; the main window redraws its MPP
// figures once the dialog has closed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"
#include "dialogs/production/major_flag_strip.h"
#include "platform/text.h"
#include "support/political_alignments.h"

namespace qvk {

class Campaign;
class Country;
class Diplomacy;
class InformationMessageDialog;
class QuestionMessageDialog;

class DiplomacyDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        diplomacy_button,
        country_list_box,
        alignment_line,
        chit_count,
        first_country_row,
        first_row_text,
        diplomacy_arrows,
        available_label,
        available_mpp,
    };

    DiplomacyDialog();
    ~DiplomacyDialog() override;

    static constexpr int32_t row_height = 17;

    // Runs the screen over the main window until it is closed; answers 1 (2 after Escape).
    int32_t activate_dialog(Window& window) { return run_dialog(window); }

    // What one chit of the major costs on the target: the friendly price when both have one alignment,
    // else the enemy price (a neutral always takes the enemy price), for a major or a minor target.
    static int32_t chit_price(const Country& major, const Country& target, int32_t target_id);

    // ---- what the screen lists ----
    // The flags: the side's majors at war and not surrendered, by id; once the war is decided the Allied
    // majors at war, then the Axis majors at war. The chosen major is 0 when the side has none at war.
    MajorFlagStrip flags{*this, 6, 72};
    void initialize_major_country_list();
    // The countries not at war that hold a capital: the majors of a side first, then the minors (whatever
    // their alignment), each in id order.
    void initialize_country_list();

    std::vector<int32_t> country_list;
    int32_t last_country_selected = 0; // 0 when no country is listed
    int32_t cost = 0;                  // the price shown for the chosen pair
    bool up_arrow_down = false;
    bool down_arrow_down = false;
    bool painted = false; // a paint has completed since the set-up or since a message box opened

    // ---- layout (client coordinates, from the centred picture) ----
    std::vector<Rect> button_rectangles() const override { return {diplomacy_button_rectangle()}; }
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect diplomacy_button_rectangle() const { return part_rectangle(Part::diplomacy_button); }
    Rect major_flag_rectangle(int32_t k) const { return flags.flag_rectangle(k); }
    Rect country_list_box_rectangle() const { return part_rectangle(Part::country_list_box); }
    Rect country_row_rectangle(int32_t i) const; // rows from 1, 17 pixels apart
    Rect row_text_rectangle(int32_t i) const;
    Rect alignment_line_rectangle() const { return part_rectangle(Part::alignment_line); }
    Rect cost_line_rectangle() const;
    Rect diplomacy_arrows_rectangle() const;
    Rect diplomacy_up_arrow_rectangle() const { return arrows.up_arrow(diplomacy_arrows_rectangle()); }
    Rect diplomacy_down_arrow_rectangle() const { return arrows.down_arrow(diplomacy_arrows_rectangle()); }
    Rect chit_count_rectangle() const { return part_rectangle(Part::chit_count); }
    Rect influence_per_chit_rectangle() const;
    Rect influence_line_rectangle() const;
    Rect available_label_rectangle() const { return part_rectangle(Part::available_label); }
    Rect available_mpp_rectangle() const { return part_rectangle(Part::available_mpp); }
    Rect chits_label_rectangle() const;
    Rect chits_left_rectangle() const;
    Rect diplomacy_box_rectangle() const;
    Rect available_box_rectangle() const;

    // ---- drawing ----
    void draw_country_list_text_to_buffer();
    void draw_country_highlight_box_to_buffer(int32_t row);
    void erase_country_highlight_box_on_buffer(int32_t row);
    void draw_country_list_to_screen();
    // The status and available boxes drawn anew and put on the screen.
    void draw_diplomacy_to_screen();
    void draw_status_text_to_buffer();
    void draw_available_mpp_text_to_buffer();
    void draw_chit_to_buffer();
    void draw_arrows_to_buffer();

    // The boxes shown over the screen, made at their first use.
    QuestionMessageDialog& diplomacy_question_dialog();
    InformationMessageDialog& diplomacy_information_dialog();

    void on_mouse_move(int keys, int x, int y) override;
    void on_timer(int timer_id) override;
    void on_set_focus() override;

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
    Campaign& campaign() const;
    Country& country(int32_t id) const;
    Diplomacy& major_diplomacy() const; // of the chosen major
    bool all_chits_placed() const;
    Alignment side_to_move() const;
    void set_cost();
    void draw_row(int32_t row);
    void draw_box_text(const std::string& value, const Rect& r, TextFormat format, ColorRef color);
    void select_major();
    void select_country(int32_t row);
    void offer_chit();

    ArrowPictures arrows;
    std::optional<DeviceContext> country_list_box_buffer_dc;
    std::optional<DeviceContext> diplomacy_box_buffer_dc;
    std::optional<DeviceContext> available_box_buffer_dc;
    std::unique_ptr<QuestionMessageDialog> diplomacy_question_dialog_;
    std::unique_ptr<InformationMessageDialog> diplomacy_information_dialog_;
};

} // namespace qvk
