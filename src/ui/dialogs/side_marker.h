// The 18 × 21 side marker of a major power, as the dialogs show it beside a country.
#pragma once

#include <cstdint>

#include "platform/device_context.h"

namespace qvk {

class MainWindow;

// The marker of the major `marker_id` (the activation sheet's sprite of that number) at (x, y), its key
// colour left out; nothing while the window's surfaces are lost.
void draw_side_marker(DeviceContext& dc, MainWindow& window, int32_t marker_id, int32_t x, int32_t y);

} // namespace qvk
