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
    // Four searches for a neighbour, for each pairing of medium and unit kind: a ship beside the
    // coast counts as much as a land unit. The first hit is enough.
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
            // A watched tile is opened fully whatever it was before. An unwatched one rises to
            // spotted, but a tile already in full view is left so, as spotted would be a step
            // back.
            if (watched(game, p))
                fog.put(Fog::full_view, p.x, p.y);
            else if (fog.item(p.x, p.y) != Fog::full_view)
                fog.put(Fog::spotted, p.x, p.y);
        }
        // Tells that something was spotted, not that the fog changed: it is true even when every
        // tile had its state already.
        return !spotted.is_empty();
    });
}

bool spot_enemy_resources(Game& game, const MapPosition& position)
{
    return guarded_engine("animate_spotted_enemy_resources", [&] {
        Campaign& c = *game.campaign;
        // May be null, as the position need not hold a unit; the bomber rule below then does not
        // apply.
        const std::shared_ptr<Unit> unit = c.unit_map.item(position.x, position.y);
        const PositionValueList spotted = game.calculate_spotted_resource_list(position, true);
        for (const MapPosition& p : spotted) {
            // A watched tile opens both maps, the tile's and the resource's. A strategic bomber on
            // the position opens the resource alone, so units there stay in the fog. In other
            // cases the resource is counted in the answer but no map changes.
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

bool forget_observed_raider(Game& game, const Map<Fog>& fog, const MapPosition& p)
{
    Campaign& c = *game.campaign;
    const Unit* here = c.unit_map.item(p.x, p.y).get();
    // The fog is read from the map handed in, which need not be the campaign's own.
    const bool observed = (here && game.friendly_unit(*here)) || fog.item(p.x, p.y) == Fog::spotted ||
                          fog.item(p.x, p.y) == Fog::full_view ||
                          game.adjacent_units(1, p, TypeId::water, TypeId::water, false, false);
    if (observed) c.raider_map.put(nullptr, p.x, p.y);
    // The answer is the observation itself, so an observed tile without a mark gives true as well.
    return observed;
}

bool settle_intelligence_report(Game& game, const MapPosition& p, bool& fog_changed)
{
    Campaign& c = *game.campaign;
    // The tile must carry a report that is a Unit, because its type is read below once the first
    // two tests fail.
    const auto* reported = dynamic_cast<const Unit*>(c.intelligence_map.item(p.x, p.y).get());
    const Unit* here = c.unit_map.item(p.x, p.y).get();
    auto next_to = [&](TypeId medium, TypeId kind) { return game.adjacent_units(1, p, medium, kind, false, false); };
    // The medium must match the report: a reported ship is settled by a neighbour over water, land
    // unit or ship, but not by one that borders the tile over land.
    const bool settled = (here && game.friendly_unit(*here)) || c.fog_of_war_map.item(p.x, p.y) == Fog::full_view ||
                         (reported->type_id == TypeId::land &&
                          (next_to(TypeId::land, TypeId::land) || next_to(TypeId::land, TypeId::water))) ||
                         (reported->type_id == TypeId::water &&
                          (next_to(TypeId::water, TypeId::water) || next_to(TypeId::water, TypeId::land)));
    if (settled) {
        c.intelligence_map.put(nullptr, p.x, p.y);
        return true;
    }
    // Added to what the flag held before, so a caller can gather one answer over many tiles. The
    // old fog state must be read before the next line overwrites it.
    fog_changed = fog_changed || c.fog_of_war_map.item(p.x, p.y) != Fog::spotted;
    c.fog_of_war_map.write(p.x, p.y) = Fog::spotted;
    return false;
}

} // namespace qvk
