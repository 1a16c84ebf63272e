// The rules of going to sea that the player's orders and the computer's boarding passes share: frozen seas and
// the tiles a new transport may start on.
#include "model/campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "model/weather.h"
#include "rules/game.h"
#include "support/options.h"
#include "support/surface_type_ids.h"
#include "window/animation/animate_transport.h"

namespace qvk {

bool AnimateTransport::frozen_sea_at(const MapPosition& p) const
{
    const Campaign& campaign = *game->campaign;
    const int32_t zone = campaign.weather_map.item(p.x, p.y);
    return game->options->weather && zone != 0 && campaign.weather_zone_list.i_th(zone)->sea == SeaState::ice;
}

std::optional<MapPosition> AnimateTransport::first_boarding_tile(const Unit& unit, const PositionList& candidates) const
{
    const bool unit_at_war = country_record(unit.country_id).activation == 100;
    for (const std::shared_ptr<MapPosition>& p : candidates) {
        const Tile& tile = game->tile_at(*p);
        const bool both_at_war = unit_at_war && country_record(tile.country_id).activation == 100;
        if (tile.type_id != TypeIdConstants::land_and_water || both_at_war || tile.country_id == unit.country_id)
            return *p;
    }
    return std::nullopt;
}

} // namespace qvk
