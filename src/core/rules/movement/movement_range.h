// A movement range in values: every taking of a cell by a movement flood, with the cell it was reached from
// and the points spent, and for each cell its first taking, which is the one a route is read back through.
//
// The rules' own lists of shared edges (EdgeList) cost three heap objects a cell; the floods fill this kept
// storage instead and make the shared list only for the callers that keep or show it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/map_position.h"
#include "support/failure.h"
#include "support/stored_containers.h"

namespace qvk {

class MovementRange {
public:
    // A cell of the map in plain coordinates (a MapPosition is a stored object, too heavy to copy a cell at a
    // time); it reads as a MapPosition wherever one is asked for.
    struct Cell {
        int32_t x = 0;
        int32_t y = 0;
        operator MapPosition() const { return MapPosition(x, y); }
        friend bool operator==(const Cell& a, const Cell& b) = default;
        friend bool operator==(const Cell& a, const MapPosition& b) { return a.x == b.x && a.y == b.y; }
    };
    // One taking: `to` the cell taken, `from` where it was reached from, `weight` the points spent on arrival.
    struct Entry {
        Cell from;
        Cell to;
        float weight = 0.0f;
    };

    // Empty, for a map of that size; the storage of the last range is kept.
    void reset(int32_t width, int32_t height)
    {
        if (width != width_ || height != height_) {
            width_ = std::max(width, 0);
            height_ = std::max(height, 0);
            first_taking_.assign(size_t(width_) * size_t(height_), 0);
        } else {
            for (const Entry& entry : entries_) first_taking_[index_of(entry.to.x, entry.to.y)] = 0;
        }
        entries_.clear();
    }
    bool on_map(int32_t x, int32_t y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    bool on_map(const MapPosition& position) const { return on_map(position.x, position.y); }
    // `to` lies on the map of the range.
    void add(const MapPosition& from, const MapPosition& to, float weight)
    {
        add(Cell{from.x, from.y}, Cell{to.x, to.y}, weight);
    }
    void add(Cell from, Cell to, float weight)
    {
        if (!on_map(to.x, to.y)) throw Failure("A range takes a cell off its map.");
        add_on_map(from, to, weight, index_of(to.x, to.y));
    }
    // The same for a caller that knows `to` lies on the map, at that map index (y * width + x).
    void add_on_map(Cell from, Cell to, float weight, size_t index)
    {
        entries_.push_back({from, to, weight});
        int32_t& first = first_taking_[index];
        if (first == 0) first = int32_t(entries_.size());
    }

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    // The first taking of the cell, or none: the entry a route is read back through.
    const Entry* first_entry(const MapPosition& position) const
    {
        if (!on_map(position)) return nullptr;
        const int32_t number = first_taking_[index_of(position.x, position.y)];
        return number == 0 ? nullptr : &entries_[size_t(number - 1)];
    }
    bool reaches(const MapPosition& position) const { return first_entry(position) != nullptr; }

private:
    size_t index_of(int32_t x, int32_t y) const { return size_t(y) * size_t(width_) + size_t(x); }

    std::vector<Entry> entries_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<int32_t> first_taking_; // by map index: the number (from 1) of each cell's first entry, 0 for none
};

// The values of a list of shared positions; an empty entry fails.
std::vector<MapPosition> position_values(const LinkedList<std::shared_ptr<MapPosition>>& positions);
// A new list of new positions.
LinkedList<std::shared_ptr<MapPosition>> shared_positions(const std::vector<MapPosition>& positions);

} // namespace qvk
