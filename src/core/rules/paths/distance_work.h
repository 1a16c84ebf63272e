// The kept work of the distance floods inside one area (the distances of the path calculations), by cell of the
// grid (cell_grid.h): one record a cell, so that a step reads and writes one place through one pointer, each
// flood's record holding only what its steps ask, so that the flood touches few lines of memory; the flood
// (connection_maps.cpp, the only file to include this one) decides what the numbers mean. Each cell keeps a bar:
// a step from a cell at distance d is refused at once when d reaches it, one load and one compare. The cells'
// step facts, and the bars of the cells a flood never enters (the border, and cells of a kind the flood never
// steps onto), last from one flood to the next; each flood's other bars lie below those of the floods before, so
// a new flood clears nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/engine/cell_grid.h"

namespace qvk {

// What both floods keep of a cell.
struct DistanceCell {
    int32_t bar = 0;
    int32_t distance = 0; // the distance it was queued with last, once reached
    int32_t index = 0;    // its map index, y * width + x
};

// The land flood's record: 24 bytes.
struct LandDistanceCell : DistanceCell {
    int32_t cost = 0;          // what a step onto it costs
    int32_t terrain_cost = 0;  // what a step onto it costs that pays its terrain
    uint8_t flags = 0;         // what the flood under way knows of it
    uint8_t kind = 0;          // its kind, as in its TileFact
    uint8_t terrain_steps = 0; // the directions of the steps onto it that pay its terrain
    uint8_t guarded = 0;       // the sides a step off it crosses only onto water or a coast
};

// The naval flood's record, where every step costs the same: 16 bytes.
struct SeaDistanceCell : DistanceCell {
    uint8_t flags = 0;
    uint8_t kind = 0;
    uint8_t sea_entries = 0; // the sides by which a step off the water may enter it
};

template <class Cell>
struct DistanceWork {
    CellGrid grid;
    // The version of the kept facts the lasting facts and bars were taken at and the kinds they leave open, or 0
    // when the facts are taken from the tiles as the flood meets them and the bars bar only the border.
    uint64_t lasting_version = 0;
    uint32_t lasting_kinds = 0;
    int32_t base = 0; // the lowest bar of the flood under way
    std::vector<Cell> cells;
    // The queue of the cells' records (their byte offsets in `cells`), used as raw storage: as long as the map
    // has cells (each cell of the area is queued once) and grown when the shorter ways queuing cells again overrun it.
    std::vector<int32_t> queue;
};

} // namespace qvk
