// Germany holds the land of columns 0 to 3 of a 8 x 3 map with one city worth 100 a turn and ships a share
// of it to Italy along row 0 of the sea. The Axis ends its turn; every major raids with a multiplier of 10 and
// has no research, so a submarine at strength 10 strikes 10 to 15 a hit.
#pragma once

#include <memory>

#include "events/convoy_event.h"
#include "rules/drawn_map.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk::testing {

inline std::shared_ptr<Campaign> german_convoy_campaign()
{
    using C = CountryIdConstants;
    auto campaign = drawn_campaign({"LLLLWWWW", "LLLLWWWW", "LLLLWWWW"});
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::germany;
    campaign->resource_list.i_th(ResourceIdConstants::city + 1)->value = 10;
    place_resource(*campaign, 1, 0, ResourceIdConstants::city, TypeIdConstants::land, 10);
    campaign->economy->normalized = false;
    campaign->axis_turn = true;
    campaign->season = Season::spring;
    for (int major = C::first_major; major <= C::last_major; ++major) {
        Research& research = *campaign->country_array.item(major)->research;
        research.level_array = Array<int>(0, ResearchConstants::highest_area);
        research.raid_multiplier = 10;
    }
    return campaign;
}

// A German convoy to Italy among the convoys at sea, on the path of row 0 from (4, 0) to (7, 0).
inline std::shared_ptr<ConvoyEvent> german_convoy_at_sea(Game& game, int percentage, int max_percentage,
                                                         int season_share = 100)
{
    auto event = std::make_shared<ConvoyEvent>();
    event->name = "Germany to Italy";
    event->country_id = CountryIdConstants::germany;
    event->transfer_id = CountryIdConstants::italy;
    event->percentage = percentage;
    event->max_percentage = max_percentage;
    event->season_decrease_array = Array<int32_t>(1, {season_share, season_share, season_share, season_share});
    game.active_convoy_event_list.extend(event);
    game.active_convoy_event_path_list.extend(
        PositionValueList{MapPosition(4, 0), MapPosition(5, 0), MapPosition(6, 0), MapPosition(7, 0)});
    return event;
}

} // namespace qvk::testing
