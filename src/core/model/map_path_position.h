#pragma once
#include "support/stored_class.h"

namespace qvk {

// An open entry of a path search: a cell and the cost at which the search reached it. The order is reversed
// on the distance, so a max-first priority queue hands out the nearest entry first.
class MapPathPosition : public Stored {
public:
    int x = 0;
    int y = 0;
    float distance = 0.0f;

    MapPathPosition() = default;
    MapPathPosition(int x_, int y_, float distance_) : x(x_), y(y_), distance(distance_) {}

    void make(int x_, int y_, float distance_)
    {
        x = x_;
        y = y_;
        distance = distance_;
    }

    bool operator<(const MapPathPosition& other) const { return distance > other.distance; }

    QVK_STORED_CLASS(MapPathPosition)
};

} // namespace qvk
