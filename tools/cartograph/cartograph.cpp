/*
 * Turns two pictures into a grid of reference tile ids and the text of map.txt. For each tile, the
 * source pixels under each overlay region are counted into a 25-digit signature, and the reference
 * with the smallest squared distance to it wins. The ids already chosen for the two upper
 * neighbours narrow the candidates, so tiles have to be chosen from the top down. Id 0 stands for
 * "no tile" throughout and lifts the neighbour constraint. The refusal check belongs before the
 * grid is built, because it rules out sizes that hold no whole tile.
 */
#include "cartograph.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>

namespace qvk::cartograph {

namespace {

// The ids of a "*"-separated list up to its first empty field, in order.
template <class Visit>
void for_each_field(std::string_view list, Visit&& visit)
{
    // "2*5**7" visits 2 and 5 and stops at the empty field, so 7 is never seen. A last field
    // without "*" ends at the list's size, which moves start past it and ends the loop. The
    // visitor returns false to stop early.
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = std::min(list.find('*', start), list.size());
        if (end == start) return;
        if (!visit(std::atoi(std::string(list.substr(start, end - start)).c_str()))) return;
        start = end + 1;
    }
}

bool is_tile_id(int id) { return id >= 1 && id <= 80; }

// A candidate list as a set of ids; an empty list constrains nothing.
struct Candidates {
    // Set by any field, even one outside 1 to 80, so a list of only such ids allows nothing,
    // whereas an empty list allows everything.
    bool constrained = false;
    std::bitset<81> ids;
};

Candidates parse_candidates(std::string_view list)
{
    Candidates candidates;
    for_each_field(list, [&](int id) {
        candidates.constrained = true;
        if (is_tile_id(id)) candidates.ids.set(id);
        return true;
    });
    return candidates;
}

const Candidates& candidates(int a, int b)
{
    // The matching asks for the same pairs again and again, so each pair's list is intersected
    // once and kept for the whole run. The arrays have 81 entries a side so that ids index them
    // directly, and the returned reference stays valid because they are static.
    static std::array<std::array<Candidates, 81>, 81> cache;
    static std::array<std::array<bool, 81>, 81> known{};
    static const Candidates none;
    if (!is_tile_id(a) || !is_tile_id(b)) return none;
    if (!known[a][b]) {
        cache[a][b] = parse_candidates(allowed_tile_ids(a, b));
        known[a][b] = true;
    }
    return cache[a][b];
}

int best_among(std::string_view signature, const Candidates& allowed)
{
    // A signature this full must not become an empty tile, even when the neighbours allow nothing
    // closer; the result may then be 0.
    bool full_tile = digit_sum(signature) >= 20;
    int best = 99999;
    int result = 0;
    for (int position = 1; position <= searched_references; ++position) {
        // Candidates are tested by position in the table, while the result is the id stored there.
        // Positions above searched_references are never reached, even if a list names them.
        if (allowed.constrained && !allowed.ids.test(position)) continue;
        const ReferenceTile& reference = reference_tiles[position - 1];
        int distance = 0;
        for (int r = 0; r < region_count; ++r) {
            // A signature shorter than 25 digits counts as 0 in the regions it lacks.
            int digit = r < static_cast<int>(signature.size()) ? signature[r] - '0' : 0;
            int difference = digit - (reference.signature[r] - '0');
            distance += difference * difference;
        }
        if (distance < best && !(full_tile && digit_sum(reference.signature) == 0)) {
            result = reference.id;
            best = distance;
        }
    }
    return result;
}

std::string size_text(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

bool has_region(const Picture& overlay)
{
    for (int y = 0; y < overlay.height; ++y)
        for (int x = 0; x < overlay.width; ++x)
            if (region_index(get_pixel(overlay, x, y)) >= 0) return true;
    return false;
}

} // namespace

uint32_t get_pixel(const Picture& picture, int x, int y)
{
    // The offsets are widened before multiplying, so a large picture cannot overflow an int.
    const uint8_t* p = picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.pitch +
                       static_cast<std::ptrdiff_t>(x) * picture.bytes_per_pixel;
    switch (picture.bytes_per_pixel) {
    case 1: return p[0];
    case 2: return p[0] | p[1] << 8;
    case 3: return p[0] | p[1] << 8 | p[2] << 16;
    case 4: return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    default: return 0;
    }
}

int region_index(uint32_t value)
{
    uint32_t red = value >> 16;
    uint32_t green = value >> 8 & 0xFF;
    uint32_t blue = value & 0xFF;
    auto step = [](uint32_t level) {
        return level >= 64 && level <= 192 && level % 32 == 0 ? int(level - 64) / 32 : -1;
    };
    // Red gives the row and blue the column: red 96, green 128, blue 160 is row 1, column 3,
    // region 8.
    int row = step(red);
    int column = step(blue);
    if (green != 128 || row < 0 || column < 0) return -1;
    return 5 * row + column;
}

std::string tile_signature(const Picture& source, const Picture& overlay, int tile_x, int tile_y)
{
    std::array<int, region_count> white{};
    std::array<int, region_count> other{};
    for (int oy = 0; oy < overlay.height; ++oy) {
        int y = tile_y + oy;
        // Half-offset tiles can reach past the right and bottom edges; the pixels outside are left
        // out of both counts. The tile's origin must not be negative, as only these two edges are
        // checked.
        if (y >= source.height) break;
        for (int ox = 0; ox < overlay.width; ++ox) {
            int x = tile_x + ox;
            if (x >= source.width) break;
            int region = region_index(get_pixel(overlay, ox, oy));
            if (region < 0) continue;
            if (get_pixel(source, x, y) == 255)
                ++white[region];
            else
                ++other[region];
        }
    }
    std::string signature(region_count, '0');
    // The added 1 avoids a division by zero for a region without pixels and keeps the digit at 9
    // or less: 200 drawn pixels and no white give 2000 / 201 = 9, but 5 drawn pixels give only 50
    // / 6 = 8.
    for (int r = 0; r < region_count; ++r)
        signature[r] = static_cast<char>('0' + 10 * other[r] / (other[r] + white[r] + 1));
    return signature;
}

std::string nth_field(std::string_view text, char separator, int n)
{
    std::string field;
    int count = 1;
    for (char c : text) {
        // Counting past n ends the scan, so field 2 of "a*b*c" is "b"; a text with fewer than n
        // fields gives an empty string.
        if (c == separator) {
            if (++count > n) break;
        } else if (count == n) {
            field += c;
        }
    }
    return field;
}

bool id_in_list(int number, std::string_view list)
{
    bool found = false;
    for_each_field(list, [&](int id) {
        found = id == number;
        return !found;
    });
    return found;
}

std::string allowed_tile_ids(int a, int b)
{
    std::string allowed;
    if (!is_tile_id(a) || !is_tile_id(b)) return allowed;
    const std::string& below_left = lower_left_id_list(b);
    // The result keeps the order of a's list: "3*5*9" against "9*3" gives "3*9".
    for_each_field(lower_right_id_list(a), [&](int id) {
        if (id_in_list(id, below_left)) allowed += (allowed.empty() ? "" : "*") + std::to_string(id);
        return true;
    });
    return allowed;
}

int digit_sum(std::string_view signature)
{
    int sum = 0;
    for (char digit : signature) sum += digit - '0';
    return sum;
}

int best_matching_tile(std::string_view signature, int a, int b) { return best_among(signature, candidates(a, b)); }

int best_matching_tile_among(std::string_view signature, std::string_view candidates)
{
    return best_among(signature, parse_candidates(candidates));
}

TileGrid::TileGrid(int columns, int rows)
    : columns_(columns), rows_(rows), ids_(static_cast<std::size_t>(columns) * rows * 2, 0)
{}

TileGrid build_tile_grid(const Picture& source, const Picture& overlay)
{
    int w = overlay.width;
    int h = overlay.height;
    int columns = w > 0 ? std::min(source.width / w, max_columns) : 0;
    int rows = h > 0 ? std::min(source.height / h, max_rows) : 0;
    TileGrid grid(columns, rows);
    // Neighbours outside the grid read as 0, and a 0 on either side frees the tile from both
    // neighbours' lists.
    auto stored = [&](int x, int q, int y) { return x < 0 || x >= columns || y < 0 ? 0 : grid.id(x, q, y); };
    for (int y = 0; y < rows; ++y) {
        // The whole base row comes before the half-offset row, because a half-offset tile rests on
        // base tiles x and x + 1 of the same row, and a base tile on half-offset tiles x - 1 and x
        // of the row above.
        for (int q = 0; q <= 1; ++q) {
            for (int x = 0; x < columns; ++x) {
                int a = q == 1 ? stored(x, 0, y) : stored(x - 1, 1, y - 1);
                int b = q == 1 ? stored(x + 1, 0, y) : stored(x, 1, y - 1);
                int tile_x = x * w + q * (w / 2);
                int tile_y = y * h + q * (h / 2);
                grid.set_id(x, q, y, best_matching_tile(tile_signature(source, overlay, tile_x, tile_y), a, b));
            }
        }
    }
    return grid;
}

std::string map_refusal(const Picture& source, const Picture& overlay)
{
    if (overlay.width < 1 || overlay.height < 1 || source.width < overlay.width || source.height < overlay.height)
        return "source.bmp (" + size_text(source.width, source.height) + " pixels) is smaller than one tile, " +
               "the size of overlay.bmp (" + size_text(overlay.width, overlay.height) + " pixels)";
    // A pixel of fewer than three bytes is a palette number or too short for red, green and blue.
    if (overlay.bytes_per_pixel < 3)
        return "overlay.bmp has " + std::to_string(8 * overlay.bytes_per_pixel) +
               " bits a pixel, too few for the 25 region colours: save it with 24 or 32 bits a pixel";
    if (!has_region(overlay))
        return "overlay.bmp holds none of the 25 region colours (green 128, red and blue each 64, 96, 128, 160 "
               "or 192)";
    return "";
}

std::string cut_notice(const Picture& source, const Picture& overlay)
{
    if (overlay.width < 1 || overlay.height < 1) return "";
    const int across = source.width / overlay.width;
    const int down = source.height / overlay.height;
    if (across <= max_columns && down <= max_rows) return "";
    return "source.bmp holds " + size_text(across, down) + " whole tiles; the map takes the first " +
           size_text(std::min(across, max_columns), std::min(down, max_rows)) + " (at most " +
           size_text(max_columns, max_rows) + ")";
}

std::string map_text(const TileGrid& grid)
{
    // The width is doubled because each column carries two ids: 3 columns and 2 rows give "6", "2"
    // and then 12 ids.
    std::string text = std::to_string(2 * grid.columns()) + "\n" + std::to_string(grid.rows()) + "\n";
    for (int y = 0; y < grid.rows(); ++y)
        for (int x = 0; x < grid.columns(); ++x)
            for (int q = 0; q <= 1; ++q) text += std::to_string(grid.id(x, q, y)) + "\n";
    return text;
}

} // namespace qvk::cartograph
