// A movement range in values: every taking of a cell by a movement flood, with the cell it was reached from
// and the points spent, and for each cell its first taking, which is the one a route is read back through.
//
// The rules' own lists of shared edges (EdgeList) cost three heap objects a cell; the floods fill this kept
// storage instead and make the shared list only for the callers that keep or show it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/map_position.h"
#include "rules/engine/flood_work.h"
#include "support/stored_containers.h"

namespace qvk {

class MovementRange {
public:
    // One taking: `to` the cell taken, `from` where it was reached from, `weight` the points spent on arrival.
    struct Entry {
        MapPosition from;
        MapPosition to;
        float weight = 0.0f;
    };

    // Empty, for a map of that size; the storage of the last range is kept.
    void reset(int32_t width, int32_t height)
    {
        entries_.clear();
        first_taking_.reset(width, height);
    }
    void add(const MapPosition& from, const MapPosition& to, float weight)
    {
        entries_.push_back({from, to, weight});
        if (first_taking_.item(to) == 0) first_taking_.put(int32_t(entries_.size()), to);
    }

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    // The first taking of the cell, or none: the entry a route is read back through.
    const Entry* first_entry(const MapPosition& position) const
    {
        const Map<int32_t>& taken = first_taking_.map();
        if (!taken.valid_position(position.x, position.y)) return nullptr;
        const int32_t number = taken.item(position.x, position.y);
        return number == 0 ? nullptr : &entries_[size_t(number - 1)];
    }
    bool reaches(const MapPosition& position) const { return first_entry(position) != nullptr; }

private:
    std::vector<Entry> entries_;
    WorkMap first_taking_;  // the number (from 1) of each cell's first entry, 0 for none
};

// The values of a list of shared positions; an empty entry fails.
std::vector<MapPosition> position_values(const LinkedList<std::shared_ptr<MapPosition>>& positions);
// A new list of new positions.
LinkedList<std::shared_ptr<MapPosition>> shared_positions(const std::vector<MapPosition>& positions);

} // namespace qvk
