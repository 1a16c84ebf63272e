// Small rules the computer's reorganisation passes share.
#pragma once

#include <memory>
#include <optional>

#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/weather.h"
#include "rules/game.h"
#include "support/vorn_delay.h"
#include "support/weather_states.h"

namespace qvk {

// Each position of a pass's list, after one pending window message, with the unit there and its plan (none
// without a unit). The walk goes over a copy: the moves it makes do not change it.
template <class Visit>
void walk_pass_list(const Campaign& campaign, const PositionValueList& list, Visit&& visit)
{
    const PositionValueList positions = list;
    for (const MapPosition& p : positions) {
        process_pending_message();
        const std::shared_ptr<Unit> unit = campaign.unit_map.item(p.x, p.y);
        visit(p, unit, unit ? campaign.plan_map.item(p.x, p.y) : nullptr);
    }
}

inline bool country_at_war(const Country& country) { return country.is_at_war(); }

inline std::optional<MapPosition> position_of(const std::shared_ptr<MapPosition>& found)
{
    return found ? std::optional<MapPosition>(*found) : std::nullopt;
}

// The nearest friendly town in the land area of the position (of a country at war, when the unit's is).
inline std::optional<MapPosition> nearest_friendly_town(Game& game, const MapPosition& position, bool at_war)
{
    return position_of(game.calculate_nearest_city_position(position, true, false, at_war));
}

// Rain or fog, snow or sandstorms over a tile, when the weather is played: the skies that ground aircraft and
// shorten a drop.
inline bool bad_flying_weather_at(const Game& game, const MapPosition& p)
{
    const Campaign& campaign = *game.campaign;
    if (!game.options->weather) return false;
    const int zone = campaign.weather_map.item(p.x, p.y);
    if (zone == no_weather_zone) return false;
    const Sky sky = campaign.weather_zone_list.i_th(zone)->secondary;
    return sky == Sky::rain_fog || sky == Sky::snow || sky == Sky::sandstorms;
}

} // namespace qvk
