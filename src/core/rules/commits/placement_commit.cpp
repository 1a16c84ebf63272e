/*
 * Keeps the unit map and the fog map in step: putting a unit down or taking one off through the
 * free functions also writes the tile's fog value. UnitMapWalk works on the unit map alone, moving
 * one unit from tile to tile and setting aside a unit it crosses.
 */
#include "rules/commits/placement_commit.h"

#include <utility>

#include "model/campaign.h"
#include "rules/commits/purchase_commit.h"
#include "rules/game.h"

namespace qvk {

Fog fog_value_of_placed_unit(const Game& game, const Unit& unit, const MapPosition& position)
{
    if (game.friendly_unit(unit)) return Fog::full_view;
    // One pairing that answers true is enough; Fog::hidden is left only when all four fail.
    for (auto [medium, kind] : {std::pair{TypeId::land, TypeId::land},
                                {TypeId::water, TypeId::water},
                                {TypeId::land, TypeId::water},
                                {TypeId::water, TypeId::land}})
        if (game.adjacent_units(1, position, medium, kind, false, false)) return Fog::full_view;
    return Fog::hidden;
}

void place_unit_and_update_fog(Game& game, const std::shared_ptr<Unit>& unit, const MapPosition& position)
{
    game.add_unit(unit, position);
    game.campaign->fog_of_war_map.put(fog_value_of_placed_unit(game, *unit, position), position.x, position.y);
}

void remove_unit_and_clear_fog(Game& game, const MapPosition& position)
{
    game.remove_unit(position);
    game.campaign->fog_of_war_map.put(Fog::unmarked, position.x, position.y);
}

void place_bought_unit(Game& game, const Unit& bought, const MapPosition& position)
{
    place_unit_and_update_fog(game, unit_placed_from_purchase(*game.campaign, bought), position);
}

UnitMapWalk::UnitMapWalk(Game& game, std::shared_ptr<Unit> mover) : game_(game), mover_(std::move(mover)) {}

void UnitMapWalk::leave(const MapPosition& tile)
{
    game_.remove_unit(tile);
    // The exchange empties passed_, so a crossed unit is put back once, after the mover has left
    // its tile.
    if (passed_) game_.add_unit(std::exchange(passed_, nullptr), tile);
}

void UnitMapWalk::pass_over(const MapPosition& tile)
{
    // Must run before arrive on the same tile, or it would lift the mover itself.
    if (!game_.has_unit(tile)) return;
    passed_ = game_.campaign->unit_map.item(tile.x, tile.y);
    game_.remove_unit(tile);
}

void UnitMapWalk::arrive(const MapPosition& tile) { game_.add_unit(mover_, tile); }

} // namespace qvk
