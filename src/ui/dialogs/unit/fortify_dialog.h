// The sides an engineers unit fortifies: a run of 1, 3, 5 or 7 neighbouring sides of its tile's eight,
// turned to one of four orientations. The dialog shows the tile, the fortification of the choice and how
// many turns the work takes; it changes nothing itself, the window stores the chosen sides after OK.
//
//     FortifyDialog dialog;
//     if (dialog.run_dialog(main_window) == 1) use(dialog.fortification_edge_id);
#pragma once

#include <cstdint>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"

namespace qvk {

// The choice of sides: `fortification_edge_id` holds the bits (offset + k) mod 8 for k below `sides`.
struct FortifySides {
    int32_t fortification_edge_id = 1;
    int32_t sides = 1;  // 1, 3, 5 or 7
    int32_t offset = 0; // the first side's bit: 0, 2, 4 or 6

    // The run grows or shrinks by two sides at its far end, within 1 and 7.
    void more_sides();
    void fewer_sides();
    // The run turns by two sides, round the tile.
    void turn_forward();
    void turn_back();
};

// The turns the work takes for `sides` sides when one side takes `delay` turns: a third more for every two
// sides beyond the first (no more than the delay itself when it is 0 or less).
int32_t fortification_turns(int32_t delay, int32_t sides);

class FortifyDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        fortify_ok_button,
        fortify_cancel_button,
        fortify_sides_text,
        fortify_offset_text,
        fortify_sides_arrows,
        fortify_offset_arrows,
    };

    FortifyDialog() : GameDialog("fortify_dialog", layout) {}

    FortifySides choice;
    int32_t fortification_edge_id() const { return choice.fortification_edge_id; }

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#OK="), localized_text("#CMD_CANCEL=")};
    }
    Rect fortify_sides_arrows_rectangle() const;
    Rect fortify_offset_arrows_rectangle() const;
    Rect fortify_sides_text_rectangle() const { return part_rectangle(Part::fortify_sides_text); }
    Rect fortify_offset_text_rectangle() const { return part_rectangle(Part::fortify_offset_text); }
    Rect fortify_delay_text_rectangle() const;
    Rect fortification_rectangle() const;

    // The turns shown: those of the engineers' country for the choice.
    int32_t delay_turns() const;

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
    Rect relative(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    void draw_fortification_to_screen();
    void draw_tile_and_terrain_to_buffer();
    void draw_fortification_to_buffer();
    void draw_text_to_screen();
    void draw_arrows_to_screen();

    ArrowPictures arrows;
    std::optional<DeviceContext> fortification_buffer_dc;
    bool up_arrow_down = false;
    bool down_arrow_down = false;
};

} // namespace qvk
