#pragma once
#include "support/stored_class.h"

namespace qvk {

// A cell of the map: column x from the west edge, row y from the north edge. May lie outside the map while a
// search probes neighbours; callers test it against the map size before reading a cell.
class MapPosition : public Stored {
public:
    int x = 0;
    int y = 0;

    MapPosition() = default;
    MapPosition(int x_, int y_) : x(x_), y(y_) {}

    void make(int x_, int y_)
    {
        x = x_;
        y = y_;
    }
    void set_x(int x_) { x = x_; }
    void set_y(int y_) { y = y_; }

    bool operator==(const MapPosition& other) const { return x == other.x && y == other.y; }

    QVK_STORED_CLASS(MapPosition)
};

} // namespace qvk
