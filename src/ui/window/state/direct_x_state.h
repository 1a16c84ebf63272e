// The display system: whether it could be opened, and the display object of the default display.
#pragma once

#include <memory>
#include <string>

#include "platform/direct_draw.h"

namespace qvk {

struct DirectXState {
    bool dx = false;                // the display system is there: a display opened, modes listed
    std::shared_ptr<DirectDraw> dd; // display modes, cooperative level and surfaces; none before start-up
    std::string dx_diagnostic_file; // a plain text file of what the display offers
};

} // namespace qvk
