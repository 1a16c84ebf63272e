// A small software canvas for drawing the game's pictures in code, and the BMP file writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qvk::sample {

struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Colour, Colour) = default;
};

constexpr Colour rgb(int r, int g, int b)
{
    auto clamp = [](int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return {clamp(r), clamp(g), clamp(b)};
}

Colour mix(Colour a, Colour b, float t); // t = 0 gives a, 1 gives b
Colour lighter(Colour c, float amount);  // towards white
Colour darker(Colour c, float amount);   // towards black

// The colour every sheet keeps at pixel (0, 0): the transparent colour of its sprites.
constexpr Colour key_colour = rgb(255, 0, 255);

class Picture {
public:
    Picture(int width, int height, Colour fill = key_colour);

    int width() const { return width_; }
    int height() const { return height_; }
    Colour at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void set(int x, int y, Colour c)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<size_t>(y) * width_ + x] = c;
    }

    void fill_rect(int x, int y, int w, int h, Colour c);
    void frame_rect(int x, int y, int w, int h, Colour c, int thickness = 1);
    void bevel_rect(int x, int y, int w, int h, Colour face, bool raised);
    void line(int x0, int y0, int x1, int y1, Colour c, int thickness = 1);
    void fill_circle(int cx, int cy, int radius, Colour c);
    void fill_ellipse(int cx, int cy, int rx, int ry, Colour c);
    void fill_triangle(int x0, int y0, int x1, int y1, int x2, int y2, Colour c);
    void vertical_gradient(int x, int y, int w, int h, Colour top, Colour bottom);
    // Text in the built-in 5 x 7 pixel font; scale enlarges each font pixel. Returns the width drawn.
    int text(int x, int y, const std::string& s, Colour c, int scale = 1);
    static int text_width(const std::string& s, int scale = 1);
    void centred_text(int cx, int y, const std::string& s, Colour c, int scale = 1);

    // Copies another picture in at (x, y); pixels of `skip` colour are left out when `keyed`.
    void paste(const Picture& p, int x, int y, bool keyed = false, Colour skip = key_colour);
    Picture mirrored() const; // left to right

    // Writes a Windows BMP: 8 bits per pixel with a palette when 256 colours suffice, else 24 bits.
    void save_bmp(const std::string& path) const;

private:
    int width_, height_;
    std::vector<Colour> pixels_;
};

// True when (x, y) of a 128 x 64 tile box lies on the tile's diamond (the filled-tile shape).
bool on_tile_diamond(int x, int y);

// Writes a file of the data folder whole (a native path), never leaving a torn one; fails with a FileError
// that names the path and the system's reason when it cannot.
void write_bytes(const std::string& path, const void* bytes, size_t size);

} // namespace qvk::sample
