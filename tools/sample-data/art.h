// The drawing vocabulary shared by the sheets and the interface pictures: terrain, units, flags.
#pragma once

#include "countries.h"
#include "picture.h"

#include <array>
#include <functional>
#include <string>

namespace qvk::sample {

// How the game copies a sheet's cells: over what lies below with the key colour left out, whose pixel (0, 0)
// then names that colour, or whole, where pixel (0, 0) is the first cell's own.
enum class SheetCopy { keyed, opaque };

// A sheet of equal cells numbered from 1, row by row from the top left, on the key colour.
Picture make_sheet(int columns, int rows, int cell_width, int cell_height,
                   const std::function<void(Picture& cell, int number)>& draw_cell, SheetCopy copy = SheetCopy::keyed);

// Deterministic noise in [0, 1) for textures.
float noise(int x, int y, int seed);

// The ground of the 80 tile pictures: the land share (digits 0 water to 9 land) of the 25 regions of the
// 128 x 64 box, five rows of five from the top left; and which pixels of the box are land.
const char* tile_shape(int picture);
bool tile_pixel_is_land(int picture, int x, int y);

// Climate looks of the tile sheet blocks.
enum class Climate { temperate, frozen, desert, mud, winter };
Colour land_colour(Climate climate, int x, int y);
Colour water_colour(Climate climate, int x, int y);

// A flag in the country's pattern, filling the rectangle.
void draw_flag(Picture& p, int x, int y, int w, int h, const CountryInfo& country);

// A unit of type 0 to 21 (and the few extra pictures of the unit sheet) drawn in a 77 x 71 cell.
enum class UnitLook { three_d, military };
void draw_unit(Picture& cell, int slot, Colour body, UnitLook look);

// What each of the 45 positions of a unit-sheet row shows: the unit type (research looks of tanks and
// aircraft follow their first picture; 43 and 44 are spare corps looks), or -1 for the paratroops'
// transport plane at position 45.
int unit_type_at_slot(int slot);

// The colour column colours 1 to 8: the six majors, the Allied and neutral minors, the Axis minors.
Colour column_colour(const std::vector<CountryInfo>& countries, int column);

} // namespace qvk::sample
