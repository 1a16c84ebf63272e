// The on/off switches of the set-up dialogs: the off picture drawn plain, the on picture and the picture
// of a switch that is on but may not be changed now drawn with the on picture's top-left colour left out.
// All three come from the plain Interface folder and have the size of the on picture.
#pragma once

#include <optional>

#include "platform/bitmap.h"
#include "platform/device_context.h"
#include "platform/rect.h"

namespace qvk {

class GameDialog;

struct SwitchPictures {
    void load(const GameDialog& dialog);
    void release();

    // A switch at (left, top), the size of the on picture.
    Rect switch_rectangle(int32_t left, int32_t top) const;

    void draw_off(DeviceContext& dc, const Rect& at) const;
    void draw_on(DeviceContext& dc, const Rect& at);
    void draw_disabled(DeviceContext& dc, const Rect& at);
    // The picture of a switch as the file holds it: on, on but fixed, or off.
    enum class Look { off, on, disabled };
    void draw(DeviceContext& dc, const Rect& at, Look look);

    BitmapPtr switch_off_bitmap;
    BitmapPtr switch_on_bitmap;
    BitmapPtr switch_disabled_bitmap;
    std::optional<DeviceContext> switch_on_dc;
    std::optional<DeviceContext> switch_disabled_dc;
};

} // namespace qvk
