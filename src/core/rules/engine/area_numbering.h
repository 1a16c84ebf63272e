// Numbering the connected areas of the connection maps from the tiles' facts (tile_facts.h), on the cells of
// the grid (cell_grid.h): the same numbers as the generic numbering through the rules' step tests
// (connected_areas.h), which numbers the maps when the facts cannot be taken.
#pragma once

#include <algorithm>
#include <cstring>

#include "rules/engine/cell_grid.h"
#include "rules/engine/parity_walk.h"
#include "rules/engine/tile_facts.h"
#include "support/stored_containers.h"
#include "support/surface_type_ids.h"

namespace qvk {

// Which map cells the numbering may take at all: every one, or those of the land frame (columns 1 to W-2, rows
// 0 to H-2 in odd columns and 1 to H-2 in even columns).
enum class AreaFrame { whole_map, land };

// Marks the border and every cell outside the frame closed (-1), and each cell (x, y) of the frame open (0)
// when open(x, y, cell number) holds, else closed: the cells the numbering may step onto.
template <class Open>
void open_frame_cells(AreaWork& work, AreaFrame frame, Open&& open)
{
    const CellGrid& grid = work.grid;
    int32_t* areas = work.areas.data();
    // The border row above the map and the border cells before its first cell.
    std::fill(areas, areas + grid.first, -1);
    const bool land = frame == AreaFrame::land;
    const int32_t first_column = land ? 1 : 0, end_column = land ? grid.width - 1 : grid.width;
    for (int32_t y = 0; y < grid.height; ++y) {
        const int32_t row_cell = grid.cell(0, y);
        int32_t* row = areas + row_cell;
        // The row's cells, then the border cells up to the next row.
        std::fill(row, row + grid.stride, -1);
        if (land && y == grid.height - 1) continue;
        for (int32_t x = first_column; x < end_column; ++x) row[x] = open(x, y, row_cell + x) ? 0 : -1;
        // Row 0 of the even columns lies outside the land frame.
        if (land && y == 0)
            for (int32_t x = 0; x < grid.width; x += 2) row[x] = -1;
    }
    std::fill(areas + grid.cell(0, grid.height), areas + grid.count, -1);
}

// Copies the numbers of the map's cells to `out` in map order, 0 for the closed cells (-1), four cells at a time:
// the compiler leaves the plain loop a cell at a time.
inline void copy_areas_out(int32_t* out, const int32_t* area_of, const CellGrid& grid)
{
    using Four = int32_t __attribute__((vector_size(16)));
    for (int32_t y = 0; y < grid.height; ++y, out += grid.width) {
        const int32_t* row = area_of + grid.cell(0, y);
        int32_t x = 0;
        for (; x + 4 <= grid.width; x += 4) {
            Four four;
            std::memcpy(&four, row + x, sizeof four);
            four = four > 0 ? four : 0;
            std::memcpy(out + x, &four, sizeof four);
        }
        for (; x < grid.width; ++x) out[x] = std::max(row[x], 0);
    }
}

// Numbers the areas into `areas` as the generic numbering does: column by column, each cell for which
// is_seed(x, y, cell) holds (it is asked of every cell and refuses those numbered already) starts the next
// area, flooded breadth-first in the adjacency walk; an open neighbour (open_frame_cells) joins when
// joins(from cell, to cell, direction) holds. Closed cells and the border hold 0 in the result.
//
// The generic numbering floods each area on a visited map of its own, so a later area may run through cells
// an earlier one numbered and number the empty cells beyond them. It never finds one: every step out of a
// numbered cell leads to a numbered cell (the area that numbered the one reached everything beyond it), so
// the cells numbered so far stop a flood as well as cells it queued itself, and each cell is queued once.
// `areas` is given the map's size and every cell its number.
template <class IsSeed, class Joins>
void number_open_areas(Map<int32_t>& areas, AreaWork& work, IsSeed&& is_seed, Joins&& joins)
{
    const CellGrid grid = work.grid; // a copy: the steps stay out of reach of the stores below
    int32_t* area_of = work.areas.data();
    int32_t* queue = work.queue.data();
    int32_t area = 0;
    for (int32_t x = 0; x < grid.width; ++x) {
        for (int32_t y = 0, seed = grid.cell(x, 0); y < grid.height; ++y, seed += grid.stride) {
            if (!is_seed(x, y, seed)) continue;
            area_of[seed] = ++area;
            size_t head = 0, tail = 0;
            queue[tail++] = seed;
            while (head < tail) {
                const int32_t p = queue[head++];
                walk_parity_neighbours<adjacency_walk>(grid.stride, p, [&](int32_t q, int direction) {
                    if (area_of[q] != 0 || !joins(p, q, direction)) return;
                    area_of[q] = area;
                    queue[tail++] = q;
                });
            }
        }
    }
    if (areas.width() != grid.width || areas.height() != grid.height) areas = Map<int32_t>(grid.width, grid.height);
    copy_areas_out(areas.write_cells().data(), area_of, grid);
}

// The land areas on the cells' facts (by cell number), once the land and the coasts the flood may enter are
// opened (open_frame_cells): each open land cell starts an area (a coast never does); a step onto land leaves
// through an open side of the cell left, a step onto a coast always passes (the cells numbered are land or
// coasts, never water).
inline void number_land_areas(Map<int32_t>& areas, AreaWork& work, const TileFact* facts)
{
    const int32_t* const area_of = work.areas.data();
    number_open_areas(
        areas, work,
        [area_of, facts](int32_t, int32_t, int32_t c) {
            // Nearly every cell is numbered or closed by the time the scan reaches it: one branch, not two.
            return (area_of[c] == 0) & (facts[c].kind == type_id_index(TypeIdConstants::land));
        },
        [facts](int32_t p, int32_t q, int direction) {
            return (facts[q].kind != type_id_index(TypeIdConstants::land)) |
                   (((facts[p].land_exits >> direction) & 1) != 0);
        });
}

} // namespace qvk
