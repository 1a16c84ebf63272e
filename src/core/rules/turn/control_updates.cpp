// Control of the map that no move settles: at the end of every turn, empty tiles around enemy resources and
// undefended ports go back to the enemy and cut-off territory to the power around it; at the start of a
// game, the initial units of countries not yet at war leave the map and annexed minors go to their occupiers.
#include "rules/turn/control_updates.h"

#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/resource_ids.h"

namespace qvk {

namespace {

constexpr TypeId on_land = TypeId::land;   // the medium of a mover on land
constexpr TypeId land_kind = TypeId::land; // wanted kinds of neighbour, and unit surfaces
constexpr TypeId water_kind = TypeId::water;

} // namespace

void handle_control_update_of_empty_tiles_around_resources(Game& rules, TurnView& view)
{
    guarded_engine("handle_control_update_of_empty_tiles_around_resources", [&] {
        Campaign& campaign = *rules.campaign;

        // The target cell goes to the controller of the reference cell, which is read at this moment.
        auto give_back = [&](const MapPosition& target, const MapPosition& reference) {
            rules.set_new_tile_control(target, rules.tile_at(reference).control_id);
            rules.set_auxilary_control_id(target, campaign.control_map.item(reference.x, reference.y));
            view.turn_mini_map(target);
        };

        // The empty tiles of the reference cell's owner, of the wanted kind, that the side to move holds.
        auto give_back_empty_neighbours = [&](const MapPosition& reference, TypeId wanted_kind) {
            if (!rules.adjacent_empty_tile(reference, on_land, wanted_kind, false)) return;
            const int32_t owner = rules.tile_at(reference).country_id;
            for (const auto& neighbour : rules.adjacent_empty_tile_list(reference, on_land, wanted_kind, false)) {
                const Tile& tile = rules.tile_at(*neighbour);
                if (wanted_kind == water_kind && tile.country_id == CountryIdConstants::sea) continue;
                if (rules.friendly_tile(tile) && tile.country_id == owner && !rules.has_resource(*neighbour))
                    give_back(*neighbour, reference);
            }
        };

        // A friendly port next to the reference cell with no unit on it and no friendly land unit at war
        // beside it is given up: back to the owner's enemy if the port is that owner's, and unimproved.
        auto give_up_undefended_port = [&](const MapPosition& reference) {
            if (!rules.adjacent_resource_type(reference, on_land, ResourceIdConstants::port, 0, false)) return;
            auto port = rules.adjacent_resource_type_position(reference, on_land, ResourceIdConstants::port, 0, false);
            if (!port || rules.has_unit(*port) || rules.adjacent_units(1, *port, water_kind, land_kind, false, true))
                return;
            const Tile& tile = rules.tile_at(*port);
            if (rules.friendly_tile(tile) && tile.country_id == rules.tile_at(reference).country_id)
                give_back(*port, reference);
            if (const auto& resource = campaign.resource_map.item(port->x, port->y)) resource->set_resource_level(0);
        };

        for (int32_t x = 0; x < rules.map_width; ++x) {
            for (int32_t y = 0; y < rules.map_height; ++y) {
                const auto resource = campaign.resource_map.item(x, y);
                const MapPosition cell(x, y);
                if (!resource || !rules.enemy_resource(*resource, cell)) continue;
                if (resource->id != ResourceIdConstants::fortification) {
                    give_back_empty_neighbours(cell, land_kind);
                    give_back_empty_neighbours(cell, water_kind);
                }
                give_up_undefended_port(cell);
            }
        }
        for (int32_t x = 0; x < rules.map_width; ++x) {
            for (int32_t y = 0; y < rules.map_height; ++y) {
                const auto& unit = campaign.unit_map.item(x, y);
                if (unit && rules.enemy_unit(*unit)) give_up_undefended_port(MapPosition(x, y));
            }
        }
    });
}

void handle_control_update_of_abandoned_tiles(Game& game, TurnView& view)
{
    guarded_engine("handle_control_update_of_abandoned_tiles", [&] {
        game.calculate_and_clean_map_control();
        view.turn_mini_map_redrawn();
        view.turn_mini_map_shown(false);
    });
}

} // namespace qvk
