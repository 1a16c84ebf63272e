// cartograph: turns a picture of the map and a picture of one tile cut into 25 coloured regions into the
// tile grid of map.txt, choosing for every tile of the staggered grid the closest reference tile that may
// stand next to the tiles above it.
//
// This is the tool's conversion logic, free of any picture library: main.cpp loads the pictures with SDL
// and hands their pixel memory over as a Picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvk::cartograph {

// A loaded picture's pixel memory, read as it lies in memory.
struct Picture {
    int width = 0;
    int height = 0;
    int pitch = 0; // bytes from one row to the next
    int bytes_per_pixel = 0;
    const uint8_t* pixels = nullptr;
};

inline constexpr int max_columns = 256;
inline constexpr int max_rows = 128;
inline constexpr int region_count = 25;
inline constexpr int searched_references = 76;

// The raw value at (x, y): 1 to 4 bytes, low byte first; 0 for any other pixel size.
uint32_t get_pixel(const Picture& picture, int x, int y);

// The overlay region a pixel value names (0 to 24), or -1.
int region_index(uint32_t value);

// 25 digits, one per region: how much of the region the tile's non-255 source pixels fill, 0 to 9.
std::string tile_signature(const Picture& source, const Picture& overlay, int tile_x, int tile_y);

// The n-th field (from 1) of a text cut at the separator.
std::string nth_field(std::string_view text, char separator, int n);

// Whether a field of the "*"-separated list equals the number; the scan stops at the first empty field.
bool id_in_list(int number, std::string_view list);

// The ids that may stand below the upper-left neighbour a and the upper-right neighbour b, joined with "*";
// empty when either is 0 or nothing fits both (then nothing constrains the choice).
std::string allowed_tile_ids(int a, int b);

int digit_sum(std::string_view signature);

// The id of the closest reference tile the neighbours allow; 0 when none qualifies. Ties go to the earlier
// reference; a tile with a digit sum of 20 or more never takes a reference of all zeros.
int best_matching_tile(std::string_view signature, int a, int b);

// The same choice among the reference positions a candidate list ("*"-joined, empty: any) names.
int best_matching_tile_among(std::string_view signature, std::string_view candidates);

// The chosen ids of the whole grid.
class TileGrid {
public:
    TileGrid(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // q = 0: the base tile (x, y); q = 1: the half-offset tile below and right of it.
    int id(int x, int q, int y) const { return ids_[index(x, q, y)]; }
    void set_id(int x, int q, int y, int id) { ids_[index(x, q, y)] = id; }

private:
    int index(int x, int q, int y) const { return (y * columns_ + x) * 2 + q; }
    int columns_;
    int rows_;
    std::vector<int> ids_;
};

TileGrid build_tile_grid(const Picture& source, const Picture& overlay);

// Why the two pictures make no map, in a sentence; empty when they make one. A source smaller than one tile
// (the overlay's size) holds no whole tile, and an overlay with none of the 25 region colours gives every
// tile the same signature.
std::string map_refusal(const Picture& source, const Picture& overlay);

// What the map leaves out of a source that holds more whole tiles than a map does (256 x 128), in a
// sentence; empty when the map takes it all.
std::string cut_notice(const Picture& source, const Picture& overlay);

// map.txt: 2 x columns, rows, then per grid row each column's base and half-offset id; one number a line.
std::string map_text(const TileGrid& grid);

// The constant tables.
struct ReferenceTile {
    int id;
    const char* signature;
};
extern const ReferenceTile reference_tiles[77];
// The lists of ids allowed below-right of tile id (index id - 1) and below-left of it.
const std::string& lower_right_id_list(int id);
const std::string& lower_left_id_list(int id);

} // namespace qvk::cartograph
