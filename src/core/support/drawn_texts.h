// A watch over every text the game writes: each passes draw_text_in_rectangle, which tells the watcher,
// when one is set, what it wrote, where and how. The dialog tests use it to find texts cut by their boxes.
#pragma once

#include <functional>
#include <string>

#include "platform/font.h"
#include "platform/rect.h"
#include "platform/text.h"

namespace qvk {

struct DrawnText {
    std::string text;
    Rect rectangle;
    TextFormat format = 0;
    FontPtr font;
};

// Sets the one watcher (an empty one ends the watch).
void watch_drawn_texts(std::function<void(const DrawnText&)> watcher);

// Whether a drawn text fits its rectangle: as wide as its widest line at least, and, for a text that breaks
// between words, as high as all its lines.
bool drawn_text_fits(const DrawnText& drawn);

// Where a drawn text's letters stand: its lines' width and height, placed in its rectangle as its format
// places them, and cut by the rectangle unless it draws past it.
Rect drawn_text_extent(const DrawnText& drawn);

} // namespace qvk
