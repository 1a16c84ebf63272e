// The statistics screen of a game: the flags of the majors of both sides (one chosen, framed), the resource
// graph of the chosen major (cities and capitals, ports, oil, mines, on a scale of 0 to 50), the strength
// graphs of all the majors (a pie of their units, a legend, land, air and naval bars on a scale of 0 to 50),
// the number under the mouse pointer, a close button and a button that opens the losses over this screen.
//
// The figures are counted afresh by the rules at each opening; nothing else in the game changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dialogs/game_dialog.h"
#include "dialogs/production/major_flag_strip.h"
#include "dialogs/reports/major_graphs.h"

namespace qvk {

class Campaign;
class LossesDialog;
class ResourceData;

class ReportsDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { reports_close_button, reports_losses_button, resource_graphs, strength_graphs };

    ReportsDialog();
    ~ReportsDialog() override;

    static constexpr int32_t resource_full_value = 50;
    static constexpr int32_t resource_pixels_per_unit = 5;

    // Runs the screen over the main window until it is closed; answers 1 (2 after Escape).
    int32_t activate_dialog(Window& window) { return run_dialog(window); }

    // The flags' majors, in slot order, and the chosen one: on the Axis turn the first Axis major listed,
    // else the first listed; when the side to move has none listed the first listed, and -1 when none is.
    MajorFlagStrip flags{*this, 6, 97, 22};
    bool painted = false; // false from the opening of the losses until the next paint

    // The major the screen opens on, from the listed ones.
    static int32_t first_selection(const Campaign& campaign, const std::vector<int32_t>& listed);

    // ---- layout (client coordinates, from the centred picture) ----
    std::vector<Rect> button_rectangles() const override
    {
        return {reports_close_button_rectangle(), reports_losses_button_rectangle()};
    }
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#CLOSE_BUTTON="), localized_text("#LOSSES_BUTTON=")};
    }
    Rect reports_close_button_rectangle() const { return part_rectangle(Part::reports_close_button); }
    Rect reports_losses_button_rectangle() const { return part_rectangle(Part::reports_losses_button); }
    Rect reports_flag_rectangle(int32_t k) const { return flags.flag_rectangle(k); }
    Rect resource_graphs_rectangle() const { return part_rectangle(Part::resource_graphs); }
    Rect strength_graphs_rectangle() const { return part_rectangle(Part::strength_graphs); }
    Point resource_graph_origin() const;
    // Bar n (1 to 4: cities and capitals, ports, oil, mines) of the value, rising from the base line.
    Rect resource_bar(int32_t n, int32_t value) const;
    int32_t resource_bar_left(int32_t n) const;
    MajorGraphLayout strength_layout() const;

    // ---- the figures ----
    // The chosen major's four resource values, in bar order; none without a chosen major.
    std::optional<std::array<int32_t, 4>> resource_values() const;
    std::vector<MajorFigures> strength_figures() const;

    // ---- drawing ----
    void draw_resource_graphs_to_buffer();
    void draw_resource_graphs_to_screen();
    void draw_strength_graphs();
    void draw_strength_graphs_to_buffer();
    void draw_strength_graphs_to_screen();

    // The losses, shown over this screen; made at its first use.
    LossesDialog& losses_dialog();

protected:
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_own_move(int x, int y) override;
    void on_own_press(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    Campaign& campaign() const;
    void copy_area(DeviceContext& to, const DeviceContext& from, const Rect& r);

    BitmapPtr resource_sprites_bitmap;
    std::optional<DeviceContext> resource_sprites_dc;
    SpriteArray resource_sprites_array;
    std::optional<DeviceContext> resource_buffer_dc;
    std::optional<DeviceContext> strength_buffer_dc;
    std::optional<DeviceContext> dc; // the counter sheet
    std::unique_ptr<LossesDialog> losses_dialog_;
};

} // namespace qvk
