#pragma once
#include "model/map_position.h"
#include <memory>

namespace qvk {

// One edge of a search's edge list: in a movement range node2 is the cell reached, node1 the cell it was
// reached from and weight the action points left on arrival.
class MapEdge : public Stored {
public:
    std::shared_ptr<MapPosition> node1;
    std::shared_ptr<MapPosition> node2;
    float weight = 0.0f;

    MapEdge() = default;
    MapEdge(std::shared_ptr<MapPosition> n1, std::shared_ptr<MapPosition> n2, float w)
        : node1(std::move(n1)), node2(std::move(n2)), weight(w)
    {}

    void make(std::shared_ptr<MapPosition> n1, std::shared_ptr<MapPosition> n2, float w)
    {
        node1 = std::move(n1);
        node2 = std::move(n2);
        weight = w;
    }

    QVK_STORED_CLASS(MapEdge)
};

} // namespace qvk
