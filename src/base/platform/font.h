// Fonts chosen as the game asks for them: a face name, a character cell height in pixels (internal
// leading included), a weight (400 normal, 600 semibold, 700 bold) and italic.
//
// "Arial", "Courier New" and "Times New Roman" are drawn with Liberation Sans, Liberation Mono and
// Liberation Serif, which have the same character widths; any other face is looked up through fontconfig.
// Glyphs are rendered with SDL2_ttf once per character and kept, so drawing text costs only blending.
// Characters are the game's 8-bit texts, read as Windows-1252.
#pragma once

#include "platform/rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace qvk {

struct LogicalFont {
    std::string face_name;
    int32_t height = 16; // the character cell height in pixels
    int32_t weight = 400;
    bool italic = false;
    friend bool operator==(const LogicalFont&, const LogicalFont&) = default;
};

// The font file that draws the logical font. Throws std::runtime_error when no file is found.
std::string font_file_for(const LogicalFont& font);

// A font that device contexts draw text with. (The font record kept in stored graphs is `Font`, a
// different class of the game's library.)
class DrawingFont {
public:
    // One rendered character: its coverage (0-255 per pixel, `width` x `height`), placed at `left`
    // pixels from the pen position and `top` pixels below the top of the character cell.
    struct Glyph {
        int32_t advance = 0;
        int32_t left = 0;
        int32_t top = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> coverage;
    };

    // Opens the font file. Throws std::runtime_error when it cannot be opened.
    explicit DrawingFont(const LogicalFont& font);
    ~DrawingFont();
    DrawingFont(const DrawingFont&) = delete;
    DrawingFont& operator=(const DrawingFont&) = delete;

    const LogicalFont& logical_font() const { return logical_; }
    const std::string& file() const { return file_; }

    // The height of one line of text, which is the requested cell height.
    int32_t cell_height() const { return logical_.height; }
    // Pixels from the top of the cell down to the base line.
    int32_t ascent() const { return ascent_; }

    const Glyph& glyph(uint8_t character) const;
    int32_t advance(uint8_t character) const { return glyph(character).advance; }
    // The width and height of a line of text: the sum of the advances, one cell high.
    Size text_extent(std::string_view text) const;

private:
    LogicalFont logical_;
    std::string file_;
    TTF_Font* ttf_ = nullptr;
    int32_t ascent_ = 0;
    int32_t glyph_top_ = 0;
    mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

using FontPtr = std::shared_ptr<const DrawingFont>;

inline FontPtr create_font(const LogicalFont& font) { return std::make_shared<const DrawingFont>(font); }

// The font a device context draws with when none is selected: "Arial", 16 pixels, normal weight.
const FontPtr& default_font();

// The Unicode character of a Windows-1252 code.
char32_t windows_1252_to_unicode(uint8_t code);

} // namespace qvk
