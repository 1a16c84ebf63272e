// The losses of the major powers, shown over the reports screen: a pie of each major's units lost, a
// legend, land, air and naval bars on a scale of 0 to 100, the number under the mouse pointer and one
// button that closes it. Nothing in the game changes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/game_dialog.h"
#include "dialogs/reports/major_graphs.h"

namespace qvk {

class LossesDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { losses_button, losses_graphs };

    LossesDialog() : GameDialog("losses_dialog", layout) {}

    static constexpr int32_t full_value = 100;

    // Runs over the dialog that opens it (the reports screen) until it is closed; answers 1 (2 after Escape).
    int32_t activate_dialog(Window& opener) { return run_dialog(opener); }

    std::vector<int32_t> major_country_list;

    // ---- layout (client coordinates, from the centred picture) ----
    std::vector<Rect> button_rectangles() const override { return {losses_button_rectangle()}; }
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect losses_button_rectangle() const { return part_rectangle(Part::losses_button); }
    Rect losses_graphs_rectangle() const { return part_rectangle(Part::losses_graphs); }
    MajorGraphLayout losses_layout() const;

    // Each listed major's land, air and naval losses.
    std::vector<MajorFigures> losses_figures() const;

    void draw_losses_graphs();
    void draw_losses_graphs_to_buffer();
    void draw_losses_graphs_to_screen();

protected:
    void setup_own_parts() override;
    void draw_own_parts_to_buffer() override;
    void on_own_move(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    std::optional<DeviceContext> losses_buffer_dc;
    std::optional<DeviceContext> dc; // the counter sheet
};

} // namespace qvk
