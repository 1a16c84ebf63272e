// What a unit spots where it stands: the enemy units and resources around it come out of the fog of war of
// the side to move, fully where one of the side's units watches their tile.
#include "rules/commits/spotting_commit.h"

#include <utility>

#include "model/campaign.h"
#include "model/unit.h"
#include "rules/game.h"
#include "support/failure.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

// A tile is watched when a unit of the side to move stands next to it, over land or sea.
bool watched(const Game& game, const MapPosition& p)
{
    for (auto [medium, kind] : {std::pair{TypeId::land, TypeId::land},
                                {TypeId::water, TypeId::water},
                                {TypeId::land, TypeId::water},
                                {TypeId::water, TypeId::land}})
        if (game.adjacent_units(1, p, medium, kind, false, false)) return true;
    return false;
}

} // namespace

bool spot_enemy_units(Game& game, const MapPosition& position)
{
    return guarded_engine("animate_spotted_enemy_units", [&] {
        const PositionValueList spotted = game.calculate_spotted_unit_list(position, true);
        Map<Fog>& fog = game.campaign->fog_of_war_map;
        for (const MapPosition& p : spotted) {
            if (watched(game, p))
                fog.put(Fog::full_view, p.x, p.y);
            else if (fog.item(p.x, p.y) != Fog::full_view)
                fog.put(Fog::spotted, p.x, p.y);
        }
        return !spotted.is_empty();
    });
}

bool spot_enemy_resources(Game& game, const MapPosition& position)
{
    return guarded_engine("animate_spotted_enemy_resources", [&] {
        Campaign& c = *game.campaign;
        const std::shared_ptr<Unit> unit = c.unit_map.item(position.x, position.y);
        const PositionValueList spotted = game.calculate_spotted_resource_list(position, true);
        for (const MapPosition& p : spotted) {
            if (watched(game, p)) {
                c.fog_of_war_map.put(Fog::full_view, p.x, p.y);
                c.resource_fog_of_war_map.put(Fog::full_view, p.x, p.y);
            } else if (unit && unit->id == UnitIdConstants::strategic_bombers) {
                c.resource_fog_of_war_map.put(Fog::full_view, p.x, p.y);
            }
        }
        return !spotted.is_empty();
    });
}

} // namespace qvk
