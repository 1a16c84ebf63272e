#include "model/campaign.h"

#include <algorithm>
#include <string>
#include <vector>

#include "events/activation_1_event.h"
#include "events/activation_2_event.h"
#include "events/activation_3_event.h"
#include "events/annexation_event.h"
#include "events/convoy_event.h"
#include "events/decision_event.h"
#include "events/diplomacy_event.h"
#include "events/free_unit_event.h"
#include "events/loop_event.h"
#include "events/partisan_event.h"
#include "events/plan_event.h"
#include "events/popup_event.h"
#include "events/purchase_event.h"
#include "events/research_event.h"
#include "events/resource_event.h"
#include "events/strength_event.h"
#include "events/supply_event.h"
#include "events/surrender_1_event.h"
#include "events/surrender_2_event.h"
#include "events/territory_event.h"
#include "events/unit_event.h"
#include "events/victory_event.h"
#include "events/war_entry_event.h"
#include "model/campaign_map_layers.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"

namespace qvk {

#define QVK_EVENT_KIND_LIST(Kind) template class LinkedList<std::shared_ptr<Kind>>;
QVK_CAMPAIGN_EVENT_KINDS(QVK_EVENT_KIND_LIST)
#undef QVK_EVENT_KIND_LIST
template class Map<std::shared_ptr<PlanEvent>>;

Campaign::Campaign() = default;
Campaign::Campaign(const Campaign&) = default;
Campaign::Campaign(Campaign&&) = default;
Campaign& Campaign::operator=(const Campaign&) = default;
Campaign& Campaign::operator=(Campaign&&) = default;
Campaign::~Campaign() = default;

const ClassDescription& Campaign::description()
{
    static const ClassDescription d = [] {
        std::vector<AttributeDescription> attributes{attribute("country_array", &Campaign::country_array)};
        for_each_map_layer([&](const char* name, auto layer) { attributes.push_back(attribute(name, layer)); });
        attributes.insert(
            attributes.end(),
            {attribute("date", &Campaign::date),
             attribute("start_date", &Campaign::start_date),
             attribute("end_date", &Campaign::end_date),
             attribute("name", &Campaign::name),
             attribute("description", &Campaign::description_text),
             attribute("author", &Campaign::author),
             attribute("center_position", &Campaign::center_position),
             attribute("weather_zone_list", &Campaign::weather_zone_list),
             attribute("economy", &Campaign::economy),
             attribute("terrain_defence_list", &Campaign::terrain_defence_list),
             attribute("resource_list", &Campaign::resource_list),
             attribute("movement_cost_list", &Campaign::movement_cost_list),
             attribute("combat_list", &Campaign::combat_list),
             attribute("damage_list", &Campaign::damage_list),
             attribute("reinforce_reformation_list", &Campaign::reinforce_reformation_list),
             attribute("morale", &Campaign::morale),
             attribute("text_color_list", &Campaign::text_color_list),
             attribute("master_plan_event_list", &Campaign::master_plan_event_list),
             attribute("master_garrison_event_list", &Campaign::master_garrison_event_list),
             attribute("master_fortification_event_list", &Campaign::master_fortification_event_list),
             attribute("master_offensive_event_list", &Campaign::master_offensive_event_list),
             attribute("master_amphibious_event_list", &Campaign::master_amphibious_event_list),
             attribute("master_transport_event_list", &Campaign::master_transport_event_list),
             attribute("master_amphibious_minor_event_list", &Campaign::master_amphibious_minor_event_list),
             attribute("master_transport_minor_event_list", &Campaign::master_transport_minor_event_list),
             attribute("master_fleet_event_list", &Campaign::master_fleet_event_list),
             attribute("master_purchase_event_list", &Campaign::master_purchase_event_list),
             attribute("master_diplomacy_event_list", &Campaign::master_diplomacy_event_list),
             attribute("master_research_event_list", &Campaign::master_research_event_list),
             attribute("plan_event_list", &Campaign::plan_event_list),
             attribute("purchase_event_list", &Campaign::purchase_event_list),
             attribute("diplomacy_event_list", &Campaign::diplomacy_event_list),
             attribute("research_event_list", &Campaign::research_event_list),
             attribute("loop_list", &Campaign::loop_list),
             attribute("convoy_event_list", &Campaign::convoy_event_list),
             attribute("resource_event_list", &Campaign::resource_event_list),
             attribute("supply_event_list", &Campaign::supply_event_list),
             attribute("strength_event_list", &Campaign::strength_event_list),
             attribute("unit_event_list", &Campaign::unit_event_list),
             attribute("free_unit_event_list", &Campaign::free_unit_event_list),
             attribute("partisan_event_list", &Campaign::partisan_event_list),
             attribute("surrender_1_event_list", &Campaign::surrender_1_event_list),
             attribute("surrender_2_event_list", &Campaign::surrender_2_event_list),
             attribute("annexation_event_list", &Campaign::annexation_event_list),
             attribute("territory_event_list", &Campaign::territory_event_list),
             attribute("war_entry_event_list", &Campaign::war_entry_event_list),
             attribute("activation_1_event_list", &Campaign::activation_1_event_list),
             attribute("activation_2_event_list", &Campaign::activation_2_event_list),
             attribute("activation_3_event_list", &Campaign::activation_3_event_list),
             attribute("loop_event_list", &Campaign::loop_event_list),
             attribute("victory_event_list", &Campaign::victory_event_list),
             attribute("popup_event_list", &Campaign::popup_event_list),
             attribute("decision_event_list", &Campaign::decision_event_list),
             attribute("ai_script_stamp_array", &Campaign::ai_script_stamp_array),
             attribute("event_script_stamp_array", &Campaign::event_script_stamp_array),
             attribute("axis_exclusion_position_list", &Campaign::axis_exclusion_position_list),
             attribute("allied_exclusion_position_list", &Campaign::allied_exclusion_position_list),
             attribute("global_variables_array", &Campaign::global_variables_array),
             attribute("decision_variables_array", &Campaign::decision_variables_array),
             attribute("objectives", &Campaign::objectives),
             attribute("borders", &Campaign::borders),
             attribute("show_convoy_map", &Campaign::show_convoy_map),
             attribute("show_war_map", &Campaign::show_war_map),
             attribute("show_countdown", &Campaign::show_countdown),
             attribute("research", &Campaign::research),
             attribute("diplomacy", &Campaign::diplomacy),
             attribute("purchases", &Campaign::purchases),
             attribute("reinforcement", &Campaign::reinforcement),
             attribute("elite_reinforcement", &Campaign::elite_reinforcement),
             attribute("upgrades", &Campaign::upgrades),
             attribute("operational_movement_land", &Campaign::operational_movement_land),
             attribute("operational_movement_air", &Campaign::operational_movement_air),
             attribute("rail_operational_movement", &Campaign::rail_operational_movement),
             attribute("transports", &Campaign::transports),
             attribute("amphibious_transports", &Campaign::amphibious_transports),
             attribute("disbanding", &Campaign::disbanding),
             attribute("rebasing", &Campaign::rebasing),
             attribute("consumable_diplomacy_chits", &Campaign::consumable_diplomacy_chits),
             attribute("consumable_research_chits", &Campaign::consumable_research_chits),
             attribute("unit_placement_variation", &Campaign::unit_placement_variation),
             attribute("randomized_tiles", &Campaign::randomized_tiles),
             attribute("rail_resource_supply", &Campaign::rail_resource_supply),
             attribute("railheads", &Campaign::railheads),
             attribute("home_builds", &Campaign::home_builds),
             attribute("axis_turn", &Campaign::axis_turn),
             attribute("axis_started", &Campaign::axis_started),
             attribute("game_over", &Campaign::game_over),
             attribute("c", &Campaign::c),
             attribute("t", &Campaign::t),
             attribute("d", &Campaign::d),
             attribute("scenario", &Campaign::scenario),
             attribute("season", &Campaign::season),
             attribute("countdown_start", &Campaign::countdown_start),
             attribute("min_land_operational_supply", &Campaign::min_land_operational_supply),
             attribute("min_land_connection_operational_supply", &Campaign::min_land_connection_operational_supply),
             attribute("min_air_operational_supply", &Campaign::min_air_operational_supply),
             attribute("min_air_connection_operational_supply", &Campaign::min_air_connection_operational_supply)});
        return ClassDescription("CAMPAIGN", nullptr, std::move(attributes), factory_of<Campaign>());
    }();
    return d;
}

Season season_of(int month, int day)
{
    if (month < 3 || (month == 3 && day <= 20)) return SeasonConstants::winter;
    if (month < 6 || (month == 6 && day <= 20)) return SeasonConstants::spring;
    if (month < 9 || (month == 9 && day <= 20)) return SeasonConstants::summer;
    if (month < 12 || (month == 12 && day <= 20)) return SeasonConstants::fall;
    return SeasonConstants::winter;
}

void Campaign::set_date(const Date& value)
{
    date = value;
    season = season_of(value.month(), value.day());
}

Date Campaign::date_after_turn() const
{
    if (!economy) throw Failure("The campaign has no economy to tell its turn length.");
    const bool second_mover_ends = axis_started != axis_turn;
    return economy->alternate || second_mover_ends ? date.plus_days(economy->turn_length_of(date)) : date;
}

uint64_t Campaign::map_layers_version() const
{
    return std::max(
        {tile_map.version(), terrain_map.version(), road_map.version(), rail_map.version(), river_map.version()});
}

uint64_t Campaign::tile_control_version() const { return std::max(tile_map.version(), tile_holders_version_.value()); }

void Campaign::write_tile_holders(int32_t x, int32_t y, int32_t owner, int32_t controller)
{
    // The tile is written past the tile layer's own count on purpose: its owner and controller are counted
    // apart, so that what the rules keep of the tiles' kinds, shapes and costs holds on.
    const Tile* tile = tile_map.item(x, y).get();
    if (!tile) throw Failure("no tile at " + std::to_string(x) + "," + std::to_string(y));
    Tile& holders = const_cast<Tile&>(*tile);
    holders.country_id = owner;
    holders.control_id = controller;
    tile_holders_version_.written();
}

} // namespace qvk
