// The queue and the work maps of one breadth-first flood, kept from one call to the next.
//
// A flood over a large map would otherwise make a whole-map layer for every call (or for every seed of a
// connection map). A WorkMap remembers which cells it set, so emptying it costs as much as the flood did,
// and the next flood starts from all 0 exactly as with a new map.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/map_position.h"
#include "support/stored_containers.h"

namespace qvk {

// Makes `map` all 0 at the given size, reusing its storage when the size is the same.
template <class T>
void clear_map(Map<T>& map, int32_t width, int32_t height)
{
    if (map.width() == width && map.height() == height) {
        std::vector<T>& cells = map.write_cells();
        std::fill(cells.begin(), cells.end(), T{});
    } else {
        map = Map<T>(width, height);
    }
}

class WorkMap {
public:
    // All 0 and of the given size; only the cells set since the last reset are cleared.
    void reset(int32_t width, int32_t height)
    {
        if (map_.width() != width || map_.height() != height) {
            map_ = Map<int32_t>(width, height);
        } else {
            std::vector<int32_t>& cells = map_.write_cells();
            for (size_t index : touched_) cells[index] = 0;
        }
        touched_.clear();
    }

    const Map<int32_t>& map() const { return map_; }
    int32_t item(int32_t x, int32_t y) const { return map_.item(x, y); }
    int32_t item(const MapPosition& position) const { return map_.item(position.x, position.y); }

    void put(int32_t value, int32_t x, int32_t y)
    {
        int32_t& cell = map_.write(x, y);
        if (cell == 0 && value != 0) touched_.push_back(size_t(y) * size_t(map_.width()) + size_t(x));
        cell = value;
    }
    void put(int32_t value, const MapPosition& position) { put(value, position.x, position.y); }

private:
    Map<int32_t> map_;
    std::vector<size_t> touched_;
};

// A first-in first-out queue of positions whose storage is kept.
class PositionQueue {
public:
    void clear()
    {
        items_.clear();
        head_ = 0;
    }
    bool empty() const { return head_ == items_.size(); }
    void push(const MapPosition& position) { items_.push_back(position); }
    // Takes the position at the head off the queue.
    MapPosition pop() { return items_[head_++]; }

private:
    std::vector<MapPosition> items_;
    size_t head_ = 0;
};

// Everything one flood works with: its queue, the map of cells queued or taken, and a map of distances.
struct FloodWork {
    PositionQueue queue;
    WorkMap visited_map;
    WorkMap distance_map;

    void reset(int32_t width, int32_t height)
    {
        queue.clear();
        visited_map.reset(width, height);
        distance_map.reset(width, height);
    }
};

} // namespace qvk
