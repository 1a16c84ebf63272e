// A modal dialog of the game: the platform's dialog window with the cursor it shows while it works.
#pragma once

#include "platform/window.h"

namespace qvk {

class ModalDialog : public DialogWindow {
public:
    // The hourglass while the dialog draws, the arrow again when it is done.
    void change_dialog_cursor_to_wait();
    void change_dialog_cursor_to_default();

    int cursor = 0; // the system cursor the dialog set last; 0 before any
};

} // namespace qvk
