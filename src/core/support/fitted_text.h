// A one-line text made to fit a box narrower than the text: written smaller, or cut with "...". For
// texts whose length comes with the data (a unit's name line), where the box stays as it is.
#pragma once

#include <string>

#include "support/draw_text_routines.h"

namespace qvk {

// The font a text too long for its box is written in instead (shared, as the other fonts).
const FontPtr& arial_12_semibold_font();

// The text as it is in `font` when it fits the rectangle; else in the `smaller` font; else, in the smaller
// font, cut after as many characters as leave room for "..." after them (no blank kept before the mark;
// the empty text when not even the mark fits).
struct FittedText {
    std::string text;
    FontPtr font;
};
FittedText fitted_text(const std::string& text, const Rect& rectangle, TextFormat format, const FontPtr& font,
                       const FontPtr& smaller);

} // namespace qvk
