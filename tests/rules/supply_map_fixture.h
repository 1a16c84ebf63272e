// A drawn map of British land with a German strip, for the supply and fog tests: helpers that put cities,
// ports, forests, roads and units of either side on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk::testing {

class SupplyMap {
public:
    using C = CountryIdConstants;
    using U = UnitIdConstants;
    using R = ResourceIdConstants;

    // Rows 0 and 1 British land with a coast cell at (0, 1), row 2 the sea; the Allies are to move.
    explicit SupplyMap(std::vector<std::string> rows = {"LLLLLLLLL", "CLLLLLLLL", "WWWWWWWWW"})
        : campaign(drawn_campaign(rows))
    {
        campaign->axis_turn = false;
    }

    std::shared_ptr<Campaign> campaign;

    std::unique_ptr<Game> game()
    {
        auto made = fixtures::game_of(campaign);
        made->options->weather = weather;
        made->options->ai = ai;
        made->options->axis_ai = axis_ai;
        return made;
    }
    bool weather = false;
    bool ai = false;
    bool axis_ai = false;

    Country& country(int id) { return *campaign->country_array.item(id); }

    void control(int x, int y, int country_id)
    {
        tile(*campaign, x, y).country_id = country_id;
        tile(*campaign, x, y).control_id = country_id;
    }
    // Hands a whole column to a country.
    void control_column(int x, int country_id)
    {
        for (int y = 0; y < campaign->tile_map.height(); ++y)
            if (tile(*campaign, x, y).type_id != TypeIdConstants::water) control(x, y, country_id);
    }

    std::shared_ptr<Resource> city(int x, int y, int strength, int id = R::city)
    {
        return place_resource(*campaign, x, y, id, tile(*campaign, x, y).type_id, strength);
    }
    std::shared_ptr<Resource> port(int x, int y, int strength) { return city(x, y, strength, R::port); }

    void forest(int x, int y, int cost)
    {
        campaign->terrain_map.put(fixtures::feature(TerrainIdConstants::forest, 0, cost), x, y);
    }
    void road(int x, int y, int edge_id)
    {
        campaign->road_map.put(fixtures::feature(TerrainIdConstants::road, edge_id, 1), x, y);
    }

    // A unit without supply, so that any supply it ends with was given to it.
    std::shared_ptr<Unit> unit(int x, int y, int type, int country_id = C::uk, int supply = 0)
    {
        auto placed = place_unit(*campaign, x, y, country_id, type);
        placed->supply = supply;
        return placed;
    }
    std::shared_ptr<Hq> hq(int x, int y, int mode = HqModeConstants::automatic, int country_id = C::uk)
    {
        auto placed = std::static_pointer_cast<Hq>(unit(x, y, U::hq, country_id));
        placed->mode = mode;
        placed->hq_rating = 6;
        return placed;
    }

    // A storm zone over one cell.
    void storm(int x, int y)
    {
        auto zone = std::make_shared<Weather>();
        zone->sea = SeaState::storms;
        campaign->weather_zone_list.extend(zone);
        campaign->weather_map.put(campaign->weather_zone_list.count(), x, y);
    }
};

} // namespace qvk::testing
