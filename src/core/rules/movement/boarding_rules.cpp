// The rules of going to sea that the player's orders and the computer's boarding passes share.
#include "rules/movement/boarding_rules.h"

#include "model/campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "model/unit.h"
#include "model/weather.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/options.h"
#include "support/surface_type_ids.h"
#include "support/weather_states.h"

namespace qvk {

bool frozen_sea_at(const Game& game, const MapPosition& p)
{
    const Campaign& campaign = *game.campaign;
    const int32_t zone = campaign.weather_map.item(p.x, p.y);
    // The order of the tests matters: with the weather off, or on a cell without a zone, the &&
    // stops before the zone list is read.
    return game.options->weather && zone != no_weather_zone &&
           campaign.weather_zone_list.i_th(zone)->sea == SeaState::ice;
}

// The order of the candidates decides which tile wins, since the search stops at the first that
// passes; an empty list gives nullopt.
std::optional<MapPosition> first_boarding_tile(const Game& game, const Unit& unit, const PositionList& candidates)
{
    const Campaign& campaign = *game.campaign;
    const bool unit_at_war = checked_country(campaign, unit.country_id).activation == Country::at_war;
    for (const std::shared_ptr<MapPosition>& p : candidates) {
        const Tile& tile = game.tile_at(*p);
        // When the unit's country is not at war, the tile's country is not looked up.
        const bool both_at_war =
            unit_at_war && checked_country(campaign, tile.country_id).activation == Country::at_war;
        // For a unit of country 5 and a coast of country 3, both must be at war; the sides they
        // fight on are not compared here.
        if (tile.type_id != TypeIdConstants::land_and_water || both_at_war || tile.country_id == unit.country_id)
            return *p;
    }
    return std::nullopt;
}

} // namespace qvk
