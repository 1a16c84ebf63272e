// How many of the eight neighbours of each cell hold a unit, by the unit map's own index (y * width + x), and
// whether a unit stands on the cell itself. A neighbour off the map does not count.
//
// A move meets the zone of control of the units around a cell at every cell it looks at; with the count kept
// that question is one byte read instead of eight cells of the unit map. The rules object keeps it true
// through its one writer of the unit map (GameEngine::put_unit), like the index of units by type
// (unit_index.h), and makes it from the map at its first use and again whenever the campaign's unit map is
// another one or was written past that writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/unit.h"
#include "rules/engine/map_neighbours.h"
#include "rules/engine/unit_index.h"
#include "support/stored_containers.h"

namespace qvk {

class UnitsAround {
public:
    // A cell's byte: the count of its neighbours holding a unit in the bits of `around`, and `unit_here` when a
    // unit stands on the cell, so that a flood asks both of a cell in one read.
    static constexpr uint8_t around = 0x0F;
    static constexpr uint8_t unit_here = 0x80;
    uint8_t count(size_t index) const { return counts_[index] & around; }
    const uint8_t* cells() const { return counts_.data(); }

    // Whether the count was made from this unit map in this version (and every write since went through it).
    bool describes(const Map<std::shared_ptr<Unit>>& units, uint64_t version) const
    {
        return source_.is(units, version);
    }
    // A write that went through it left the unit map in this version.
    void followed(const Map<std::shared_ptr<Unit>>& units, uint64_t version) { source_.take(units, version); }

    void rebuild(const Map<std::shared_ptr<Unit>>& units, uint64_t version)
    {
        width_ = units.width();
        height_ = units.height();
        counts_.assign(units.cells().size(), 0);
        const std::shared_ptr<Unit>* cells = units.cells().data();
        for (int32_t y = 0; y < height_; ++y)
            for (int32_t x = 0; x < width_; ++x)
                if (cells[size_t(y) * size_t(width_) + size_t(x)]) {
                    add_around(x, y, 1);
                    counts_[size_t(y) * size_t(width_) + size_t(x)] |= unit_here;
                }
        source_.take(units, version);
    }

    // The cell (x, y) held a unit or none and now holds a unit or none.
    void replaced(int32_t x, int32_t y, bool had_unit, bool has_unit)
    {
        if (had_unit == has_unit) return;
        add_around(x, y, has_unit ? 1 : -1);
        counts_[size_t(y) * size_t(width_) + size_t(x)] ^= unit_here;
    }

private:
    // Each cell is among the neighbours of its own neighbours, so a unit counts for the cells around its own.
    void add_around(int32_t x, int32_t y, int change)
    {
        walk_neighbours(x, y, width_, height_, NeighbourBounds::whole_map, adjacency_walk, [&](int nx, int ny, int) {
            uint8_t& count = counts_[size_t(ny) * size_t(width_) + size_t(nx)];
            count = uint8_t(count + change);
        });
    }

    std::vector<uint8_t> counts_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    UnitMapSource source_;
};

} // namespace qvk
