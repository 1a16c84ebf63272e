#include "platform/font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace qvk {

namespace {

void start_font_renderer()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("Font renderer failed to start: ") + TTF_GetError());
    });
}

// The faces the game names, drawn with fonts of the same widths.
std::string family_for(const std::string& face)
{
    if (face == "Arial") return "Liberation Sans";
    if (face == "Courier New") return "Liberation Mono";
    if (face == "Times New Roman") return "Liberation Serif";
    return face;
}

struct FontMatch {
    std::string file;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
};

FontMatch match_font(const LogicalFont& font)
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (!FcInit()) throw std::runtime_error("Fontconfig failed to start");
    const std::string family = family_for(font.face_name);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(std::clamp(font.weight, 1, 1000)));
    FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FontMatch match;
    FcChar8* file = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
        match.file = reinterpret_cast<const char*>(file);
    if (found) {
        FcPatternGetInteger(found, FC_WEIGHT, 0, &match.weight);
        FcPatternGetInteger(found, FC_SLANT, 0, &match.slant);
        FcPatternDestroy(found);
    }
    if (match.file.empty()) throw std::runtime_error("No font file for \"" + font.face_name + "\"");
    return match;
}

} // namespace

std::string font_file_for(const LogicalFont& font) { return match_font(font).file; }

char32_t windows_1252_to_unicode(uint8_t code)
{
    static constexpr char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return code >= 0x80 && code < 0xA0 ? char32_t(high[code - 0x80]) : char32_t(code);
}

DrawingFont::DrawingFont(const LogicalFont& font) : logical_(font)
{
    if (font.height <= 0)
        throw std::invalid_argument("Font \"" + font.face_name + "\": the cell height must be positive");
    start_font_renderer();
    const FontMatch match = match_font(font);
    file_ = match.file;

    // The cell height spans the font's ascent and descent. Measure their sum once at a large size, then
    // open the font at the size that makes it the requested height. At 1 dot per inch a point size of
    // 72 n draws n pixels to the em, so the size is set in steps of 1/72 pixel.
    constexpr int probe_size = 1000;
    TTF_Font* probe = TTF_OpenFont(file_.c_str(), probe_size);
    if (!probe) throw std::runtime_error("Font file \"" + file_ + "\" cannot be opened: " + TTF_GetError());
    const double cell_per_em = std::max(TTF_FontHeight(probe), 1) / double(probe_size);
    const double ascent_share =
        double(TTF_FontAscent(probe)) / std::max(TTF_FontAscent(probe) - TTF_FontDescent(probe), 1);
    TTF_CloseFont(probe);
    const int point_size = std::max(1, int(std::lround(font.height / cell_per_em * 72.0)));
    ttf_ = TTF_OpenFontDPI(file_.c_str(), point_size, 1, 1);
    if (!ttf_) throw std::runtime_error("Font file \"" + file_ + "\" cannot be opened: " + TTF_GetError());
    TTF_SetFontKerning(ttf_, 0);
    int style = TTF_STYLE_NORMAL;
    if (font.weight >= 600 && match.weight < FC_WEIGHT_DEMIBOLD) style |= TTF_STYLE_BOLD;
    if (font.italic && match.slant == FC_SLANT_ROMAN) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(ttf_, style);
    // The base line lies at the font's share of ascent in the cell, rounded to the nearest pixel; the
    // renderer puts it at its own (rounded up) ascent, so its pictures move by the difference.
    ascent_ = int32_t(std::lround(font.height * ascent_share));
    glyph_top_ = ascent_ - TTF_FontAscent(ttf_);
}

DrawingFont::~DrawingFont()
{
    if (ttf_) TTF_CloseFont(ttf_);
}

const DrawingFont::Glyph& DrawingFont::glyph(uint8_t character) const
{
    std::unique_ptr<Glyph>& slot = glyphs_[character];
    if (slot) return *slot;
    slot = std::make_unique<Glyph>();
    if (character < 0x20) // control characters take no room and show nothing
        return *slot;
    const char32_t code = windows_1252_to_unicode(character);
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf_, code, &min_x, &max_x, &min_y, &max_y, &advance) != 0) return *slot;
    slot->advance = advance;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf_, code, SDL_Color{255, 255, 255, 255});
    if (!rendered) return *slot;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return *slot;
    // The renderer starts its picture at the pen position, or further left for a glyph that reaches
    // left of it.
    slot->left = std::min(0, min_x);
    slot->top = glyph_top_;
    slot->width = argb->w;
    slot->height = argb->h;
    slot->coverage.resize(size_t(argb->w) * size_t(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) slot->coverage[size_t(y) * argb->w + x] = uint8_t(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return *slot;
}

Size DrawingFont::text_extent(std::string_view text) const
{
    int32_t width = 0;
    for (char c : text) width += advance(uint8_t(c));
    return {width, cell_height()};
}

const FontPtr& default_font()
{
    static const FontPtr font = create_font({"Arial", 16, 400, false});
    return font;
}

} // namespace qvk
