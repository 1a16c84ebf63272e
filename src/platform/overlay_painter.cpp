/*
 * Fills and outlines rectangles straight in a frame buffer and gives the measures of the layer's
 * text. Right and bottom edges are exclusive throughout.
 */
#include "platform/overlay_painter.h"

#include <algorithm>

namespace qvk::platform::overlay {

void fill_rect(const FrameBuffer& target, const Rect& rect, uint32_t colour) {
    // Clips to the buffer: from -5 to 10 on a width of 8 fills columns 0 to 7.
    int left = std::max(rect.left, 0);
    int top = std::max(rect.top, 0);
    int right = std::min(rect.right, target.width);
    int bottom = std::min(rect.bottom, target.height);
    for (int y = top; y < bottom; ++y)
        std::fill(&target.at(left, y), &target.at(left, y) + std::max(right - left, 0), colour);
}

void frame_rect(const FrameBuffer& target, const Rect& rect, uint32_t colour) {
    // Four strips one pixel thick, inside the rectangle, each clipped by fill_rect.
    fill_rect(target, Rect{rect.left, rect.top, rect.right, rect.top + 1}, colour);
    fill_rect(target, Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    fill_rect(target, Rect{rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    fill_rect(target, Rect{rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

int text_height() { return 14; }

// Seven pixels for each byte: "Load" gives 28.
int text_width(const std::string& text) { return static_cast<int>(text.size()) * 7; }

void draw_text(const FrameBuffer&, int, int, const std::string&, uint32_t) {}

}  // namespace qvk::platform::overlay
