// What the choice of an attack tile asks of the map: the enemy's resources, and the tiles of a kind around a
// position.
#include "ai/calculations/ai_combat_calculations.h"
#include "model/campaign.h"
#include "support/failure.h"

namespace qvk {

PositionList AiCombatCalculations::enemy_resource_position_list() const
{
    return guarded_engine("enemy_resource_position_list", [&] {
        PositionList list;
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const Resource* resource = campaign->resource_map.item(x, y).get();
                if (resource && enemy_resource(*resource, MapPosition(x, y)))
                    list.extend(std::make_shared<MapPosition>(x, y));
            }
        }
        return list;
    });
}

PositionList AiCombatCalculations::adjacent_tile_type_list(const MapPosition& position, TypeId medium,
                                                           TypeId wanted_kind, bool coast) const
{
    return guarded_engine("adjacent_tile_type_list",
                          [&] { return tile_type_hits(position, medium, wanted_kind, coast).list(); });
}

} // namespace qvk
