// What lies next to a position, as the computer's searches ask it first: a tile of a kind, neutral land, a
// resource of a kind; and whether a movement range reaches a position.
#include "ai/calculations/ai_position_calculations.h"
#include "model/campaign.h"
#include "model/country.h"
#include "rules/engine/map_neighbours.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using TileKind = TypeIdConstants;

} // namespace

// When several neighbours match, the last of the hits is the one returned, so the order in which
// neighbours are visited decides between them.
std::shared_ptr<MapPosition> AiPositionCalculations::adjacent_tile_type_position(const MapPosition& position,
                                                                                 TypeId medium, TypeId wanted_kind,
                                                                                 bool coast) const
{
    return guarded_engine("adjacent_tile_type_position",
                          [&] { return tile_type_hits(position, medium, wanted_kind, coast).last(); });
}

// True as soon as one playable neighbour counts as neutral land for a unit moving in the given
// medium.
bool AiPositionCalculations::adjacent_neutral_tile(const MapPosition& position, TypeId medium) const
{
    return guarded_engine("adjacent_neutral_tile", [&] {
        return counting_neighbours(position.x, position.y, map_width, map_height, NeighbourBounds::playable,
                                   adjacency_walk,
                                   [&](const MapPosition& n) {
                                       // Neighbours that are not valid land for this medium drop
                                       // out before their control or owner is looked at.
                                       if (!valid_adjacent_tile(position, n, medium, TileKind::land)) return false;
                                       const Tile& tile = tile_at(n);
                                       // Either ground is enough. Land of a country at war counts
                                       // while under neutral control, and land of a country not at
                                       // war counts whoever controls it.
                                       return tile.control_id == CountryIdConstants::neutral ||
                                              country(tile.country_id).activation != Country::at_war;
                                   })
            .any();
    });
}

// Returns the last matching neighbour, as the tile search above does. The placement choice passes
// a minimum strength of 0 and tests the pointer before using it.
std::shared_ptr<MapPosition> AiPositionCalculations::adjacent_resource_type_position(const MapPosition& position,
                                                                                     TypeId medium, int32_t resource_id,
                                                                                     int32_t minimum_strength,
                                                                                     bool enemy) const
{
    return guarded_engine("adjacent_resource_type_position", [&] {
        return resource_type_hits(position, medium, resource_id, minimum_strength, enemy).last();
    });
}

bool AiPositionCalculations::edge_list_has_map_position(const EdgeList& list, const MapPosition& position) const
{
    // An index of 0 stands for a position that is not in the list, so any other index means the
    // range reaches it.
    return guarded_engine("edge_list_has_map_position", [&] { return return_edge_list_index(list, position) != 0; });
}

} // namespace qvk
