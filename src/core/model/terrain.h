#pragma once
#include "model/map_object.h"
#include <string>

namespace qvk {

// A terrain feature, river, road or railway of a cell (TerrainIdConstants); resources derive from it.
class Terrain : public MapObject {
public:
    std::string name; // the feature's own name: a city's, port's or fortress's name for a resource
    int id = 0;       // the terrain id, or for a resource its resource type
    int edge_id = 0;  // direction mask: bit n when the feature runs through the side towards direction n

    // A resource changes its type in place (a city made the capital keeps its name and strength).
    void set_terrain_id(int value) { id = value; }

    // The rules keep facts of the terrain, road, rail and river layers: they read their features as const and
    // count each write. (The resource layer, of the derived class, reads as usual.)
    using kept_by_the_rules = Terrain;

    QVK_STORED_CLASS(Terrain)
};

} // namespace qvk
