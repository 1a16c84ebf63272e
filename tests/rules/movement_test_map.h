// A drawn map for the movement rules: the UK moves (its land is the drawn land), Germany is the enemy at war,
// and the movement cost list charges each extra a value of its own so that a sum shows which were charged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawn_map.h"
#include "rules/movement/movement_costs.h"
#include "support/country_ids.h"

namespace qvk::testing {

// Entry 10 river 2, 11 zone of control 5, 13 mud 1, 14 frozen ground 3, 15 rain 4, 16 snow 6, 17 sandstorms
// 8, 18 storms 9; the others 0.
inline void set_movement_costs(Campaign& campaign)
{
    campaign.movement_cost_list.wipe_out();
    for (int entry = 1; entry <= 18; ++entry) {
        const int charge = entry == MovementCostEntry::river             ? 2
                           : entry == MovementCostEntry::zone_of_control ? 5
                           : entry == MovementCostEntry::mud             ? 1
                           : entry == MovementCostEntry::frozen_ground   ? 3
                           : entry == MovementCostEntry::rain_or_fog     ? 4
                           : entry == MovementCostEntry::snow            ? 6
                           : entry == MovementCostEntry::sandstorms      ? 8
                           : entry == MovementCostEntry::storms          ? 9
                                                                         : 0;
        campaign.movement_cost_list.extend(charge);
    }
}

inline std::shared_ptr<Campaign> movement_campaign(const std::vector<std::string>& rows)
{
    auto campaign = drawn_campaign(rows);
    campaign->axis_turn = false; // the Allies move
    set_movement_costs(*campaign);
    // Zone 1 temperate, zone 2 frozen; all clear until a test sets the weather.
    for (const auto& zone : campaign->weather_zone_list) {
        zone->primary = GroundState::clear;
        zone->secondary = Sky::clear;
        zone->sea = SeaState::calm;
    }
    return campaign;
}

// Hands the tile to Germany, owner and controller.
inline void make_german(Campaign& campaign, int x, int y)
{
    tile(campaign, x, y).country_id = CountryIdConstants::germany;
    tile(campaign, x, y).control_id = CountryIdConstants::germany;
}

inline std::shared_ptr<Unit> place(Campaign& campaign, int x, int y, int country_id, int unit_type,
                                   int action_points = 10)
{
    auto unit = place_unit(campaign, x, y, country_id, unit_type);
    unit->action_points = action_points;
    return unit;
}

} // namespace qvk::testing
