/*
 * Draws sample artwork in code: tile shapes and colours, flags and unit pictures, laid out in
 * sheets by a callback that fills one cell at a time. The functions keep no state, and their
 * irregular textures come from a hash of the pixel position, so the same arguments give the same
 * picture on every run. Land and water are decided by blending a 5 by 5 digit shape and roughening
 * its edge. Unit pictures go from a slot to a type and a variant, and then to one of two drawing
 * styles.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

namespace qvk::sample {

// Cells are numbered from 1, row by row: with 10 columns, cell 12 lands in column 1 of row 1,
// counted from 0. Each cell is drawn in a picture of its own, so the callback works in coordinates
// that start at the cell's corner.
Picture make_sheet(int columns, int rows, int cell_width, int cell_height,
                   const std::function<void(Picture&, int)>& draw_cell, SheetCopy copy)
{
    Picture sheet(columns * cell_width, rows * cell_height);
    for (int n = 1; n <= columns * rows; ++n) {
        Picture cell(cell_width, cell_height);
        draw_cell(cell, n);
        sheet.paste(cell, ((n - 1) % columns) * cell_width, ((n - 1) / columns) * cell_height);
    }
    // Pixel (0, 0) names the transparent colour of the whole sheet.
    if (copy == SheetCopy::keyed) sheet.set(0, 0, key_colour);
    return sheet;
}

// A hash rather than a random generator: the value depends only on x, y and seed, in whatever
// order pixels are drawn. The unsigned arithmetic wraps by definition, negative coordinates
// included. Only the low 16 bits are kept, so the result runs from 0 to just under 1.
float noise(int x, int y, int seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFF) / 65536.0f;
}

namespace {

// Land share of the 25 regions (5 rows of 5, top left first) of each tile picture, 0 water to 9 land.
// Pictures 1 to 72 are the coast and land shapes the map tool matches; 73 to 80 are open sea.
const std::array<const char*, 80> tile_shapes = {
    "0000070000982009975599999", "9500098100993009991099980", "9999999999052990001800000", "0899901999002990039900089",
    "9998099650995009700097000", "0000000037004697699999999", "0007900169004690066904899", "9999994245802103000000000",
    "0000000006000090007904999", "9995096000910005000000000", "0000070000950009982099970", "0899900699000990002800000",
    "9800094000900009502799999", "9999974438014390012900069", "0008900069136996489999999", "9999999988991009500098000",
    "0000000000000007779999999", "9900099000970009800098000", "9999999888000000000000000", "0007900079000890009900099",
    "0000000000000002000094000", "0004900006000000000000000", "0000000000000000000500069", "9500060000000000000000000",
    "9920199999999999999999999", "9999199990999919999999999", "9999999999999999999911399", "9999999999299990999919999",
    "0999939999699999999999999", "9999999999999999999999621", "9999999999999969999299991", "0159999999999999999999999",
    "0999907999099990399901599", "9999989999499991287900000", "9940099910999809998099980", "0000087700999839999999999",
    "9999999999999927893000000", "0029903999099990799907999", "0000002987299999999999999", "9998099980999909993099200",
    "1113099999999999999999999", "9999099993999919999299992", "9999999999999999999903111", "1999919999199994999909999",
    "0009900399199999999999999", "9999999998999409990099100", "9931099991999969999999999", "9999999999399991999901599",
    "9997099996999999999999999", "9999999999999998999906999", "0401099740997209999199970", "0999949999067990029800010",
    "0999945999999999999999999", "9999999999999999995899940", "1201106997189994999917999", "9998099995999939997035310",
    "5999999999999999999999999", "9999999999999999999999995", "5999999999999999999999995", "0799919999439999189994300",
    "0339989436999849999099990", "9999299994999939959810099", "9913189999199990999929999", "0080000500019000391000620",
    "2410029970099700331500000", "0000059200694407866001280", "9999999999999999999999999", "9999999999999999999999999",
    "9999999999999999999999999", "9999999999999999999999999", "9999999999999999999999999", "9999999999999999999999999",
    "0000000000000000000000000", "0000000000000000000000000", "0000000000000000000000000", "0000000000000000000000000",
    "0000000000000000000000000", "0000000000000000000000000", "0000000000000000000000000", "0000000000000000000000000",
};

// Takes a position as fractions of the tile's width and height and returns a land share from 0 to
// 9. The half taken off puts each digit at the centre of its region: fx 0.1 is exactly column 0,
// and fx 0.2 gives gx 0.5, halfway between columns 0 and 1. The clamp keeps the value flat in the
// outer half of the border regions.
float shape_value(int picture, float fx, float fy)
{
    const char* s = tile_shape(picture);
    // Bilinear blend between the region centres gives soft coast lines.
    float gx = std::clamp(fx * 5.0f - 0.5f, 0.0f, 4.0f), gy = std::clamp(fy * 5.0f - 0.5f, 0.0f, 4.0f);
    int x0 = static_cast<int>(gx), y0 = static_cast<int>(gy);
    // At gx 4 there is no column to the right, so the neighbour is the same column and the blend
    // changes nothing.
    int x1 = std::min(x0 + 1, 4), y1 = std::min(y0 + 1, 4);
    float tx = gx - x0, ty = gy - y0;
    auto d = [s](int x, int y) { return static_cast<float>(s[y * 5 + x] - '0'); };
    float top = d(x0, y0) + (d(x1, y0) - d(x0, y0)) * tx;
    float bottom = d(x0, y1) + (d(x1, y1) - d(x0, y1)) * tx;
    return top + (bottom - top) * ty;
}

} // namespace

// Numbers out of range take the nearest shape: 0 gives the first, 99 the last.
const char* tile_shape(int picture) { return tile_shapes[static_cast<size_t>(std::clamp(picture, 1, 80) - 1)]; }

bool tile_pixel_is_land(int picture, int x, int y)
{
    // The shape is stretched over a tile of 128 by 64 pixels and sampled at pixel centres.
    float v = shape_value(picture, (x + 0.5f) / 128.0f, (y + 0.5f) / 64.0f);
    // The noise moves the value by up to 0.75 either way in blocks of 3 by 3 pixels. Values of
    // 5.25 or more are therefore land and values of 3.75 or less water, and only the band between
    // them gets a ragged edge. The picture number is the seed, so two pictures of the same shape
    // still differ in their coast.
    return v + (noise(x / 3, y / 3, picture) - 0.5f) * 1.5f >= 4.5f;
}

Colour land_colour(Climate climate, int x, int y)
{
    // Halving the coordinates gives patches of 2 by 2 pixels. In the temperate climate about a
    // quarter of them take the first shade, a quarter the second and the rest the third.
    float n = noise(x / 2, y / 2, 7);
    switch (climate) {
    case Climate::temperate: return n < 0.25f ? rgb(96, 140, 64) : n < 0.5f ? rgb(112, 152, 72) : rgb(104, 146, 68);
    case Climate::frozen: return n < 0.3f ? rgb(176, 184, 160) : rgb(190, 196, 176);
    case Climate::desert: return n < 0.3f ? rgb(214, 186, 122) : rgb(226, 198, 136);
    case Climate::mud: return n < 0.3f ? rgb(120, 100, 64) : rgb(136, 114, 74);
    case Climate::winter: return n < 0.3f ? rgb(226, 232, 240) : rgb(240, 244, 250);
    }
    // Reached only for a value that has no case above.
    return rgb(0, 0, 0);
}

Colour water_colour(Climate climate, int x, int y)
{
    // Dividing x alone makes each ripple a streak four pixels wide and one high, on about 12 of
    // 100 streaks. The seed differs from the one for land, so the two textures do not line up.
    bool ripple = noise(x / 4, y, 11) < 0.12f;
    switch (climate) {
    case Climate::winter: return ripple ? rgb(188, 206, 226) : rgb(204, 220, 236);
    case Climate::frozen: return ripple ? rgb(72, 110, 160) : rgb(60, 98, 150);
    default: return ripple ? rgb(54, 102, 178) : rgb(42, 92, 168);
    }
}

// Draws within the rectangle at (x, y), in proportions taken from w and h with minimum thicknesses
// for small flags. The order of the fills matters, as later shapes cover earlier ones. A pattern
// that no branch knows becomes a plain field of the first colour.
void draw_flag(Picture& p, int x, int y, int w, int h, const CountryInfo& country)
{
    const auto& c = country.flag_colours;
    // A pattern that asks for more colours than the country has repeats the last one. The list
    // must hold at least one colour, since the index is taken from size - 1.
    auto col = [&c](size_t i) { return c[std::min(i, c.size() - 1)]; };
    const std::string& k = country.flag_pattern;
    if (k == "v3" || k == "v2") {
        // Each band's width is the difference of two rounded edges, so the bands meet without gaps
        // and fill the flag exactly: a width of 20 in 3 bands has its edges at 0, 6, 13 and 20,
        // giving widths of 6, 7 and 7.
        int bands = k == "v3" ? 3 : 2;
        for (int i = 0; i < bands; ++i)
            p.fill_rect(x + w * i / bands, y, w * (i + 1) / bands - w * i / bands, h, col(i));
    } else if (k == "h3" || k == "h2") {
        int bands = k == "h3" ? 3 : 2;
        for (int i = 0; i < bands; ++i)
            p.fill_rect(x, y + h * i / bands, w, h * (i + 1) / bands - h * i / bands, col(i));
    } else if (k == "nordic") {
        p.fill_rect(x, y, w, h, col(0));
        int t = std::max(2, h / 5);
        p.fill_rect(x + w / 3 - t / 2, y, t, h, col(1));
        p.fill_rect(x, y + h / 2 - t / 2, w, t, col(1));
    } else if (k == "union") {
        p.fill_rect(x, y, w, h, col(0));
        p.line(x, y, x + w - 1, y + h - 1, col(1), std::max(2, h / 6));
        p.line(x + w - 1, y, x, y + h - 1, col(1), std::max(2, h / 6));
        // The upright cross is painted twice, first two pixels wider in the second colour and then
        // in the third, which leaves a border one pixel wide on each side. Both come after the
        // diagonals, so that they cover the middle.
        int t = std::max(3, h / 4);
        p.fill_rect(x + w / 2 - t / 2 - 1, y, t + 2, h, col(1));
        p.fill_rect(x, y + h / 2 - t / 2 - 1, w, t + 2, col(1));
        p.fill_rect(x + w / 2 - t / 2, y, t, h, col(2));
        p.fill_rect(x, y + h / 2 - t / 2, w, t, col(2));
    } else if (k == "stars") {
        // Thirteen stripes begin and end with the first colour. The corner field covers the top
        // seven: at a height of 26 it is 14 high, which is exactly seven stripes of 2.
        for (int i = 0; i < 13; ++i)
            p.fill_rect(x, y + h * i / 13, w, h * (i + 1) / 13 - h * i / 13, i % 2 ? col(1) : col(0));
        p.fill_rect(x, y, w * 2 / 5, h * 7 / 13, col(2));
        for (int sy = y + 2; sy < y + h * 7 / 13 - 1; sy += 3)
            for (int sx = x + 2; sx < x + w * 2 / 5 - 1; sx += 3) p.set(sx, sy, col(1));
    } else if (k == "star") {
        p.fill_rect(x, y, w, h, col(0));
        int r = std::max(2, h / 5);
        p.fill_triangle(x + w / 5, y + h / 4 - r, x + w / 5 - r, y + h / 4 + r, x + w / 5 + r, y + h / 4 + r, col(1));
    } else if (k == "cross") {
        p.fill_rect(x, y, w, h, col(0));
        int r = h * 2 / 5;
        p.fill_circle(x + w / 2, y + h / 2, r, col(1));
        int t = std::max(2, r / 3);
        // The arms stop short of the disc's edge: with r = 8 they run from 6 above the centre to 6
        // below it, 13 pixels in all.
        p.fill_rect(x + w / 2 - t / 2, y + h / 2 - r + 2, t, 2 * r - 3, col(2));
        p.fill_rect(x + w / 2 - r + 2, y + h / 2 - t / 2, 2 * r - 3, t, col(2));
    } else if (k == "swiss") {
        p.fill_rect(x, y, w, h, col(0));
        int t = std::max(2, h / 5), l = h * 3 / 5;
        p.fill_rect(x + w / 2 - t / 2, y + h / 2 - l / 2, t, l, col(1));
        p.fill_rect(x + w / 2 - l / 2, y + h / 2 - t / 2, l, t, col(1));
    } else if (k == "crescent") {
        p.fill_rect(x, y, w, h, col(0));
        int r = h / 3;
        p.fill_circle(x + w * 2 / 5, y + h / 2, r, col(1));
        // The crescent is what remains when a smaller disc in the field's colour covers the right
        // side of the first: with r = 10 it has radius 8 and sits 5 to the right.
        p.fill_circle(x + w * 2 / 5 + r / 2, y + h / 2, r * 4 / 5, col(0));
    } else if (k == "triangle") {
        for (int i = 0; i < 2; ++i) p.fill_rect(x, y + h * i / 2, w, h / 2 + 1, col(i));
        // The size is checked here because col would otherwise repeat the second colour for the
        // triangle.
        if (c.size() > 2) p.fill_triangle(x, y, x, y + h - 1, x + w / 2, y + h / 2, col(2));
    } else {
        p.fill_rect(x, y, w, h, col(0));
    }
}

// Maps a picture's slot, from 1, to a unit type from 0 to 21, or to -1 for a slot without one.
// Types 10 to 13 own six slots each, a base picture and five variants: slot 11 and slots 12 to 16
// are all type 10. From slot 35 on, each slot is a type again, so 35 gives 14 and 42 gives 21.
// draw_unit repeats these ranges to find the variant, so the two must change together.
int unit_type_at_slot(int slot)
{
    if (slot >= 1 && slot <= 11) return slot - 1 == 10 ? 10 : slot - 1;
    if (slot >= 12 && slot <= 16) return 10;
    if (slot >= 17 && slot <= 22) return 11;
    if (slot >= 23 && slot <= 28) return 12;
    if (slot >= 29 && slot <= 34) return 13;
    if (slot >= 35 && slot <= 42) return slot - 21;
    if (slot == 43 || slot == 44) return 1; // spare corps looks
    return -1;
}

Colour column_colour(const std::vector<CountryInfo>& countries, int column)
{
    // The column is used directly as an index, so the list must hold at least seven countries, and
    // entry 0 is never used here.
    if (column >= 1 && column <= 6) return countries[static_cast<size_t>(column)].colour;
    return column == 7 ? rgb(150, 160, 120) : rgb(120, 110, 100);
}

namespace {

// The unit pictures: simple side views facing east, told apart by their outlines.
void draw_three_d(Picture& p, int type, int variant, Colour body)
{
    // Every shade but black comes from the body colour, so one drawing serves all countries. The
    // coordinates are fixed pixels and do not scale with the cell.
    Colour dark = darker(body, 0.45f), light = lighter(body, 0.35f), black = rgb(24, 24, 24);
    const int ground = 52;
    switch (type) {
    case 0: // HQ: command tent with a pennant
        p.fill_triangle(20, ground, 56, ground, 38, 26, body);
        p.fill_triangle(32, ground, 44, ground, 38, 36, dark);
        p.line(38, 26, 38, 12, black);
        p.fill_triangle(39, 12, 39, 20, 50, 16, light);
        break;
    case 1:
    case 2:
    case 3:
    case 19: { // infantry: one to four soldiers
        // Type 2 gets three soldiers, type 3 one, and types 1 and 19 two, each 12 pixels from the
        // next. Dark heads tell type 19 from type 1.
        int men = type == 1 ? 2 : type == 2 ? 3 : type == 3 ? 1 : 2;
        for (int i = 0; i < men; ++i) {
            int x = 24 + i * 12;
            p.fill_circle(x, 28, 4, type == 19 ? dark : light);
            p.fill_rect(x - 4, 32, 8, 12, body);
            p.fill_rect(x - 4, 44, 3, 8, dark);
            p.fill_rect(x + 1, 44, 3, 8, dark);
            p.line(x + 4, 34, x + 10, 24, black); // rifle
        }
        if (type == 3) p.fill_rect(18, 24, 14, 3, black); // commando beret band
        break;
    }
    case 4: // engineers: bulldozer
        p.fill_rect(20, 36, 30, 12, body);
        p.fill_rect(28, 26, 12, 10, light);
        p.fill_rect(50, 30, 6, 20, dark);
        p.fill_rect(18, 48, 34, 5, black);
        break;
    case 5: // paratroops: soldier under a canopy
        p.fill_ellipse(38, 18, 18, 9, light);
        p.fill_rect(20, 18, 36, 4, key_colour);
        p.line(22, 20, 36, 38, dark);
        p.line(54, 20, 40, 38, dark);
        p.fill_circle(38, 38, 3, body);
        p.fill_rect(35, 41, 7, 9, body);
        break;
    case 6:
    case 7:
    case 8:
    case 9: { // guns on carriages; rockets on a truck
        // The four types share wheels and bed and differ only in the barrels drawn over them.
        p.fill_circle(28, 48, 5, black);
        p.fill_circle(46, 48, 5, black);
        p.fill_rect(22, 38, 30, 8, body);
        if (type == 6) p.line(40, 40, 66, 36, dark, 3);
        if (type == 7) {
            p.line(36, 38, 56, 14, dark, 3);
            p.line(40, 38, 60, 18, dark, 2);
        }
        if (type == 8) p.line(40, 38, 68, 24, dark, 4);
        if (type == 9)
            for (int i = 0; i < 3; ++i) p.line(26 + i * 6, 36, 44 + i * 6, 20, light, 3);
        break;
    }
    case 10: { // tank: bigger with each research variant
        // Each variant widens the hull by two pixels, about evenly on both sides, and makes the
        // turret one pixel higher and wider. The turret's top rises as its height grows, so its
        // lower edge stays at 35: for variant 5 it starts at 21 and is 14 high.
        int grow = variant * 2;
        p.fill_rect(14 - grow / 2, 44, 46 + grow, 8, black);
        p.fill_rect(16 - grow / 2, 34, 42 + grow, 11, body);
        p.fill_rect(28, 26 - variant, 18 + variant, 9 + variant, light);
        p.line(44, 30, 66, 30 - variant / 2, dark, 3);
        break;
    }
    case 11:
    case 12:
    case 13: { // aircraft: fighter, dive bomber, four-engined bomber
        // The upper wing reaches the full span and the lower one half of it, so type 13 has its
        // tips at 8 and 50.
        int span = type == 13 ? 28 : type == 12 ? 22 : 18;
        p.fill_ellipse(38, 36, 26, 5, body);
        p.fill_triangle(34, 36, 42, 36, 38 - 4, 36 - span, light);
        p.fill_triangle(34, 36, 42, 36, 38 - 4, 36 + span / 2, dark);
        p.fill_triangle(12, 36, 18, 36, 12, 26, dark);
        if (variant > 0) p.fill_rect(60, 34, 4, 4, rgb(250, 200, 80)); // jet exhaust of later models
        break;
    }
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
    case 21: { // ships
        int length = type == 14 ? 60 : type == 15 ? 52 : type == 16 ? 42 : type == 17 ? 62 : type == 18 ? 44 : 50;
        // Hulls of different lengths stay centred on x = 38: a length of 60 starts at 8.
        int x0 = 38 - length / 2;
        // Type 18 has its own outline and leaves the case before the common hull is drawn.
        if (type == 18) {
            p.fill_ellipse(38, 46, length / 2, 5, dark);
            p.fill_rect(36, 36, 8, 8, body);
            break;
        }
        p.fill_triangle(x0, 40, x0 + length, 40, x0 + length - 6, 50, dark);
        p.fill_rect(x0 + 4, 40, length - 10, 10, dark);
        // The superstructure tells the remaining ships apart: type 17 has a flat deck along its
        // whole length, types 20 and 21 a long cabin, and the others a central block, a mast and a
        // gun.
        if (type == 17) {
            p.fill_rect(x0, 36, length, 4, body);
            p.fill_rect(x0 + length - 14, 28, 6, 8, light);
        } else if (type == 20 || type == 21) {
            p.fill_rect(x0 + 8, 30, length - 24, 10, body);
            p.fill_rect(x0 + length - 14, 24, 6, 16, light);
            if (type == 21) p.fill_rect(x0, 44, 6, 6, light);
        } else {
            p.fill_rect(x0 + length / 3, 30, length / 3, 10, body);
            p.fill_rect(x0 + length / 2 - 2, 20, 5, 10, light);
            p.line(x0 + length / 3 + 2, 34, x0 + 4, 30, black, type == 14 ? 3 : 2);
        }
        break;
    }
    // The cases above cover types 0 to 21, so what arrives here from draw_unit is type -1, a slot
    // without a type.
    default: // the paratroops' transport plane and the spare pictures
        p.fill_ellipse(38, 34, 28, 6, body);
        p.fill_rect(30, 20, 8, 30, light);
        break;
    }
}

// Military counters: a framed box with the branch symbol.
void draw_military(Picture& p, int type, Colour body)
{
    Colour ink = rgb(20, 20, 20);
    // The frame is the same for every type and its centre, (39, 37), anchors most symbols.
    int x0 = 14, y0 = 22, w = 50, h = 30;
    p.fill_rect(x0, y0, w, h, lighter(body, 0.25f));
    p.frame_rect(x0, y0, w, h, ink, 2);
    int cx = x0 + w / 2, cy = y0 + h / 2;
    switch (type) {
    case 0:
        p.fill_rect(x0, y0 + h, 3, 14, ink);
        p.text(cx - 8, cy - 3, "HQ", ink);
        break;
    case 1:
    case 2:
    case 3:
    case 19:
        p.line(x0, y0, x0 + w - 1, y0 + h - 1, ink, 2);
        p.line(x0 + w - 1, y0, x0, y0 + h - 1, ink, 2);
        // These types share the crossed lines, so the letters above the box are what tells them
        // apart.
        p.text(cx - 8, y0 - 9, type == 1 ? "XXX" : type == 2 ? "XXXX" : type == 3 ? "II" : "P", ink);
        break;
    case 4:
        p.fill_rect(cx - 10, cy - 4, 20, 3, ink);
        p.fill_rect(cx - 10, cy - 4, 3, 10, ink);
        p.fill_rect(cx + 7, cy - 4, 3, 10, ink);
        p.fill_rect(cx - 1, cy - 4, 3, 10, ink);
        break;
    case 5:
        p.line(x0, y0, x0 + w - 1, y0 + h - 1, ink, 2);
        p.line(x0 + w - 1, y0, x0, y0 + h - 1, ink, 2);
        p.fill_ellipse(cx, y0 + 6, 8, 3, ink);
        break;
    case 6:
        p.line(x0, y0 + h - 1, cx, y0, ink, 2);
        p.line(cx, y0, x0 + w - 1, y0 + h - 1, ink, 2);
        break;
    case 7: p.fill_ellipse(cx, y0 + h - 3, 14, 8, ink); break;
    case 8: p.fill_circle(cx, cy, 5, ink); break;
    case 9: p.fill_triangle(cx - 6, cy + 8, cx + 6, cy + 8, cx, cy - 10, ink); break;
    case 10: p.frame_rect(cx - 14, cy - 6, 28, 12, ink, 2); break;
    case 11:
    case 12:
    case 13:
        p.fill_ellipse(cx - 8, cy, 7, 4, ink);
        p.fill_ellipse(cx + 8, cy, 7, 4, ink);
        if (type == 12) p.fill_rect(cx - 1, cy + 5, 3, 6, ink);
        if (type == 13) p.text(cx - 2, y0 + 2, "B", ink);
        break;
    default: {
        // Types without a case of their own are drawn as a hull with letters, and one that is not
        // listed gets the hull alone.
        const char* label = type == 14   ? "BB"
                            : type == 15 ? "CA"
                            : type == 16 ? "DD"
                            : type == 17 ? "CV"
                            : type == 18 ? "SS"
                            : type == 20 ? "TR"
                            : type == 21 ? "AT"
                                         : "";
        p.fill_triangle(x0 + 4, cy + 6, x0 + w - 4, cy + 6, x0 + w - 10, cy + 12, ink);
        p.text(cx - 5, cy - 6, label, ink);
        break;
    }
    }
}

} // namespace

void draw_unit(Picture& cell, int slot, Colour body, UnitLook look)
{
    int type = unit_type_at_slot(slot);
    int variant = 0;
    // Base slots 11, 17, 23 and 29 keep variant 0, and the five slots after each count from 1 to
    // 5: slot 20 is variant 3 of type 11.
    if (slot >= 12 && slot <= 16)
        variant = slot - 11;
    else if (slot >= 18 && slot <= 22)
        variant = slot - 17;
    else if (slot >= 24 && slot <= 28)
        variant = slot - 23;
    else if (slot >= 30 && slot <= 34)
        variant = slot - 29;
    // Only the three-dimensional look shows variants; as counters, slots 11 to 16 are identical. A
    // slot without a type is given the counter of type 11, because the default there would draw a
    // ship's hull, whereas the other look has a plane as its default.
    if (look == UnitLook::three_d)
        draw_three_d(cell, type, variant, body);
    else
        draw_military(cell, type < 0 ? 11 : type, body);
}

} // namespace qvk::sample
