/*
 * Draws shapes and capital lettering into a grid of pixels in memory and writes the result as an
 * uncompressed BMP. Frames, bevels, lines, gradients and letters all come down to fill_rect, which
 * clips to the picture; ellipses, triangles and pasted pictures go pixel by pixel through set.
 * Later calls paint over earlier ones, so the order of calls is the order of the layers. save_bmp
 * reads the finished pixels, picks 8 or 24 bits by the number of colours and passes one complete
 * buffer to write_bytes. Its colour table is the only changing state that pictures share.
 */
#include "picture.h"

#include "platform/file_system.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace qvk::sample {

Colour mix(Colour a, Colour b, float t)
{
    // The difference is taken as int, so it may be negative: darkening 120 by 0.35 gives 120 - 42
    // = 78. Nothing clamps t, which has to stay within 0 to 1 for the result to lie between the
    // two colours.
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return rgb(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b));
}

Colour lighter(Colour c, float amount) { return mix(c, rgb(255, 255, 255), amount); }
Colour darker(Colour c, float amount) { return mix(c, rgb(0, 0, 0), amount); }

bool on_tile_diamond(int x, int y)
{
    if (x < 0 || y < 0 || x >= 128 || y >= 64) return false;
    // Row distance from the nearer tip, so the halves mirror each other: rows 0 and 63 hold only x
    // 63 and 64, rows 31 and 32 hold x 1 to 126. Columns 0 and 127 are never part of the tile.
    int r = y <= 31 ? y : 63 - y;
    return x >= 63 - 2 * r && x <= 64 + 2 * r;
}

Picture::Picture(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill)
{
    if (width <= 0 || height <= 0) throw std::invalid_argument("picture size must be positive");
}

// Pixels lie row by row from the top, (x, y) at y * width_ + x. The max in the end of the range
// keeps it from running backwards: x = -10 with w = 5 gives x0 = 0 and x1 = -5, and becomes an
// empty fill.
void Picture::fill_rect(int x, int y, int w, int h, Colour c)
{
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int yy = y0; yy < y1; ++yy)
        std::fill(pixels_.begin() + static_cast<size_t>(yy) * width_ + x0,
                  pixels_.begin() + static_cast<size_t>(yy) * width_ + std::max(x0, x1), c);
}

// The thickness grows inwards, so the frame never passes the given rectangle.
void Picture::frame_rect(int x, int y, int w, int h, Colour c, int t)
{
    fill_rect(x, y, w, t, c);
    fill_rect(x, y + h - t, w, t, c);
    fill_rect(x, y, t, h, c);
    fill_rect(x + w - t, y, t, h, c);
}

void Picture::bevel_rect(int x, int y, int w, int h, Colour face, bool raised)
{
    fill_rect(x, y, w, h, face);
    Colour hi = lighter(face, 0.45f), lo = darker(face, 0.45f);
    if (!raised) std::swap(hi, lo);
    // The lo strips come after the hi ones and so own the top right and bottom left corners where
    // they cross.
    fill_rect(x, y, w, 2, hi);
    fill_rect(x, y, 2, h, hi);
    fill_rect(x, y + h - 2, w, 2, lo);
    fill_rect(x + w - 2, y, 2, h, lo);
}

// Bresenham's steps, both ends included, with a square stamped at each point. From (4, 8) to (7,
// 12) the points are (4, 8), (5, 9), (6, 10), (6, 11) and (7, 12).
void Picture::line(int x0, int y0, int x1, int y1, Colour c, int thickness)
{
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    int half = thickness / 2;
    while (true) {
        fill_rect(x0 - half, y0 - half, thickness, thickness, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests need the error as it stood before either step; that is how one pass can move
        // diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Picture::fill_ellipse(int cx, int cy, int rx, int ry, Colour c)
{
    // A zero radius would divide by zero below, so it draws nothing.
    if (rx <= 0 || ry <= 0) return;
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (static_cast<float>(x * x) / (rx * rx) + static_cast<float>(y * y) / (ry * ry) <= 1.0f)
                set(cx + x, cy + y, c);
}

void Picture::fill_circle(int cx, int cy, int radius, Colour c) { fill_ellipse(cx, cy, radius, radius, c); }

void Picture::fill_triangle(int x0, int y0, int x1, int y1, int x2, int y2, Colour c)
{
    int minx = std::min({x0, x1, x2}), maxx = std::max({x0, x1, x2});
    int miny = std::min({y0, y1, y2}), maxy = std::max({y0, y1, y2});
    auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = miny; y <= maxy; ++y)
        for (int x = minx; x <= maxx; ++x) {
            // Each value tells on which side of one edge the pixel lies. Its sign flips with the
            // direction of the corners, so all three not negative or all three not positive means
            // inside, and corners may come in either order. Zero counts, which includes the edges.
            int a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y), d = edge(x2, y2, x0, y0, x, y);
            if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) set(x, y, c);
        }
}

void Picture::vertical_gradient(int x, int y, int w, int h, Colour top, Colour bottom)
{
    // Dividing by h - 1 makes the last row exactly the bottom colour: four rows take 0, 1/3, 2/3
    // and 1. A single row takes the top colour.
    for (int i = 0; i < h; ++i) fill_rect(x, y + i, w, 1, mix(top, bottom, h > 1 ? float(i) / (h - 1) : 0.0f));
}

namespace {

// 5 x 7 glyphs, one string of 7 rows of 5 columns each ('#' set).
const std::map<char, const char*>& glyphs()
{
    // A new glyph needs all 35 characters, trailing blanks too: text reads up to index 34 without
    // checking the length.
    static const std::map<char, const char*> table = {
        {'A', " ### #   ##   #######   ##   ##   #"}, {'B', "#### #   ##   ##### #   ##   ##### "},
        {'C', " ### #   ##    #    #    #   # ### "}, {'D', "#### #   ##   ##   ##   ##   ##### "},
        {'E', "######    ###  #    #    #    #####"}, {'F', "######    ###  #    #    #    #    "},
        {'G', " ### #   ##    # ####   ##   # ####"}, {'H', "#   ##   #######   ##   ##   ##   #"},
        {'I', " ###   #    #    #    #    #   ### "}, {'J', "  ###   #    #    # #  # #  #  ##  "},
        {'K', "#   ##  # # #  ##   # #  #  # #   #"}, {'L', "#    #    #    #    #    #    #####"},
        {'M', "#   ### ### # ##   ##   ##   ##   #"}, {'N', "#   ###  ## # ##  ###   ##   ##   #"},
        {'O', " ### #   ##   ##   ##   ##   # ### "}, {'P', "#### #   ##   ##### #    #    #    "},
        {'Q', " ### #   ##   ##   ## # ##  #  ## #"}, {'R', "#### #   ##   ##### # #  #  # #   #"},
        {'S', " #####    #     ###     #    ##### "}, {'T', "#####  #    #    #    #    #    #  "},
        {'U', "#   ##   ##   ##   ##   ##   # ### "}, {'V', "#   ##   ##   ##   ##   # # #   #  "},
        {'W', "#   ##   ##   ##   ## # ## # # # # "}, {'X', "#   ##   # # #   #   # # #   ##   #"},
        {'Y', "#   ##   # # #   #    #    #    #  "}, {'Z', "#####    #   #   #   #   #    #####"},
        {'0', " ### #   ##  ### # ###  ##   # ### "}, {'1', "  #   ##    #    #    #    #   ### "},
        {'2', " ### #   #    #   #   #   #   #####"}, {'3', " ### #   #    #  ##     ##   # ### "},
        {'4', "   #   ##  # # #  # #####   #    # "}, {'5', "######    ####     #    ##   # ### "},
        {'6', " ### #    #    #### #   ##   # ### "}, {'7', "#####    #   #   #    #    #    #  "},
        {'8', " ### #   ##   # ### #   ##   # ### "}, {'9', " ### #   ##   # ####    #    # ### "},
        {'-', "               #####               "}, {'.', "                          ##   ##  "},
        {'+', "       #    #  #####  #    #       "}, {'/', "    #   #    #   #   #    #   #    "},
        {'!', "  #    #    #    #    #         #  "}, {'?', " ### #   #    #   #   #         #  "},
        {':', "      ##   ##        ##   ##       "}, {'\'', "  #    #                           "},
        {',', "                     ##    #   #   "}, {'&', " ##  #  # # #   #   # # ##  #  ## #"},
        {'(', "   #   #   #    #    #     #     # "}, {')', " #     #     #    #    #   #   #   "},
    };
    return table;
}

} // namespace

// Counts the blank column after the last letter as well: "MAX" at scale 1 is 18, though its ink
// spans 17. Callers that need the ink's width subtract one scale.
int Picture::text_width(const std::string& s, int scale) { return static_cast<int>(s.size()) * 6 * scale; }

// The check comes before the first pixel, so a text that does not fit throws and leaves the
// picture as it was. Small letters are drawn as capitals; a character without a glyph, such as a
// space, only advances. The result is the advance, with the gap after the last letter.
int Picture::text(int x, int y, const std::string& s, Colour c, int scale)
{
    // A text the picture cuts is a fault of the drawing, never a look.
    if (!s.empty() && (x < 0 || y < 0 || x + text_width(s, scale) - scale > width_ || y + 7 * scale > height_))
        throw std::logic_error("the text \"" + s + "\" leaves its " + std::to_string(width_) + " x " +
                               std::to_string(height_) + " picture");
    int cx = x;
    for (char ch : s) {
        char u = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        auto it = glyphs().find(u);
        if (it != glyphs().end()) {
            const char* g = it->second;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g[row * 5 + col] == '#') fill_rect(cx + col * scale, y + row * scale, scale, scale, c);
        }
        cx += 6 * scale;
    }
    return cx - x;
}

void Picture::centred_text(int cx, int y, const std::string& s, Colour c, int scale)
{
    // "MAX" centred on 30 starts at 30 - 17 / 2 = 22 and its ink ends at 38.
    text(cx - (text_width(s, scale) - scale) / 2, y, s, c, scale);
}

void Picture::paste(const Picture& p, int x, int y, bool keyed, Colour skip)
{
    for (int yy = 0; yy < p.height(); ++yy)
        for (int xx = 0; xx < p.width(); ++xx) {
            Colour c = p.at(xx, yy);
            if (!keyed || !(c == skip)) set(x + xx, y + yy, c);
        }
}

Picture Picture::mirrored() const
{
    Picture m(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) m.set(width_ - 1 - x, y, at(x, y));
    return m;
}

namespace {

// Low byte first, as BMP wants it, whatever the machine's own order; higher bits are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Below 1 << 24 for any colour, so it can index the table in save_bmp directly.
uint32_t packed(Colour c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

} // namespace

// The index table outlives the call and is shared by all pictures, so two saves must not run at
// once. Between calls every entry is -1.
void Picture::save_bmp(const std::string& path) const
{
    // Gather the palette; fall back to 24 bits as soon as it would pass 256 entries. The index table
    // covers every 24-bit colour so that large sheets need no per-pixel search.
    static std::vector<int16_t> index_of(1u << 24, -1);
    std::vector<uint32_t> entries;
    bool indexed = true;
    for (Colour c : pixels_) {
        uint32_t v = packed(c);
        if (index_of[v] >= 0) continue;
        // Tested only for a colour not yet seen: exactly 256 colours still make an indexed file,
        // the 257th turns it to 24 bits.
        if (entries.size() == 256) {
            indexed = false;
            break;
        }
        index_of[v] = static_cast<int16_t>(entries.size());
        entries.push_back(v);
    }
    // Clears just the entries this picture used, on every way out, exceptions included; stale ones
    // would give the next picture wrong indexes. It refers to entries and so must be declared
    // after it.
    struct Reset {
        std::vector<uint32_t>& used;
        ~Reset()
        {
            for (uint32_t v : used) index_of[v] = -1;
        }
    } reset{entries};

    const int bits = indexed ? 8 : 24;
    // BMP rows fill whole groups of four bytes: 77 pixels take 80 bytes at 8 bits, and 232 rather
    // than 231 at 24.
    const uint32_t row_bytes = ((static_cast<uint32_t>(width_) * bits + 31) / 32) * 4;
    const uint32_t palette_bytes = indexed ? 256 * 4 : 0;
    // The pixels start behind the 14-byte file header, the 40-byte info header and the palette: at
    // 1078 when indexed, at 54 otherwise.
    const uint32_t offset = 14 + 40 + palette_bytes;
    const uint32_t image_bytes = row_bytes * static_cast<uint32_t>(height_);

    std::vector<uint8_t> out;
    out.reserve(offset + image_bytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + image_bytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width_));
    put32(out, static_cast<uint32_t>(height_)); // positive: rows stored bottom up
    put16(out, 1);
    put16(out, static_cast<uint32_t>(bits));
    put32(out, 0); // no compression
    put32(out, image_bytes);
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, indexed ? 256 : 0);
    put32(out, 0);
    if (indexed) {
        // Unused places are filled with black, since the offset and the colour count in the header
        // both assume 256 entries.
        for (size_t i = 0; i < 256; ++i) {
            uint32_t v = i < entries.size() ? entries[i] : 0;
            out.push_back(static_cast<uint8_t>(v));       // blue
            out.push_back(static_cast<uint8_t>(v >> 8));  // green
            out.push_back(static_cast<uint8_t>(v >> 16)); // red
            out.push_back(0);
        }
    }
    for (int y = height_ - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < width_; ++x) {
            Colour c = at(x, y);
            if (indexed) {
                out.push_back(static_cast<uint8_t>(index_of[packed(c)]));
            } else {
                out.push_back(c.b);
                out.push_back(c.g);
                out.push_back(c.r);
            }
        }
        // Pads the row with zeros to the length the header's sizes were computed from.
        out.resize(start + row_bytes, 0);
    }

    write_bytes(path, out.data(), out.size());
}

// The size travels with the pointer, so zero bytes in the data do not end it.
void write_bytes(const std::string& path, const void* bytes, size_t size)
{
    file_system::write_file(file_system::game_path(path), std::string_view(static_cast<const char*>(bytes), size));
}

} // namespace qvk::sample
