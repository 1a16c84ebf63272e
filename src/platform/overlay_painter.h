// Inside the platform layer: the few drawing steps of the layer's own pictures over the screen (popup menus
// and tool tips), on a frame buffer.
#pragma once

#include <string>

#include "platform/window.h"

namespace qvk::platform::overlay {

constexpr uint32_t rgb(int r, int g, int b) {
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

void fill_rect(const FrameBuffer& target, const Rect& rect, uint32_t colour);
void frame_rect(const FrameBuffer& target, const Rect& rect, uint32_t colour);

// The layer's menu and tool-tip text: one line in the system font.
int text_height();
int text_width(const std::string& text);
void draw_text(const FrameBuffer& target, int x, int y, const std::string& text, uint32_t colour);

}  // namespace qvk::platform::overlay
