// The map sprite sheets of the Bitmaps folder.
#include "bitmaps.h"

#include "art.h"

#include <cmath>

namespace qvk::sample {

namespace {

// Indexed by the zero-based block number of a tile picture, so the order here fixes the order of
// the climate blocks in the sheet.
constexpr Climate tile_block_climates[5] = {Climate::temperate, Climate::frozen, Climate::desert, Climate::mud,
                                            Climate::winter};

// The tile sheet: five blocks of 80 pictures (temperate, frozen climate, desert, mud, winter ice),
// 16 to a row.
Picture tile_sheet(bool light)
{
    // The 16 x 25 cells are exactly the 5 x 80 pictures. Picture 81 gives (81 - 1) / 80 = 1, the
    // frozen block, and 80 % 80 + 1 = 1, its first shape, so the land shapes repeat from block to
    // block and only the colours change.
    return make_sheet(16, 25, 128, 64, [light](Picture& cell, int n) {
        Climate climate = tile_block_climates[(n - 1) / 80];
        int picture = (n - 1) % 80 + 1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) {
                // Pixels off the diamond are left as the cell was handed over, on the key colour,
                // so that neighbouring tiles can interlock when drawn.
                if (!on_tile_diamond(x, y)) continue;
                Colour c = tile_pixel_is_land(picture, x, y) ? land_colour(climate, x, y) : water_colour(climate, x, y);
                // Lightening comes last, so the light sheet has the same shapes and textures as
                // the normal one.
                cell.set(x, y, light ? lighter(c, 0.4f) : c);
            }
    });
}

// National colours: 72 land pictures per controlling country 1 to 45, stippled over the land.
Picture national_tile_sheet(const std::vector<CountryInfo>& countries)
{
    // 9 x 360 cells make 45 countries of 72 pictures. Picture 73 is country 2, land picture 1. The
    // country number indexes the vector directly, so it needs entries up to 45; entry 0 is not
    // used here.
    return make_sheet(9, 45 * 8, 128, 64, [&countries](Picture& cell, int n) {
        int country = (n - 1) / 72 + 1, picture = (n - 1) % 72 + 1;
        Colour c = countries[static_cast<size_t>(country)].colour;
        // The start column alternates with the row and x moves in twos, which gives a
        // checkerboard: half of the land pixels take the national colour and the others stay key
        // colour, letting the ground below show through.
        for (int y = 0; y < 64; ++y)
            for (int x = (y & 1); x < 128; x += 2)
                if (on_tile_diamond(x, y) && tile_pixel_is_land(picture, x, y)) cell.set(x, y, c);
    });
}

// The pixel where the tile's side toward direction d ends: the corners and the side middles.
void side_point(int direction, int& x, int& y)
{
    // Clockwise from the top corner: even directions are corners, odd ones side middles. Direction
    // 2 is the right corner (127, 32) and direction 3 the middle of the lower right side. There is
    // no range check, so callers must pass 0 to 7.
    static const int points[8][2] = {{64, 0}, {96, 16}, {127, 32}, {96, 48}, {64, 63}, {32, 48}, {0, 32}, {32, 16}};
    x = points[direction][0];
    y = points[direction][1];
}

// Roads and railways: picture m shows the links toward every direction whose bit is set in m.
Picture link_sheet(bool rail)
{
    // The picture number itself is the mask, so there is no picture for mask 0. Picture 5 has bits
    // 0 and 2 and links the top and right corners. The last cell, 256, has none of the eight low
    // bits set and shows just the hub.
    return make_sheet(16, 16, 128, 64, [rail](Picture& cell, int mask) {
        Colour bed = rail ? rgb(70, 60, 56) : rgb(186, 160, 110), edge = rail ? rgb(30, 30, 30) : rgb(120, 100, 70);
        for (int d = 0; d < 8; ++d) {
            if (!(mask & (1 << d))) continue;
            int x, y;
            side_point(d, x, y);
            // The edge goes down first and is two pixels wider than the bed, so a rim of it stays
            // visible on both sides. Swapping the two lines would hide the bed.
            cell.line(64, 32, x, y, edge, rail ? 5 : 6);
            cell.line(64, 32, x, y, bed, rail ? 3 : 4);
            if (rail)
                for (int t = 1; t < 6; ++t) {
                    // Sleepers stand at each sixth of the way out, without the centre and the far
                    // end. The product is formed before the division to keep precision: toward the
                    // right corner, t = 1 gives 64 + 63 / 6 = 74 and t = 5 gives 64 + 315 / 6 =
                    // 116.
                    int tx = 64 + (x - 64) * t / 6, ty = 32 + (y - 32) * t / 6;
                    cell.fill_rect(tx - 2, ty - 2, 5, 5, edge);
                }
        }
        // Drawn after all links, because the edge of a later link crosses the beds of earlier ones
        // at the centre; the hub covers that joint.
        cell.fill_circle(64, 32, rail ? 2 : 3, bed);
    });
}

// Rivers: picture m (1 to 15) runs along the diagonal sides in m (bit 0 north east, 1 south east,
// 2 south west, 3 north west); the sheet holds 56 pictures per season look (summer, frozen, winter).
Picture river_sheet(bool light)
{
    return make_sheet(14, 12, 128, 64, [light](Picture& cell, int n) {
        // The 15 masks repeat to fill a block of 56: three full runs, then masks 1 to 11 once
        // more. Picture 16 is mask 1 again, and picture 57 starts the frozen block with mask 1.
        int block = (n - 1) / 56, m = ((n - 1) % 56) % 15 + 1;
        Colour water = block == 0 ? rgb(40, 96, 190) : block == 1 ? rgb(90, 130, 190) : rgb(200, 220, 240);
        if (light) water = lighter(water, 0.4f);
        // Start and end of each side as x, y pairs, in the bit order of the mask. Each side begins
        // where the one before it ends, so rivers on adjoining sides meet at the corner.
        static const int sides[4][4] = {{64, 2, 124, 32}, {124, 32, 64, 62}, {64, 62, 4, 32}, {4, 32, 64, 2}};
        for (int s = 0; s < 4; ++s)
            if (m & (1 << s)) {
                // A little inside the side, so the river stays on its own tile.
                int x0 = 64 + (sides[s][0] - 64) * 9 / 10, y0 = 32 + (sides[s][1] - 32) * 8 / 10;
                // Both ends are pulled toward the centre (64, 32) by the same factors, so the
                // sides still join after shrinking. The north east side, (64, 2) to (124, 32),
                // becomes (64, 8) to (118, 32).
                int x1 = 64 + (sides[s][2] - 64) * 9 / 10, y1 = 32 + (sides[s][3] - 32) * 8 / 10;
                cell.line(x0, y0, x1, y1, water, 4);
            }
    });
}

// Terrain features 1 to 9 (forest, marsh, field, bocage, hill, mountain, oasis, desert, depression),
// 16 looks each: picture (id - 1) * 16 + look + 1; the second block of 152 is the frozen look.
Picture terrain_sheet(bool light)
{
    // 16 x 19 cells are two blocks of 152. Nine features of 16 looks use 144 of them, which leaves
    // eight blank cells at the end of each block.
    return make_sheet(16, 19, 128, 64, [light](Picture& cell, int n) {
        bool frozen = n > 152;
        // Picture 153 gives k = 0, so feature 1, look 0 again, now frozen. The noise below depends
        // on feature and look but not on the block, so a frozen picture has its marks in the same
        // places as its summer twin.
        int k = (n - 1) % 152, id = k / 16 + 1, look = k % 16;
        // k from 144 to 151 yields id 10, which has no drawing; the cell stays empty.
        if (id > 9) return;
        // Light wins over frozen: on the light sheet both blocks come out in the same lightened
        // colours.
        auto paint = [&](Colour c) { return light ? lighter(c, 0.4f) : frozen ? mix(c, rgb(235, 240, 245), 0.6f) : c; };
        for (int i = 0; i < 14; ++i) {
            // Since noise stays below 1, x runs from 24 to 103 and y from 14 to 49. Swapping the
            // first two arguments gives y a value of its own from the same seed.
            int x = 24 + static_cast<int>(noise(i, look, id) * 80), y = 14 + static_cast<int>(noise(look, i, id) * 36);
            // Spots too near the rim are dropped rather than moved, so a look may show fewer than
            // 14 marks. The three points stand for the foot and the two flanks of a mark.
            if (!on_tile_diamond(x, y + 6) || !on_tile_diamond(x - 8, y) || !on_tile_diamond(x + 8, y)) continue;
            switch (id) {
            case 1:
                cell.fill_triangle(x - 6, y + 6, x + 6, y + 6, x, y - 8, paint(rgb(30, 90, 40)));
                cell.fill_rect(x - 1, y + 6, 2, 3, paint(rgb(80, 60, 30)));
                break;
            case 2:
                cell.line(x - 6, y, x + 6, y, paint(rgb(60, 120, 120)), 2);
                cell.line(x, y, x, y - 5, paint(rgb(80, 120, 60)));
                break;
            case 3: cell.line(x - 8, y, x + 8, y - 2, paint(rgb(200, 190, 90)), 2); break;
            case 4:
                cell.fill_circle(x, y, 4, paint(rgb(60, 110, 50)));
                cell.line(x - 8, y + 4, x + 8, y + 4, paint(rgb(90, 80, 50)));
                break;
            case 5:
                cell.fill_ellipse(x, y, 10, 5, paint(rgb(140, 130, 80)));
                // The paler ellipse sits up and to the left of the first one, which makes the
                // mound look lit from that side.
                cell.fill_ellipse(x - 2, y - 2, 6, 2, paint(rgb(170, 160, 110)));
                break;
            case 6:
                cell.fill_triangle(x - 10, y + 6, x + 10, y + 6, x, y - 12, paint(rgb(120, 110, 100)));
                // The snow cap shares the peak at y - 12. Seven rows further down the mountain is
                // about 10 * 7 / 18 = 4 pixels wide on each side, which is why the cap's base is 4
                // each way and follows the slopes.
                cell.fill_triangle(x - 4, y - 5, x + 4, y - 5, x, y - 12, paint(rgb(240, 240, 240)));
                break;
            case 7:
                cell.fill_circle(x, y, 4, paint(rgb(40, 140, 200)));
                cell.line(x + 4, y - 2, x + 8, y - 10, paint(rgb(40, 110, 40)), 2);
                break;
            case 8: cell.fill_ellipse(x, y, 9, 3, paint(rgb(236, 208, 140))); break;
            case 9:
                cell.fill_ellipse(x, y, 9, 4, paint(rgb(150, 130, 100)));
                // The darker ellipse lies one row lower than the pale one, so the upper rim shows
                // wider and the shape reads as a hollow.
                cell.fill_ellipse(x, y + 1, 6, 2, paint(rgb(110, 90, 70)));
                break;
            }
        }
    });
}

// Resource pictures in 128 x 77 cells (the picture rises 13 pixels above its tile):
// 1 port, 2 oil, 3 mine, 4 village, 5 city, 6 capital, 7 fortress, 8 to 23 the fortifications of the
// sixteen side masks engineers can order; 24 to 68 are spare looks of the first seven.
void draw_resource(Picture& cell, int picture, Climate climate, bool light)
{
    // The climate tint is applied before the lightening, so unlike the light terrain, light
    // resources still differ by climate. All colours in this function must pass through here to
    // match their sheet.
    auto paint = [&](Colour c) {
        if (climate == Climate::winter)
            c = mix(c, rgb(240, 244, 250), 0.45f);
        else if (climate == Climate::frozen)
            c = mix(c, rgb(220, 226, 232), 0.3f);
        return light ? lighter(c, 0.4f) : c;
    };
    // The spare pictures cycle through kinds 1 to 7: 24 is a port again, 30 a fortress, 31 a port,
    // and the last, 68, a mine. They are drawn exactly like the first seven.
    int kind = picture <= 23 ? picture : (picture - 24) % 7 + 1;
    // The baseline is row 57, twelve rows below the tile's centre row 45. Buildings are placed
    // upward from it, so their lower edges line up.
    const int cx = 64, base = 13 + 44; // the tile's centre row in the tall cell is 13 + 32
    Colour wall = paint(rgb(170, 150, 120)), roof = paint(rgb(170, 60, 50)), ink = paint(rgb(40, 40, 40));
    switch (kind) {
    case 1: // port: pier, crane, anchor
        cell.fill_rect(cx - 26, base - 6, 52, 6, paint(rgb(120, 90, 60)));
        cell.line(cx + 10, base - 6, cx + 10, base - 30, ink, 2);
        cell.line(cx + 10, base - 30, cx + 26, base - 24, ink, 2);
        cell.fill_circle(cx - 12, base - 16, 6, paint(rgb(60, 80, 140)));
        break;
    case 2: // oil: derrick and tank
        cell.line(cx - 14, base, cx - 6, base - 34, ink, 2);
        cell.line(cx + 2, base, cx - 6, base - 34, ink, 2);
        cell.line(cx - 12, base - 12, cx, base - 12, ink);
        cell.fill_ellipse(cx + 16, base - 8, 10, 8, paint(rgb(90, 90, 90)));
        break;
    case 3: // mine: head frame and spoil heap
        cell.fill_triangle(cx - 24, base, cx + 4, base, cx - 10, base - 16, paint(rgb(80, 70, 60)));
        cell.frame_rect(cx + 6, base - 30, 14, 30, ink, 2);
        cell.fill_circle(cx + 13, base - 30, 4, ink);
        break;
    case 4: // village: two cottages
        for (int i = 0; i < 2; ++i) {
            int x = cx - 18 + i * 22;
            cell.fill_rect(x, base - 12, 14, 12, wall);
            cell.fill_triangle(x - 2, base - 12, x + 16, base - 12, x + 7, base - 20, roof);
        }
        break;
    case 5:
    case 6: // city and capital: a skyline; the capital with a dome and a star
        for (int i = 0; i < 5; ++i) {
            // Heights range from 14 to 33. The kind is part of the noise input, so city and
            // capital get different skylines, while each picture of one kind has the same one.
            int h = 14 + static_cast<int>(noise(i, kind, 3) * 20);
            cell.fill_rect(cx - 30 + i * 12, base - h, 10, h, wall);
            // The lit window hangs three rows below the roof, so it follows the building's height;
            // the minimum of 14 leaves room for it.
            cell.fill_rect(cx - 28 + i * 12, base - h + 3, 2, 2, paint(rgb(250, 230, 120)));
        }
        if (kind == 6) {
            // The dome is a full ellipse centred on the roof line of the tower. The wall drawn
            // next covers its lower half, so this order matters.
            cell.fill_ellipse(cx, base - 38, 9, 9, paint(rgb(200, 170, 60)));
            cell.fill_rect(cx - 10, base - 38, 20, 38, wall);
            cell.fill_triangle(cx - 4, base - 50, cx + 4, base - 50, cx, base - 58, paint(rgb(220, 30, 30)));
        }
        break;
    case 7: // fortress: towers and curtain wall
        cell.fill_rect(cx - 26, base - 18, 52, 18, paint(rgb(130, 130, 130)));
        for (int i = 0; i < 3; ++i) cell.fill_rect(cx - 30 + i * 26, base - 30, 10, 30, paint(rgb(110, 110, 110)));
        // The battlements fill the four rows directly above the curtain wall, whose top is at base
        // - 18; 4 pixels wide and 7 apart, they leave gaps of 3.
        for (int i = 0; i < 8; ++i) cell.fill_rect(cx - 26 + i * 7, base - 22, 4, 4, paint(rgb(130, 130, 130)));
        break;
    default: { // fortifications: a bunker line along each ordered side
        // Bits are the directions of side_point. The masks come in groups of four, covering runs
        // of one, three, five and seven neighbouring directions, with the start turned by two
        // directions each time. Picture 12 uses 0x07: top corner, upper right side, right corner.
        static const int masks[16] = {0x01, 0x04, 0x10, 0x40, 0x07, 0x1C, 0x70, 0xC1,
                                      0x1F, 0x7C, 0xF1, 0xC7, 0x7F, 0xFD, 0xF7, 0xDF};
        // Valid for kinds 8 to 23 only, which holds for picture numbers from 1 up, as larger ones
        // are folded into 1 to 7 before the switch.
        int mask = masks[kind - 8];
        for (int d = 0; d < 8; ++d) {
            if (!(mask & (1 << d))) continue;
            int x, y;
            side_point(d, x, y);
            // A bunker stands three fifths of the way from the centre to the side. side_point
            // works in the 64-row tile, so y is taken relative to 32 and then moved down by the 13
            // extra rows. For direction 2 this gives (64 + 37, 45) = (101, 45).
            int bx = 64 + (x - 64) * 3 / 5, by = 13 + 32 + (y - 32) * 3 / 5;
            cell.fill_rect(bx - 6, by - 5, 12, 8, paint(rgb(120, 120, 110)));
            cell.fill_rect(bx - 4, by - 3, 8, 2, ink);
        }
        cell.fill_circle(64, 45, 4, paint(rgb(100, 100, 90)));
        break;
    }
    }
}

// 17 x 12 cells hold three blocks of the 68 pictures. Picture 69 is the port in its frozen look,
// and picture 137 the port in its winter look.
Picture resource_sheet(bool light)
{
    return make_sheet(17, 12, 128, 77, [light](Picture& cell, int n) {
        int block = (n - 1) / 68, picture = (n - 1) % 68 + 1;
        // Block 2 is the frozen look; block 3 the winter look of ports (ice in the harbour).
        draw_resource(cell, picture,
                      block == 0   ? Climate::temperate
                      : block == 1 ? Climate::frozen
                                   : Climate::winter,
                      light);
    });
}

// Marks around a resource for the intercept (1 to 68) and escort (69 to 136) ranges.
Picture resource_silhouettes_sheet()
{
    // The number decides the colour alone: all 68 marks of a half are the same tile outline, so a
    // mark can be looked up with the number of the resource picture it surrounds.
    return make_sheet(17, 8, 128, 77, [](Picture& cell, int n) {
        Colour c = n <= 68 ? rgb(230, 60, 60) : rgb(60, 120, 230);
        // A pixel belongs to the outline if the diamond ends within three pixels to its left or
        // right. The loop runs over the plain tile, and the 13 added to y puts the outline on the
        // tile's place in the tall cell.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x)
                if (on_tile_diamond(x, y) && (!on_tile_diamond(x - 3, y) || !on_tile_diamond(x + 3, y)))
                    cell.set(x, y + 13, c);
    });
}

// The sides fall one row for every two columns, so looking 2 * thickness pixels sideways gives a
// line about thickness rows high. Testing left and right is enough, as each side of the diamond is
// slanted.
Picture diamond_outline(Colour c, int thickness)
{
    Picture p(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (on_tile_diamond(x, y) &&
                (!on_tile_diamond(x - 2 * thickness, y) || !on_tile_diamond(x + 2 * thickness, y)))
                p.set(x, y, c);
    return p;
}

// The unit sheets: 45 pictures per row, one row per nation set (the six majors, the Allied minors,
// the Axis minors); the 3-D sheet repeats the eight rows for frozen and for desert ground.
Picture unit_sheet(const std::vector<CountryInfo>& countries, UnitLook look)
{
    // The counters have no ground variants, so their rows stay below 8 and the tints further down
    // never apply to them.
    int rows = look == UnitLook::three_d ? 24 : 8;
    return make_sheet(45, rows, 77, 71, [&](Picture& cell, int n) {
        // Picture 361 is row 8, slot 1, set 1: the first unit of the first major on frozen ground.
        // Picture 721, row 16, starts the desert rows.
        int row = (n - 1) / 45, slot = (n - 1) % 45 + 1, set = row % 8 + 1;
        Colour body = column_colour(countries, set);
        // The higher limit has to be tested first, since desert rows would also pass the test for
        // frozen ones.
        if (row >= 16)
            body = mix(body, rgb(220, 190, 130), 0.35f);
        else if (row >= 8)
            body = mix(body, rgb(235, 240, 245), 0.35f);
        draw_unit(cell, slot, body, look);
    });
}

// Outline marks of the unit pictures: group 0 attached (green), 1 intercept (red), 2 escort (blue),
// 3 attachment range (yellow); 360 pictures per group on the 3-D sheet, five marks on the counters'.
Picture unit_silhouettes_sheet(UnitLook look)
{
    // The 3-D sheet has four groups and so uses the first four colours; the orange one appears
    // only on the sheet for the counters. The array is static so that both lambdas can reach it
    // without a capture.
    static const Colour marks[5] = {rgb(60, 200, 60), rgb(230, 60, 60), rgb(60, 120, 230), rgb(240, 220, 60),
                                    rgb(240, 140, 40)};
    if (look == UnitLook::military)
        return make_sheet(5, 1, 77, 71, [](Picture& cell, int n) { cell.frame_rect(12, 20, 54, 34, marks[n - 1], 3); });
    // 45 x 32 cells are four groups of 360, each matching the eight rows of 45 units. Only the
    // slot affects the shape, so the eight rows of a group are alike. Picture 361 begins group 1.
    return make_sheet(45, 32, 77, 71, [](Picture& cell, int n) {
        int group = (n - 1) / 360, slot = (n - 1) % 45 + 1;
        Picture shape(77, 71);
        // The unit is drawn on a scratch picture merely to learn its shape. The near black is
        // never shown; it just has to differ from the key colour, which marks the empty pixels.
        draw_unit(shape, slot, rgb(1, 1, 1), UnitLook::three_d);
        // The outermost rows and columns are skipped so that the four neighbours read below stay
        // inside the picture. Marks go on empty pixels touching the unit, so the outline surrounds
        // the unit instead of covering it.
        for (int y = 1; y < 70; ++y)
            for (int x = 1; x < 76; ++x)
                if (shape.at(x, y) == key_colour &&
                    (!(shape.at(x - 1, y) == key_colour) || !(shape.at(x + 1, y) == key_colour) ||
                     !(shape.at(x, y - 1) == key_colour) || !(shape.at(x, y + 1) == key_colour)))
                    cell.set(x, y, marks[group]);
    });
}

// A small flag on a staff for units and capitals, 37 x 36, five to a row by country id.
Picture pole_flag_sheet(const std::vector<CountryInfo>& countries)
{
    // The 5 x 9 cells match country ids 1 to 45 one for one, so the picture number is the id.
    return make_sheet(5, 9, 37, 36, [&](Picture& cell, int id) {
        cell.fill_rect(4, 4, 2, 30, rgb(60, 50, 40));
        draw_flag(cell, 6, 5, 28, 18, countries[static_cast<size_t>(id)]);
        // The frame comes after the flag, over its outer pixels; drawn earlier it would be painted
        // over.
        cell.frame_rect(6, 5, 28, 18, rgb(30, 30, 30));
    });
}

// The row count is rounded up. With 5 per row it is 49 / 5 = 9 full rows; with 8 it would be 52 /
// 8 = 6 rows, whose last three cells the check on id leaves blank instead of reading past country
// 45.
Picture plain_flag_sheet(const std::vector<CountryInfo>& countries, int w, int h, int per_row)
{
    return make_sheet(per_row, (45 + per_row - 1) / per_row, w, h, [&](Picture& cell, int id) {
        if (id > 45) return;
        draw_flag(cell, 1, 1, w - 2, h - 2, countries[static_cast<size_t>(id)]);
        cell.frame_rect(0, 0, w, h, rgb(20, 20, 20));
    });
}

Picture explosion_sheet()
{
    // The radius grows from 7 in frame 1 to 28 in frame 8. The ellipses are painted from the
    // largest to the smallest, so the bright core ends on top.
    return make_sheet(8, 1, 128, 64, [](Picture& cell, int frame) {
        int r = 4 + frame * 3;
        cell.fill_ellipse(64, 34, r + 4, (r + 4) * 2 / 3, rgb(200, 60, 20));
        cell.fill_ellipse(64, 34, r, r * 2 / 3, rgb(250, 160, 40));
        cell.fill_ellipse(64, 34, r / 2, r / 3, rgb(255, 240, 160));
        // Smoke appears in frames 6 to 8. It is drawn last to cover the upper part of the fire,
        // and its centre climbs one row per frame, from 24 to 22.
        if (frame > 5) cell.fill_ellipse(64, 30 - frame, r, r / 2, rgb(90, 90, 90));
    });
}

} // namespace

// Gives code outside this file the temperate, full-colour drawing. The cell must have the 128 x 77
// layout, and the picture number must be 1 or higher.
void draw_resource_picture(Picture& cell, int picture) { draw_resource(cell, picture, Climate::temperate, false); }

// The vector is indexed by country id, so it must hold entries 0 to 45, with 0 used for the last
// mini tile. Each sheet is built in memory and then written under a fixed name.
void write_bitmaps(const std::string& folder, const std::vector<CountryInfo>& countries)
{
    // The slash is added here, so the folder is given without one at its end.
    auto save = [&folder](const Picture& p, const char* name) { p.save_bmp(folder + "/" + name); };

    save(make_sheet(45, 2, 18, 21,
                    [&](Picture& cell, int n) {
                        const CountryInfo& c = countries[static_cast<size_t>((n - 1) % 45 + 1)];
                        bool flash = n > 45;
                        // The larger triangle is painted first and remains as a rim around the
                        // coloured one. Pictures 46 to 90 are the flash versions of countries 1 to
                        // 45.
                        cell.fill_triangle(2, 2, 16, 2, 9, 19, flash ? rgb(255, 255, 255) : rgb(20, 20, 20));
                        cell.fill_triangle(4, 3, 14, 3, 9, 16, flash ? lighter(c.colour, 0.6f) : c.colour);
                    }),
         "activation_sprites.bmp");
    save(make_sheet(8, 2, 128, 64,
                    [](Picture& cell, int n) {
                        int d = (n - 1) % 8, x, y;
                        side_point(d, x, y);
                        Colour c = n <= 8 ? rgb(230, 40, 40) : rgb(40, 80, 230);
                        // The shaft stops three quarters of the way to the side and the disc marks
                        // its head: picture 3 points right and ends at (64 + 63 * 3 / 4, 32) =
                        // (111, 32).
                        cell.line(64, 32, 64 + (x - 64) * 3 / 4, 32 + (y - 32) * 3 / 4, c, 4);
                        cell.fill_circle(64 + (x - 64) * 3 / 4, 32 + (y - 32) * 3 / 4, 5, c);
                    }),
         "arrow_sprites.bmp");
    // Four border styles of ten pieces: thin white, thick black, red, thick yellow.
    save(make_sheet(10, 4, 128, 64,
                    [](Picture& cell, int n) {
                        // Only the two right-hand sides have pieces. Piece 1 is the whole upper
                        // right side and 2 the whole lower right; from 3 on, odd pieces are
                        // quarters of the upper side and even ones quarters of the lower.
                        int style = (n - 1) / 10, k = (n - 1) % 10 + 1;
                        static const Colour colours[4] = {rgb(240, 240, 240), rgb(30, 30, 30), rgb(220, 40, 40),
                                                          rgb(240, 210, 60)};
                        Colour c = colours[style];
                        int thick = style % 2 == 1 ? 3 : 2;
                        if (k == 1)
                            cell.line(65, 1, 126, 31, c, thick);
                        else if (k == 2)
                            cell.line(126, 32, 65, 62, c, thick);
                        else if (k % 2 == 1) {
                            // q counts the quarters 0 to 3 from the top corner. Piece 5 has q = 1
                            // and runs from (80, 8) to (95, 15), starting where piece 3 ended.
                            int q = (k - 3) / 2;
                            cell.line(65 + q * 15, 1 + q * 7, 80 + q * 15, 8 + q * 7, c, thick);
                        } else {
                            int q = (k - 4) / 2;
                            // The same steps from the right corner down and to the left: piece 4
                            // runs from (126, 32) to (111, 39), and piece 10 ends at (66, 60).
                            cell.line(126 - q * 15, 32 + q * 7, 111 - q * 15, 39 + q * 7, c, thick);
                        }
                    }),
         "border_sprites.bmp");
    save(make_sheet(8, 2, 128, 64,
                    [&](Picture& cell, int n) {
                        int style = (n - 1) / 8, column = (n - 1) % 8 + 1;
                        Colour c = column_colour(countries, column);
                        if (style == 0) {
                            // The loop limits cut the corners off the diamond, which leaves an
                            // eight-sided counter.
                            for (int y = 8; y < 56; ++y)
                                for (int x = 16; x < 112; ++x)
                                    if (on_tile_diamond(x, y)) cell.set(x, y, c);
                        } else {
                            cell.fill_ellipse(64, 40, 40, 16, darker(c, 0.3f));
                            cell.fill_ellipse(64, 38, 38, 14, c);
                        }
                        // This pixel is read as a colour, so it must hold the exact column colour.
                        // Keep it the last step, after any decoration.
                        cell.set(64, 32, c); // the graph colour of the country's reports
                    }),
         "counter_sprites.bmp");
    save(explosion_sheet(), "explosion_sprites.bmp");

    // Built without make_sheet: a plain mask, black on the tile and white around it, with no key
    // colour set.
    Picture filled(128, 64, rgb(255, 255, 255));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (on_tile_diamond(x, y)) filled.set(x, y, rgb(0, 0, 0));
    save(filled, "filled_tile.bmp");

    Picture flags = pole_flag_sheet(countries);
    // The mirrored file is made from the same picture, so the two cannot drift apart.
    save(flags, "flag_sprites.bmp");
    save(flags.mirrored(), "flag_sprites_mirrored.bmp");
    save(resource_sheet(true), "light_resource_sprites.bmp");
    save(river_sheet(true), "light_river_sprites.bmp");
    save(terrain_sheet(true), "light_terrain_sprites.bmp");
    save(tile_sheet(true), "light_tile_sprites.bmp");

    auto weather = [](bool light) {
        return make_sheet(3, 1, 128, 64, [light](Picture& cell, int s) {
            Colour c = s == 1 ? rgb(150, 170, 210) : s == 2 ? rgb(250, 250, 255) : rgb(220, 190, 120);
            if (light) c = lighter(c, 0.5f);
            for (int i = 0; i < 60; ++i) {
                // Positions depend on the weather kind and the index but not on light, so the
                // light and normal sheets match mark for mark. x stays within 12 to 115 and y
                // within 4 to 59.
                int x = 12 + static_cast<int>(noise(i, s, 5) * 104), y = 4 + static_cast<int>(noise(s, i, 5) * 56);
                if (!on_tile_diamond(x, y)) continue;
                if (s == 1)
                    cell.line(x, y, x - 2, y + 5, c);
                else if (s == 2)
                    cell.fill_rect(x, y, 2, 2, c);
                else
                    cell.line(x, y, x + 5, y + 1, c);
            }
        });
    };
    save(weather(true), "light_weather_sprites.bmp");
    save(weather(false), "weather_sprites.bmp");
    auto weather_border = [](bool light) {
        return make_sheet(12, 8, 128, 64, [light](Picture& cell, int n) {
            // Four looks of 24 pieces: 1 to 4 are whole edges, 5 to 20 quarter edges, 21 to 24
            // corner dots.
            int group = (n - 1) / 24, k = (n - 1) % 24 + 1;
            Colour c = group == 0   ? rgb(240, 250, 255)
                       : group == 1 ? rgb(230, 190, 100)
                       : group == 2 ? rgb(130, 100, 60)
                                    : rgb(210, 230, 250);
            if (light) c = lighter(c, 0.4f);
            static const int edges[4][4] = {{64, 1, 126, 31}, {126, 32, 64, 62}, {64, 62, 1, 32}, {1, 31, 64, 1}};
            if (k <= 4) {
                const int* e = edges[k - 1];
                cell.line(e[0], e[1], e[2], e[3], c, 3);
            } else if (k <= 20) {
                // The pieces: a quarter of one edge each, four per edge.
                int edge = (k - 5) % 4, part = (k - 5) / 4;
                // The numbering goes round all four edges before moving on to the next quarter:
                // piece 5 is the first quarter of edge 0, piece 6 that of edge 1, and piece 9 the
                // second quarter of edge 0.
                const int* e = edges[edge];
                // Piece 9 runs from (79, 8) to (95, 16). A quarter's end uses the same formula as
                // the next one's start, so adjoining quarters meet without a gap.
                int x0 = e[0] + (e[2] - e[0]) * part / 4, y0 = e[1] + (e[3] - e[1]) * part / 4;
                int x1 = e[0] + (e[2] - e[0]) * (part + 1) / 4, y1 = e[1] + (e[3] - e[1]) * (part + 1) / 4;
                cell.line(x0, y0, x1, y1, c, 3);
            } else {
                // The order is top, bottom, right, left, which differs from the clockwise order of
                // the edges.
                static const int corners[4][2] = {{64, 3}, {64, 60}, {124, 32}, {3, 32}};
                cell.fill_circle(corners[k - 21][0], corners[k - 21][1], 3, c);
            }
        });
    };
    save(weather_border(true), "light_weather_border_sprites.bmp");
    save(weather_border(false), "weather_border_sprites.bmp");

    save(plain_flag_sheet(countries, 34, 22, 5), "military_flag_sprites.bmp");
    // The cells are filled completely, so the sheet is opaque: pixel (0, 0) belongs to country 1
    // and must not be taken as a key. Cell 46 holds the colour of country 0.
    save(make_sheet(
             46, 1, 4, 2,
             [&](Picture& cell, int n) {
                 cell.fill_rect(0, 0, 4, 2, n <= 45 ? countries[static_cast<size_t>(n)].colour : countries[0].colour);
             },
             SheetCopy::opaque),
         "mini_tile_sprites.bmp");
    save(make_sheet(5, 1, 14, 12,
                    [](Picture& cell, int n) {
                        static const Colour boxes[5] = {rgb(230, 230, 120), rgb(120, 200, 230), rgb(200, 120, 230),
                                                        rgb(230, 160, 90), rgb(160, 230, 140)};
                        cell.fill_rect(0, 0, 14, 12, boxes[n - 1]);
                        cell.frame_rect(0, 0, 14, 12, rgb(20, 20, 20));
                    }),
         "mode_sprites.bmp");
    save(national_tile_sheet(countries), "national_tile_sprites.bmp");
    save(link_sheet(true), "rail_sprites.bmp");
    save(make_sheet(8, 1, 14, 12,
                    [&](Picture& cell, int column) {
                        cell.fill_rect(0, 0, 14, 12, column_colour(countries, column));
                        cell.frame_rect(0, 0, 14, 12, rgb(20, 20, 20));
                    }),
         "resource_level_sprites.bmp");
    save(resource_silhouettes_sheet(), "resource_silhouettes_sprites.bmp");
    save(resource_sheet(false), "resource_sprites.bmp");
    save(make_sheet(6, 1, 22, 23,
                    [&](Picture& cell, int n) {
                        // 1 Allied, 2 Axis, 3 a major not at war; 4 to 6 the same below strength 6.
                        Colour c = (n - 1) % 3 == 0   ? rgb(70, 110, 200)
                                   : (n - 1) % 3 == 1 ? rgb(110, 110, 110)
                                                      : rgb(190, 190, 170);
                        if (n > 3) c = darker(c, 0.35f);
                        cell.fill_rect(0, 0, 22, 23, c);
                        cell.frame_rect(0, 0, 22, 23, rgb(20, 20, 20));
                    }),
         "resource_strength_sprites.bmp");
    save(river_sheet(false), "river_sprites.bmp");
    save(link_sheet(false), "road_sprites.bmp");
    save(make_sheet(4, 1, 128, 64,
                    [](Picture& cell, int n) {
                        Colour c = n == 1   ? rgb(250, 230, 60)
                                   : n == 2 ? rgb(250, 150, 40)
                                   : n == 3 ? rgb(255, 255, 255)
                                            : rgb(230, 60, 60);
                        // The outline has the size of the cell, hence the offset of 0, 0.
                        // Thickness 2 makes it twice as heavy as the tile outlines saved further
                        // down.
                        cell.paste(diamond_outline(c, 2), 0, 0, true);
                    }),
         "selection_sprites.bmp");
    save(make_sheet(8, 1, 18, 17,
                    [&](Picture& cell, int column) {
                        cell.fill_rect(0, 0, 18, 17, lighter(column_colour(countries, column), 0.3f));
                        cell.frame_rect(0, 0, 18, 17, rgb(20, 20, 20));
                    }),
         "strength_sprites.bmp");
    save(terrain_sheet(false), "terrain_sprites.bmp");
    save(make_sheet(8, 1, 128, 64,
                    [](Picture& cell, int n) {
                        // Sprite 1 serves the coast and land pictures, 1 to 8 the open-sea pictures 73 to 80.
                        for (int i = 0; i < 18; ++i) {
                            // x lies in 16 to 111 and y in 8 to 55. A streak is left out unless
                            // the points six pixels to either side are on the tile, so the number
                            // of streaks varies by picture.
                            int x = 16 + static_cast<int>(noise(i, n, 9) * 96),
                                y = 8 + static_cast<int>(noise(n, i, 9) * 48);
                            if (on_tile_diamond(x - 6, y) && on_tile_diamond(x + 6, y))
                                cell.line(x - 6, y + 2, x + 6, y - 2, rgb(230, 235, 245), 2);
                        }
                    }),
         "storm_sprites.bmp");
    Picture outline = diamond_outline(rgb(40, 40, 40), 1);
    // This file does not come from make_sheet, so the corner pixel that names the key colour is
    // set by hand before saving.
    outline.set(0, 0, key_colour);
    save(outline, "tile_outline.bmp");
    save(tile_sheet(false), "tile_sprites.bmp");
    // 8 x 15 cells are three slots of 40, and the slots look alike. Picture 50 gives 49 % 40 = 9,
    // so level 2, and 49 % 8 + 1 = 2, so column 2.
    save(make_sheet(8, 15, 10, 9,
                    [&](Picture& cell, int n) {
                        // 40 per slot, 8 per level: the level's bars in the colour column's colour.
                        int level = ((n - 1) % 40) / 8 + 1, column = (n - 1) % 8 + 1;
                        cell.fill_rect(0, 0, 10, 9, rgb(20, 20, 20));
                        // Bars are one pixel wide at x = 1, 3, 5 and 7. The fifth would land on 9,
                        // the last column, so it moves to 8 and keeps the dark border whole,
                        // touching the fourth bar.
                        for (int i = 0; i < level; ++i)
                            cell.fill_rect(1 + i * 2 - (i == 4 ? 1 : 0), 1, 1, 7,
                                           lighter(column_colour(countries, column), 0.3f));
                    }),
         "unit_level_sprites.bmp");
    // Outlines and units both come from draw_unit and are mirrored the same way, so an outline
    // still fits its unit in the mirrored pair.
    Picture silhouettes = unit_silhouettes_sheet(UnitLook::three_d);
    save(silhouettes, "unit_silhouettes_sprites_3d.bmp");
    save(silhouettes.mirrored(), "unit_silhouettes_sprites_3d_mirrored.bmp");
    save(unit_silhouettes_sheet(UnitLook::military), "unit_silhouettes_sprites_military.bmp");
    Picture units = unit_sheet(countries, UnitLook::three_d);
    save(units, "unit_sprites_3d.bmp");
    save(units.mirrored(), "unit_sprites_3d_mirrored.bmp");
    save(unit_sheet(countries, UnitLook::military), "unit_sprites_military.bmp");
    Picture yellow = diamond_outline(rgb(250, 230, 40), 1);
    yellow.set(0, 0, key_colour);
    save(yellow, "yellow_tile_outline.bmp");
}

} // namespace qvk::sample
