// The multiplayer menu of the main menu: a game of two people taking turns at this computer, one whose
// turns travel by e-mail, one over a network (its second page: host or join), or a multiplayer game
// continued from its folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/setup/labelled_buttons_dialog.h"
#include "dialogs/setup/multiplayer_choice.h"

namespace qvk {

class MultiplayerDialog : public LabelledButtonsDialog, public MultiplayerChoice {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { first_button };

    MultiplayerDialog() : LabelledButtonsDialog("multiplayer_dialog", layout) {}

    Choice activate_dialog(Window& window);

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override;

    bool network_page = false; // the host and join page

protected:
    std::optional<std::string> picture_file_path(std::string_view file_name) const override;
    void setup_own_parts() override { network_page = false; }
    void draw_own_parts_to_screen() override;
    void on_button_highlighted(int32_t button) override;
    void on_button_left() override;
    void on_command(int32_t command_id) override;

private:
    void show_page(bool network);
};

} // namespace qvk
