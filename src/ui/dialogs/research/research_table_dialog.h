// The research levels of the majors side by side, read only: one column under each major's flag, one row
// for each research area. With the fog of war on, only the side to move's majors are shown. It opens over
// the research dialog and takes that dialog's picture as its backdrop.
#pragma once

#include <cstdint>
#include <vector>

#include "dialogs/game_dialog.h"

namespace qvk {

class ResearchTableDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { research_table_ok_button, first_flag, first_area };
    static constexpr int32_t column_spacing = 65; // from one major's column to the next
    static constexpr int32_t area_spacing = 28;   // from one area's row to the next

    ResearchTableDialog() : GameDialog("research_table_dialog", layout) {}

    // The ids of the majors shown, column by column.
    std::vector<int32_t> major_country_list;
    void initialize_major_country_list();

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect research_table_flag_rectangle(int32_t column) const; // columns from 1
    Rect research_table_area_rectangle(int32_t area) const;   // areas 0 to 17
    Rect research_table_level_rectangle(int32_t column, int32_t area) const;

protected:
    void setup_own_parts() override;
    void draw_own_parts_to_buffer() override;
    void on_command(int32_t command_id) override;

private:
    void draw_flags_to_buffer();
    void draw_research_text_to_screen();
    void draw_research_level_text_to_buffer();
};

} // namespace qvk
