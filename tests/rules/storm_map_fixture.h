// Sea below a row of land, one storm zone over all of it; every damage entry strikes for sure, 3 points:
// the weather of the tests of damage at sea.
#pragma once

#include <memory>

#include "rules/supply_map_fixture.h"
#include "support/weather_states.h"

namespace qvk::testing {

struct StormMap : SupplyMap {
    StormMap() : SupplyMap({"LLLLLLLLL", "WWWWWWWWW", "WWWWWWWWW", "WWWWWWWWW"})
    {
        campaign->damage_list.wipe_out();
        for (int entry = 1; entry <= 7; ++entry) {
            auto damage = std::make_shared<DamageStruct>();
            damage->trigger = 100;
            damage->min_strength_loss = 3;
            damage->max_strength_loss = 3;
            campaign->damage_list.extend(damage);
        }
        auto zone = std::make_shared<Weather>();
        zone->sea = SeaState::storms;
        campaign->weather_zone_list.extend(zone);
        for (int& cell : campaign->weather_map.write_cells()) cell = campaign->weather_zone_list.count();
        weather = true;
    }
    // A ship of the given strength at supply 5.
    std::shared_ptr<Unit> ship(int x, int y, int type, int strength, int country_id = C::uk)
    {
        auto placed = unit(x, y, type, country_id, 5);
        placed->strength = strength;
        return placed;
    }
};

} // namespace qvk::testing
