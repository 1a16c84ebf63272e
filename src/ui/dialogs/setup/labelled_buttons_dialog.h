// A dialog whose buttons carry words that it makes from its texts, with a line centred across its picture.
#pragma once

#include <string>
#include <vector>

#include "dialogs/game_dialog.h"

namespace qvk {

class LabelledButtonsDialog : public GameDialog {
public:
    using GameDialog::GameDialog;

    // The labels, one for each of button_rectangles, in the same order.
    std::vector<std::string> button_labels() const override = 0;

protected:
    // A localised text of the main window (the key itself without one, in tests).
    std::string text(const std::string& key) const;
    // A text line centred across the dialog's picture, `top` pixels below its top.
    void draw_centred_line(const std::string& line, int32_t top, ColorRef color, bool large);
};

} // namespace qvk
