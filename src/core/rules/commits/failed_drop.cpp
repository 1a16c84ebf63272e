/*
 * Settles a drop that ended on an occupied tile by swapping two units on a map that holds one unit
 * per tile. failed_drop_survivors stages the fight and puts the map back, so its number can be
 * handed to commit_failed_drop, which runs settle_failed_drop and then places the survivors or
 * credits the contact. Showing the outcome is left to the callbacks in FailedDropSteps, called
 * between the map changes.
 */
#include "rules/commits/failed_drop.h"

#include "model/campaign.h"
#include "model/unit.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

using TileKind = TypeIdConstants;

} // namespace

int32_t failed_drop_survivors(Game& game, const MapPosition& own_tile, const MapPosition& drop_tile,
                              const std::shared_ptr<Unit>& contact)
{
    const auto& units = game.campaign->unit_map;
    // Held by value, so the paratroops outlive their removal from the map just below.
    const std::shared_ptr<Unit> dropped = units.item(drop_tile.x, drop_tile.y);
    game.remove_unit(drop_tile);
    if (contact) game.add_unit(contact, drop_tile);
    game.add_unit(dropped, own_tile);
    const int32_t loss = game.calculate_estimated_defender_losses(drop_tile, own_tile, true, false, true);
    game.remove_unit(drop_tile);
    game.remove_unit(own_tile);
    game.add_unit(dropped, drop_tile);
    return strength_less_loss(dropped->strength, loss);
}

std::optional<MapPosition> settle_failed_drop(Game& game, const FailedDropSteps& steps,
                                              const std::shared_ptr<Unit>& paratroops,
                                              const std::shared_ptr<Unit>& contact, const MapPosition& drop_tile,
                                              std::optional<int32_t> survivors)
{
    const bool room = game.adjacent_empty_tile(drop_tile, TileKind::land, TileKind::land, false);
    const bool survived = survivors && *survivors >= 1 && room;
    // Survivors of 3 with room keep strength 3; 0, or 3 without room, means shattered; an empty
    // value skips both branches and still ends with no landing tile.
    if (survivors && !survived) {
        steps.shattered(*paratroops);
        game.remove_unit(drop_tile);
    } else if (survived) {
        paratroops->set_strength(*survivors);
    }
    steps.exploded(drop_tile);
    game.add_unit(contact, drop_tile);
    if (!survived) return std::nullopt;
    // Dereferenced without a check because room, asked with the same arguments, was true.
    return *game.adjacent_empty_tile_position(drop_tile, TileKind::land, TileKind::land, false);
}

std::optional<MapPosition> commit_failed_drop(Game& game, const FailedDropSteps& steps,
                                              const std::shared_ptr<Unit>& paratroops,
                                              const std::shared_ptr<Unit>& contact, const MapPosition& drop_tile,
                                              int32_t survivors, const std::string& kind_text)
{
    Campaign& campaign = *game.campaign;
    const std::optional<MapPosition> landing =
        settle_failed_drop(game, steps, paratroops, contact, drop_tile, survivors);
    if (landing) {
        place_unit_and_update_fog(game, paratroops, *landing);
        return landing;
    }
    if (contact) {
        const int32_t year = campaign.date.year() % 100;
        // The remainder drops a leading zero, so 1907 gives 7 and is padded to '07, while 1942
        // gives '42.
        contact->battle_honours.extend((paratroops->name.empty() ? kind_text : paratroops->name + " " + kind_text) +
                                       "\t'" + (year < 10 ? "0" : "") + std::to_string(year));
    }
    campaign.fog_of_war_map.put(Fog::spotted, drop_tile.x, drop_tile.y);
    return std::nullopt;
}

} // namespace qvk
