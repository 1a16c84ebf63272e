// A unit's battle honours, fourteen lines a page, shown over the dialog that shows the unit (a tile's
// properties): a list box, a pair of page arrows and one button that closes it. Each honour line is a left
// and a right text joined by a tab. Nothing in the game changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"

namespace qvk {

class Unit;

class HonoursDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { honours_button, honours_list_box, first_honours_line, honours_page_arrows };

    HonoursDialog() : GameDialog("honours_dialog", layout) {}

    static constexpr int32_t lines_per_page = 14;
    static constexpr int32_t line_height = 20;

    // Runs over the opener until it is closed (answers 1, or 2 after Escape), always from the first page.
    // `shown` is the unit the opener shows.
    int32_t activate_dialog(Window& opener, std::shared_ptr<const Unit> shown);

    // Whose honours show for the unit: a transport's load, or the unit itself (an empty transport too).
    static std::shared_ptr<const Unit> honoured_unit(const std::shared_ptr<const Unit>& shown);
    // A line's left text (a blank, then the text up to its first tab) and right text (the rest after that
    // tab); a line without a tab is all left text.
    static std::pair<std::string, std::string> honour_line_parts(const std::string& line);

    std::shared_ptr<const Unit> unit; // whose honours show
    int32_t last_item_selected = 1;   // the first line of the page, from 1
    int32_t list_offset = 0;          // the lines before the page: 0, 14, 28 …
    int32_t line_count() const;
    int32_t page_count() const; // at least 1

    // ---- layout (client coordinates, from the centred panel) ----
    std::vector<Rect> button_rectangles() const override { return {honours_button_rectangle()}; }
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect honours_button_rectangle() const { return part_rectangle(Part::honours_button); }
    Rect honours_line_rectangle(int32_t k = 0) const; // line k of the page, from 0
    Rect honours_list_box_rectangle() const { return part_rectangle(Part::honours_list_box); }
    Rect honours_page_arrows_rectangle() const;
    Rect honours_up_arrow_rectangle() const { return arrows.up_arrow(honours_page_arrows_rectangle()); }
    Rect honours_down_arrow_rectangle() const { return arrows.down_arrow(honours_page_arrows_rectangle()); }

    void draw_campaign_lists_to_buffer();
    void draw_campaign_lists_to_screen();
    void draw_page_arrows_to_screen();

protected:
    void setup_own_parts() override;
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override { draw_page_arrows_to_screen(); }
    void on_own_press(int x, int y) override;
    void on_own_release(int /*x*/, int /*y*/) override { draw_page_arrows_to_screen(); }
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    std::shared_ptr<const Unit> shown_;
    ArrowPictures arrows;
    std::optional<DeviceContext> list_box_buffer_dc;
};

} // namespace qvk
