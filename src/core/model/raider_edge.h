#pragma once
#include "model/map_position.h"
#include <memory>

namespace qvk {

// The three positions that the convoy-raider search keeps together for the best raider found.
class RaiderEdge : public Stored {
public:
    std::shared_ptr<MapPosition> node1;
    std::shared_ptr<MapPosition> node2;
    std::shared_ptr<MapPosition> node3;

    void make(std::shared_ptr<MapPosition> n1, std::shared_ptr<MapPosition> n2, std::shared_ptr<MapPosition> n3)
    {
        node1 = std::move(n1);
        node2 = std::move(n2);
        node3 = std::move(n3);
    }

    QVK_STORED_CLASS(RaiderEdge)
};

} // namespace qvk
