// Strength points bought for the selected unit with its controller's MPP: normally, the unit losing
// experience in proportion, or as elite reinforcement, which costs more and loses none. The points are
// chosen with an arrow pair or the max button, between 0 and what the unit may take and its controller
// pay; the unit's picture, strength, experience and the cost show the purchase as it would be.
//
//     ReinforceUnitDialog dialog;
//     dialog.activate_dialog(main_window, /*elite=*/false);  // the unit at last_unit_position_selected
#pragma once

#include <cstdint>
#include <memory>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"

namespace qvk {

class Unit;

class ReinforceUnitDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { reinforce_ok_button, reinforce_cancel_button, elite_ok_button, elite_cancel_button };

    ReinforceUnitDialog() : GameDialog("reinforce_unit_dialog", layout) {}

    int32_t activate_dialog(Window& window, bool elite);

    std::shared_ptr<Unit> unit;
    bool elite_reinforcements = false;
    int32_t reinforce_value = 0;
    int32_t max_points = 0;

    // What the points chosen cost, and the experience the unit keeps after them.
    int32_t cost() const;
    float experience_after() const;
    // The experience lost, in whole percent of the unit's experience (0 without experience).
    int32_t experience_loss_percent() const;
    // The purchase of the points chosen: strength, experience, points left, the controller's MPP and,
    // in e-mail and network games, the record of it. Nothing at all for 0 points.
    void buy_reinforcement();

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#OK="), localized_text("#CMD_CANCEL=")};
    }
    Rect reinforce_arrows_rectangle() const;
    Rect reinforce_max_button_rectangle() const;
    Rect reinforce_max_text_rectangle() const;
    Rect reinforce_experience_loss_rectangle() const;
    Rect reinforce_cost_rectangle() const;
    Rect reinforce_available_mpp_rectangle() const;
    Rect reinforce_unit_text_rectangle() const;
    Rect reinforce_experience_rectangle() const;

    void on_timer(int timer_id) override;
    void on_set_focus() override;

protected:
    std::string dialog_bitmap_name() const override
    {
        return elite_reinforcements ? "elite_reinforcements_dialog.bmp" : "reinforce_unit_dialog.bmp";
    }
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    void draw_own_parts_to_screen() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    Rect relative(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    int32_t arrows_top() const { return elite_reinforcements ? 136 : 139; }
    void draw_unit_to_screen();
    void draw_unit_strength_to_screen();
    void draw_strength_value_to_screen();
    void draw_unit_text_to_screen();
    void draw_unit_experience_medals_to_screen();
    void draw_max_points_to_screen();
    void draw_experience_loss_to_screen();
    void draw_cost_to_screen();
    void draw_available_mpp_to_screen();
    void draw_arrows_to_screen();
    void redraw_purchase();
    void text_line(const std::string& text, const Rect& r, ColorRef colour, bool restore);

    ArrowPictures arrows;
    BitmapPtr max_button_down_bitmap;
    bool up_arrow_down = false;
    bool down_arrow_down = false;
    bool max_button_down = false;
};

} // namespace qvk
