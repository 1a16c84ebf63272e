// A campaign's victory conditions picture, shown over the dialog that opens it with one close button:
// from the campaign selection for the selected campaign, and from the options during a game for the
// campaign in play. Enter or the button closes it with 1, Escape with 2; it changes nothing.
#pragma once

#include <string>

#include "dialogs/game_dialog.h"

namespace qvk {

class VictoryConditionsDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { close_button };

    VictoryConditionsDialog() : GameDialog("victory_conditions_dialog", layout) {}

    // `path` is the picture's full game path: the campaign's folder and "Interface\victory_conditions.bmp".
    int32_t activate_dialog(Window& opener, const std::string& path);

    std::vector<Rect> button_rectangles() const override { return {close_button_rectangle()}; }
    std::vector<std::string> button_labels() const override { return {localized_text("#OK=")}; }
    Rect close_button_rectangle() const { return part_rectangle(Part::close_button); }

    std::string path;

protected:
    std::optional<std::string> picture_file_path(std::string_view file_name) const override;
    BitmapPtr load_dialog_bitmap() const override;
    void on_command(int32_t command_id) override;
};

// The same dialog opened from the options during a game.
using GameVictoryConditionsDialog = VictoryConditionsDialog;

// The picture of a campaign's victory conditions: the campaigns folder, "\_", the name and
// "\Interface\victory_conditions.bmp". None for a name that is not a plain file name (a name with a
// separator or ".." that a saved game carries must not lead the path out of the campaigns folder).
std::optional<std::string> victory_conditions_path(const std::string& campaigns_folder, const std::string& name);

} // namespace qvk
