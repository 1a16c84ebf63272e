// Research funding for the majors of the side to move: the eighteen research areas of the selected major,
// each with the price and number of its chits, its level and an arrow pair that buys one chit more or gives
// one back (for half its price), after a question; the majors' flags select whose research is shown, and the
// second button shows the research table of the majors' levels.
//
//     ResearchDialog dialog;
//     dialog.run_dialog(main_window);
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"
#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/production/major_flag_strip.h"
#include "dialogs/research/research_table_dialog.h"
#include "window/input/shared_dialog.h"

namespace qvk {

class Country;

class ResearchDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        research_ok_button,
        research_table_button,
        first_area_name,
        first_area_chits,
        first_area_arrows,
        first_area_level,
        tenth_area_name,
        tenth_area_chits,
        tenth_area_arrows,
        tenth_area_level,
        available_mpp_label,
        available_mpp_text,
        research_funding_mpp_label,
        research_funding_mpp_text,
        maximum_funding_mpp_label,
        maximum_funding_mpp_text,
    };
    static constexpr int32_t areas_per_column = 9;
    static constexpr int32_t area_spacing = 32; // from one area's row to the next

    ResearchDialog() : GameDialog("research_dialog", layout) {}

    static constexpr int32_t areas = 18;

    MajorFlagStrip strip{*this, 6, 72};
    // The whole dialog is on screen: arrows and redraws wait for it, and a box opened over it clears it.
    bool painted = false;

    // The major whose research is shown; none while no major is listed.
    Country* selected_major() const;

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#OK="), localized_text("#TABLE_BUTTON=")};
    }
    Rect research_arrows_rectangle(int32_t area) const;
    Rect research_up_arrow_rectangle(int32_t area) const;
    Rect research_down_arrow_rectangle(int32_t area) const;
    Rect research_area_name_rectangle(int32_t area) const;
    Rect research_chits_rectangle(int32_t area) const;
    Rect research_level_rectangle(int32_t area) const;
    Rect available_mpp_label_rectangle() const { return part_rectangle(Part::available_mpp_label); }
    Rect available_mpp_text_rectangle() const { return part_rectangle(Part::available_mpp_text); }
    Rect research_funding_mpp_label_rectangle() const { return part_rectangle(Part::research_funding_mpp_label); }
    Rect research_funding_mpp_text_rectangle() const { return part_rectangle(Part::research_funding_mpp_text); }
    Rect maximum_funding_mpp_label_rectangle() const { return part_rectangle(Part::maximum_funding_mpp_label); }
    Rect maximum_funding_mpp_text_rectangle() const { return part_rectangle(Part::maximum_funding_mpp_text); }
    Rect research_box_rectangle() const;

    // Whether the area's up or down arrow takes a press now.
    bool up_arrow_usable(int32_t area) const;
    bool down_arrow_usable(int32_t area) const;

    QuestionMessageDialog& question_message_dialog() const { return question_message_dialog_.instance(); }
    InformationMessageDialog& information_message_dialog() const { return information_message_dialog_.instance(); }
    ResearchTableDialog& research_table_dialog() const { return research_table_dialog_.instance(); }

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
    // An area's part: its column's first row, moved down to the area's row.
    Rect area_part(Part first_column, Part second_column, int32_t area) const;

    void draw_research_text_to_buffer();
    void draw_research_chits_text_to_buffer();
    void draw_research_levels_text_to_buffer();
    void draw_maximum_funding_mpp_text_to_buffer();
    void draw_available_mpp_text_to_screen();
    void draw_research_funding_mpp_text_to_screen();
    void draw_arrows_to_buffer();
    void draw_research_to_screen();
    void draw_funding_line(const std::string& label_key, const std::string& value, const Rect& label, const Rect& text,
                           ColorRef colour);

    // The dialog's picture kept as the backdrop of a box or the table opened over it.
    void cover_with_box();
    void buy_chit_in(int32_t area);
    void return_chit_of(int32_t area);
    void refuse(const std::string& text_key);
    bool asked_yes(const std::string& title_key, const std::string& message);

    ArrowPictures arrows;
    std::optional<DeviceContext> research_box_buffer_dc;
    std::array<bool, areas> up_arrow_down{};
    std::array<bool, areas> down_arrow_down{};
    mutable SharedDialog<QuestionMessageDialog> question_message_dialog_;
    mutable SharedDialog<InformationMessageDialog> information_message_dialog_;
    mutable SharedDialog<ResearchTableDialog> research_table_dialog_;
};

} // namespace qvk
