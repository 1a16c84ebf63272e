#pragma once
#include "model/map_object.h"

namespace qvk {

// The ground of one cell: land or water, its owner and its controller.
class Tile : public MapObject {
public:
    int country_id = 0; // owner
    int control_id = 0; // controller: who holds the tile now
    int edge_id = 0;    // sixteen shape flags read by the neighbour rules

    // The rules keep facts of the tiles: a tile layer reads its tiles as const and counts each write.
    using kept_by_the_rules = Tile;

    QVK_STORED_CLASS(Tile)
};

} // namespace qvk
