// The choice of side and strength at a new game: two buttons take the Axis or the Allied side and close
// the dialog; two arrow pairs set the difficulty (−100 % to +100 % in five steps) and the computer's
// experience bonus (0 to 2 in steps of 0.5). The network variant shows one pair instead, the turn timer
// in minutes (0 to 60), kept in the settings file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"

namespace qvk {

class Options;

class ChooseSideDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { axis_button, allied_button, left_arrows, right_arrows, back_button };

    ChooseSideDialog() : GameDialog("choose_side_dialog", layout) {}

    // Opens the dialog over the window; returns 1 after the Axis button, 2 after the Allied one or Escape,
    // `went_back` after Back (no side chosen: the new game is given up).
    int32_t activate_dialog(Window& window, bool network_game);
    static constexpr int32_t back_button = 2;
    static constexpr int32_t went_back = 3;

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#AXIS="), localized_text("#ALLIES="), localized_text("#BACK_BUTTON=")};
    }

    Rect axis_button_rectangle() const { return part_rectangle(Part::axis_button); }
    Rect allied_button_rectangle() const { return part_rectangle(Part::allied_button); }
    Rect left_arrows_rectangle() const;
    Rect right_arrows_rectangle() const;
    Rect left_value_text_rectangle() const;
    Rect right_value_text_rectangle() const;

    void draw_text_to_screen();
    void draw_arrows_to_screen();

    // The texts of the two values as shown: the difficulty's key text with its percentage, the bonus
    // behind " + ", or the timer's minutes.
    std::string left_value_text() const;
    std::string right_value_text() const;

    int32_t master_play_time_minutes = 0; // the turn timer of the network variant, 0 to 60
    bool network_game = false;
    ArrowPictures arrows;

    // The arrow pressed and not yet released. Each arrow has its own, so a release steps only the value
    // of the arrow that was pressed, and only within its bounds.
    enum class Arrow { none, left_up, left_down, right_up, right_down };
    Arrow pressed_arrow = Arrow::none;

    // The arrow pair under the mouse, whose meaning the title line tells: 0 none, 1 the left, 2 the right.
    int32_t pair_hovered = 0;
    // The key of that text for a pair: the difficulty (or the network game's turn timer), the bonus.
    std::string pair_hint_key(int32_t pair) const;

protected:
    std::string dialog_bitmap_name() const override;
    std::optional<std::string> picture_file_path(std::string_view file_name) const override;
    void setup_own_parts() override;
    void draw_own_parts_to_screen() override;
    void on_button_highlighted(int32_t button) override;
    void on_button_left() override;
    void on_own_move(int x, int y) override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override { arrows.release(); }

private:
    std::shared_ptr<Options> options() const;
    bool may_move(Arrow arrow) const;
    void step(Arrow arrow);
    Arrow arrow_at(int x, int y) const;
    void draw_title(const std::string& key);
    std::string settings_file() const;
    void write_timer(int32_t minutes);
};

} // namespace qvk
