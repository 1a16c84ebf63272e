// The map layers of a campaign, listed once: the stored description, the campaign check and every routine
// that lays out a new campaign's maps walk this list, so a new layer is added here and nowhere else.
#pragma once

#include <type_traits>

#include "events/plan_event.h"
#include "model/campaign.h"

namespace qvk {

// Calls visit(stored name, member pointer) for every map layer, the tile map first.
template <class Visit>
void for_each_map_layer(Visit&& visit)
{
    visit("tile_map", &Campaign::tile_map);
    visit("river_map", &Campaign::river_map);
    visit("terrain_map", &Campaign::terrain_map);
    visit("rail_map", &Campaign::rail_map);
    visit("road_map", &Campaign::road_map);
    visit("resource_map", &Campaign::resource_map);
    visit("arrow_map", &Campaign::arrow_map);
    visit("unit_map", &Campaign::unit_map);
    visit("naval_map", &Campaign::naval_map);
    visit("raider_map", &Campaign::raider_map);
    visit("intelligence_map", &Campaign::intelligence_map);
    visit("text_map", &Campaign::text_map);
    visit("weather_map", &Campaign::weather_map);
    visit("control_map", &Campaign::control_map);
    visit("fog_of_war_map", &Campaign::fog_of_war_map);
    visit("resource_fog_of_war_map", &Campaign::resource_fog_of_war_map);
    visit("ai_fog_of_war_map", &Campaign::ai_fog_of_war_map);
    visit("ai_resource_fog_of_war_map", &Campaign::ai_resource_fog_of_war_map);
    visit("plan_map", &Campaign::plan_map);
    visit("waypoint_map", &Campaign::waypoint_map);
}

// Every map layer of the campaign anew, `width` by `height` cells, each cell empty.
inline void make_empty_map_layers(Campaign& campaign, int width, int height)
{
    for_each_map_layer([&](const char*, auto layer) {
        using Layer = std::remove_reference_t<decltype(campaign.*layer)>;
        campaign.*layer = Layer(width, height);
    });
}

} // namespace qvk
