// A campaign whose map is drawn in text, one string a row: 'L' land, 'W' water, 'C' land and water (coast).
// Land and coast belong to and are held by the UK, water to the sea. Everything else (countries, rule lists)
// comes from the small campaign of the fixtures; its units and resources are cleared.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"

namespace qvk::testing {

inline std::shared_ptr<Campaign> drawn_campaign(const std::vector<std::string>& rows)
{
    auto campaign = fixtures::small_campaign();
    const int height = int(rows.size());
    const int width = int(rows.front().size());
    Campaign& c = *campaign;
    make_empty_map_layers(c, width, height);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto tile = std::make_shared<Tile>();
            const char kind = rows[size_t(y)][size_t(x)];
            tile->type_id = kind == 'W'   ? TypeIdConstants::water
                            : kind == 'C' ? TypeIdConstants::land_and_water
                                          : TypeIdConstants::land;
            tile->country_id = kind == 'W' ? CountryIdConstants::sea : CountryIdConstants::uk;
            tile->control_id = tile->country_id;
            tile->movement_cost = 1;
            c.tile_map.put(tile, x, y);
        }
    }
    return campaign;
}

// A uniform map of one kind.
inline std::shared_ptr<Campaign> uniform_campaign(int width, int height, char kind = 'L')
{
    return drawn_campaign(std::vector<std::string>(size_t(height), std::string(size_t(width), kind)));
}

inline Tile& tile(Campaign& campaign, int x, int y) { return *campaign.tile_map.write(x, y); }

// Puts a unit of the country (controlled by it) at (x, y), and notes the write for a rules object that has
// read the unit map already.
inline std::shared_ptr<Unit> place_unit(Campaign& campaign, int x, int y, int country_id, int unit_type)
{
    auto unit = fixtures::unit(*campaign.country_array.item(country_id), unit_type, "Unit");
    unit->control_id = country_id;
    campaign.unit_map.put(unit, x, y);
    return unit;
}

inline std::shared_ptr<Resource> place_resource(Campaign& campaign, int x, int y, int resource_id,
                                                TypeId type_id = TypeIdConstants::land, int strength = 5)
{
    auto resource = std::make_shared<Resource>();
    resource->id = resource_id;
    resource->type_id = type_id;
    resource->strength = strength;
    campaign.resource_map.put(resource, x, y);
    return resource;
}

// Positions as (x, y) pairs, to compare lists of positions in one expectation.
inline std::vector<std::pair<int, int>> cells(const LinkedList<std::shared_ptr<MapPosition>>& list)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& p : list) out.emplace_back(p->x, p->y);
    return out;
}

inline std::vector<std::pair<int, int>> cells(const std::shared_ptr<MapPosition>& position)
{
    if (!position) return {};
    return {{position->x, position->y}};
}

} // namespace qvk::testing
