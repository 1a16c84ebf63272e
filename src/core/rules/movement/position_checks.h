// The check of the floods that work by cell of a grid instead of reading a map: a position outside the map
// fails as a read of the map there would.
#pragma once

#include <cstdint>

#include "model/map_position.h"
#include "support/stored_containers.h"

namespace qvk {

inline void check_on_map(int32_t width, int32_t height, const MapPosition& position)
{
    if (position.x < 0 || position.x >= width) detail::index_failure("map column", position.x, 0, int64_t(width) - 1);
    if (position.y < 0 || position.y >= height) detail::index_failure("map row", position.y, 0, int64_t(height) - 1);
}

} // namespace qvk
