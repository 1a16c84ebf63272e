// Movement range lists for the position searches' tests, drawn as the tiles in the order a flood took them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/map_edge.h"
#include "rules/game.h"

namespace qvk::testing {

using Cells = std::vector<std::pair<int, int>>;

// A range list of the tiles in the order given, each reached from the first, the unit's own.
inline EdgeList range_of(const Cells& tiles)
{
    EdgeList range;
    for (auto [x, y] : tiles)
        range.extend(std::make_shared<MapEdge>(std::make_shared<MapPosition>(tiles.front().first, tiles.front().second),
                                               std::make_shared<MapPosition>(x, y), 0.0f));
    return range;
}

} // namespace qvk::testing
