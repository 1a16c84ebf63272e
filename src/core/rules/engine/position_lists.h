// The lists of positions and edges that the rules hand out and take.
#pragma once

#include <memory>

#include "model/map_edge.h"
#include "model/map_position.h"
#include "support/stored_containers.h"

namespace qvk {

// A fresh list of fresh positions, owned by the caller.
using PositionList = LinkedList<std::shared_ptr<MapPosition>>;
// The result of a movement-range flood: node2 the tile reached, node1 where from, weight the points left.
using EdgeList = LinkedList<std::shared_ptr<MapEdge>>;
// A list of positions whose look-ups compare positions by column and row.
using PositionValueList = LinkedList<MapPosition>;

} // namespace qvk
