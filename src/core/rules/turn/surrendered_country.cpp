// The map of a country that surrenders: its units leave the field (those freed to an ally stay), and its land
// passes to the conqueror, tile by tile as the units standing there decide.
#include "rules/turn/surrendered_country.h"

#include <optional>

#include "model/campaign.h"
#include "model/fortification.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/loop_scripts.h"
#include "rules/turn/turn_view.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

using R = ResourceIdConstants;

// Who takes a surrendered country's tile: its new controller and auxiliary controller.
struct TileHolder {
    int32_t control_id = 0;
    int32_t auxilary_id = 0;
};

std::optional<TileHolder> surrendered_tile_holder(Game& game, const MapPosition& position, const Unit* unit,
                                                  const Resource* resource, int32_t transfer_id);

} // namespace

void animate_and_update_control_id_for_a_surrendered_country(Game& game, TurnView& view, int32_t country_id,
                                                             int32_t transfer_id)
{
    guarded_engine("animate_and_update_control_id_for_a_surrendered_country", [&] {
        Campaign& campaign = *game.campaign;
        for (int32_t x = 0; x < game.map_width; ++x) {
            for (int32_t y = 0; y < game.map_height; ++y) {
                const MapPosition position(x, y);
                const Tile& tile = game.tile_at(x, y);
                if (tile.country_id == country_id) {
                    const std::shared_ptr<Resource> resource = campaign.resource_map.item(x, y);
                    const Unit* unit = campaign.unit_map.item(x, y).get();
                    if (const auto holder =
                            surrendered_tile_holder(game, position, unit, resource.get(), transfer_id)) {
                        game.set_new_tile_control(position, holder->control_id);
                        game.set_auxilary_control_id(position, holder->auxilary_id);
                    }
                    if (resource) resource->set_resource_level(0);
                }
                view.turn_mini_map(position);
            }
        }
        view.turn_redraw();
        view.turn_mini_map_shown(true);
    });
}

namespace {

std::optional<TileHolder> surrendered_tile_holder(Game& game, const MapPosition& position, const Unit* unit,
                                                  const Resource* resource, int32_t transfer_id)
{
    Campaign& campaign = *game.campaign;
    const bool naval = unit && unit->type_id == TypeIdConstants::water;
    // An enemy ship in a harbour or off a resource holds it, unless the land goes to the neutrals.
    if (naval && game.enemy_unit(*unit) && resource && transfer_id != CountryIdConstants::neutral)
        return TileHolder{unit->control_id, unit->control_id};
    // A port next to an enemy village or city with a unit on it follows that unit's side.
    if (resource && resource->id == R::port) {
        for (const int32_t kind : {R::village, R::city}) {
            if (!game.adjacent_resource_type(position, TypeIdConstants::water, kind, 0, true)) continue;
            const auto town = game.adjacent_resource_type_position(position, TypeIdConstants::water, kind, 0, true);
            const Unit* guard = town ? campaign.unit_map.item(town->x, town->y).get() : nullptr;
            if (!guard) continue;
            if (!game.enemy_unit(*guard)) return std::nullopt;
            return TileHolder{guard->control_id, guard->country_id};
        }
    }
    if (!unit || naval) {
        // Works meant to fall with their ground go when the side to move does not hold it. A fortification
        // kept only as a plain resource record stays.
        const auto* works = dynamic_cast<const Fortification*>(resource);
        if (works && works->destroy_on_overrun && (works->id == R::fortress || works->id == R::fortification) &&
            !game.friendly_tile(game.tile_at(position)))
            campaign.resource_map.put(nullptr, position.x, position.y);
        return TileHolder{transfer_id, transfer_id};
    }
    if (game.friendly_unit(*unit)) return TileHolder{transfer_id, transfer_id};
    if (game.enemy_unit(*unit)) return TileHolder{unit->control_id, unit->country_id};
    return std::nullopt;
}

} // namespace

void animate_and_update_auxilary_control_id_for_a_surrendered_country(Game& game, TurnView& view, int32_t country_id)
{
    guarded_engine("animate_and_update_auxilary_control_id_for_a_surrendered_country", [&] {
        Campaign& campaign = *game.campaign;
        for (int32_t x = 0; x < game.map_width; ++x) {
            for (int32_t y = 0; y < game.map_height; ++y) {
                if (campaign.control_map.item(x, y) != country_id) continue;
                const MapPosition position(x, y);
                const Unit* unit = campaign.unit_map.item(x, y).get();
                if (unit && unit->type_id != TypeIdConstants::water) {
                    game.set_new_tile_control(position, unit->control_id);
                    game.set_auxilary_control_id(position, unit->country_id);
                } else {
                    // Without a land unit the tile follows the holder of its owner's capital; an owner without
                    // a capital leaves the tile as it is.
                    const Country& owner = checked_country(campaign, game.tile_at(position).country_id);
                    if (!owner.capitals_list.is_empty()) {
                        const Tile& seat = game.tile_at(*owner.capitals_list.first());
                        game.set_new_tile_control(position, seat.control_id);
                        game.set_auxilary_control_id(position, seat.country_id);
                    }
                }
                view.turn_mini_map(position);
            }
        }
        view.turn_redraw();
        view.turn_mini_map_shown(true);
    });
}

void animate_and_update_unit_map_for_a_country_when_removing_their_units(Game& game, TurnView& view, int32_t country_id,
                                                                         const PositionValueList& kept)
{
    guarded_engine("animate_and_update_unit_map_for_a_country_when_removing_their_units", [&] {
        Campaign& campaign = *game.campaign;
        for (int32_t x = 0; x < game.map_width; ++x) {
            for (int32_t y = 0; y < game.map_height; ++y) {
                const Unit* unit = campaign.unit_map.item(x, y).get();
                const MapPosition position(x, y);
                if (!unit || unit->country_id != country_id || kept.has(position)) continue;
                // Only the units the country's own command leads; units lent to another stay.
                if (unit->control_id != checked_country(campaign, unit->country_id).parent_id) continue;
                remove_unit_and_clear_fog(game, position);
                view.turn_layers();
                view.turn_entry(position);
            }
        }
        remove_loop_units_of_country(game, country_id);
    });
}

} // namespace qvk
