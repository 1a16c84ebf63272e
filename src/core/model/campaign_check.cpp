#include "model/campaign_check.h"

#include <algorithm>

#include "events/plan_event.h"
#include "model/campaign_check_helpers.h"
#include "model/campaign_map_layers.h"
#include "model/hq.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/weather_states.h"
#include <cstdint>
#include <string>
#include <utility>

namespace qvk {
namespace campaign_check {

// A transport carries a land or air unit, never a transport: not another one and not itself, which would
// also make a cycle that no holder of the graph lets go of.
const Unit* checked_cargo(const Unit& unit, const std::string& what)
{
    const auto* transport = dynamic_cast<const Transport*>(&unit);
    if (!transport || !transport->unit) return nullptr;
    if (dynamic_cast<const Transport*>(transport->unit.get())) fault(what + " carries a transport");
    return transport->unit.get();
}

void check_unit(const Unit& unit, const MapSize& map, const std::string& what)
{
    check_range(unit.id, 0, last_unit_type, what + "'s type");
    if (!unit_class_fits_type(unit)) fault(what + " is not of the class of its type " + std::to_string(unit.id));
    check_country_id(unit.country_id, what + "'s country");
    check_country_id(unit.control_id, what + "'s controller");
    check_present(unit.kills, what + "'s kills");
    check_present(unit.combat_target_info, what + "'s combat values");
    if (const auto* land = dynamic_cast<const LandUnit*>(&unit); land && land->hq_position)
        check_position(land->hq_position, map, what + "'s HQ position");
    if (const auto* hq = dynamic_cast<const Hq*>(&unit)) {
        check_positions(hq->attached_unit_list, map, what + "'s attached unit");
        check_positions(hq->attachment_range_list, map, what + "'s attachment range");
    }
    if (const Unit* cargo = checked_cargo(unit, what)) check_unit(*cargo, map, what + "'s cargo");
}

} // namespace campaign_check

namespace {

using namespace campaign_check;

void check_country(const Country& country, int index, const MapSize& map)
{
    const std::string what = "country " + std::to_string(index);
    // A country is known by its index; its `id` holds its worth to a conqueror once a game is under way.
    check_country_id(country.parent_id, what + "'s parent");
    check_country_id(country.allied_parent_id, what + "'s Allied parent");
    check_country_id(country.axis_parent_id, what + "'s Axis parent");
    check_country_id(country.occupier_id, what + "'s occupier");
    check_range(alignment_index(country.alignment), alignment_index(Alignment::neutral),
                alignment_index(Alignment::allied), what + "'s alignment");

    check_present(country.losses, what + "'s losses");
    check_bounds(country.losses->unit_losses_array, 0, last_unit_type, what + "'s unit losses");

    check_present(country.unit_build_info, what + "'s build information");
    const UnitBuildStruct& build = *country.unit_build_info;
    check_bounds(build.limit_array, 0, last_unit_type, what + "'s build limits");
    check_bounds(build.cost_array, 0, last_unit_type, what + "'s base costs");
    check_bounds(build.delay_array, 0, last_unit_type, what + "'s build delays");
    check_bounds(build.name_array, 0, last_unit_type, what + "'s unit names");

    check_present(country.research, what + "'s research");
    const Research& research = *country.research;
    for (const auto* area_array :
         {&research.cost_array, &research.level_array, &research.max_level_array, &research.chit_array,
          &research.max_chits_array, &research.increment_array, &research.progression_array})
        check_bounds(*area_array, 0, last_research_area, what + "'s research arrays");
    check_bounds(research.combat_target_values_increment_array, 0, last_research_area, what + "'s research increments");
    for (const Array<int>& slots : research.upgrade_list)
        if (!slots.valid_index(1) || !slots.valid_index(3)) fault(what + "'s upgrade costs lack a level slot");

    check_present(country.diplomacy, what + "'s diplomacy");
    check_bounds(country.diplomacy->chit_array, 0, last_country, what + "'s diplomacy chits");

    check_bounds(country.combat_target_info, 0, last_unit_type, what + "'s combat values");
    for (int type = 0; type <= last_unit_type; ++type)
        check_present(country.combat_target_info.item(type), what + "'s combat values of type " + std::to_string(type));

    check_positions(country.capitals_list, map, what + "'s capital");
    check_positions(country.industrial_centers_list, map, what + "'s industrial centre");
    for (const auto& entry : country.initial_units_list) {
        check_present(entry, what + "'s initial unit entry");
        check_cell(entry->x, entry->y, map, what + "'s initial unit");
        if (const auto* unit = dynamic_cast<const Unit*>(entry->object.get()))
            check_unit(*unit, map, what + "'s initial unit");
    }
    for (const auto& entry : country.production_list) {
        check_present(entry, what + "'s production entry");
        check_present(entry->unit, what + "'s produced unit");
        check_unit(*entry->unit, map, what + "'s produced unit");
    }
}

template <class T>
void check_same_size(const Map<T>& map, const Map<std::shared_ptr<Tile>>& tiles, const std::string& name)
{
    if (map.width() != tiles.width() || map.height() != tiles.height())
        fault(name + " is " + std::to_string(map.width()) + " by " + std::to_string(map.height()) + ", the tile map " +
              std::to_string(tiles.width()) + " by " + std::to_string(tiles.height()));
}

void check_maps(const Campaign& campaign)
{
    const auto& tiles = campaign.tile_map;
    if (tiles.width() <= 0 || tiles.height() <= 0) fault("the tile map is empty");
    for_each_map_layer([&](const char* name, auto layer) { check_same_size(campaign.*layer, tiles, name); });

    const MapSize size{tiles.width(), tiles.height()};
    const int zones = campaign.weather_zone_list.count();
    for (int x = 0; x < tiles.width(); ++x) {
        for (int y = 0; y < tiles.height(); ++y) {
            const auto& tile = tiles.item(x, y);
            if (!tile) fault("the tile" + at(x, y) + " is missing");
            check_range(type_id_index(tile->type_id), type_id_index(TypeIdConstants::land),
                        type_id_index(TypeIdConstants::land_and_water), "the surface of the tile" + at(x, y));
            check_range(tile->movement_cost, 0, highest_movement_cost, "the movement cost of the tile" + at(x, y));
            check_country_id(tile->country_id, "the owner of the tile" + at(x, y));
            check_country_id(tile->control_id, "the controller of the tile" + at(x, y));
            check_range(campaign.weather_map.item(x, y), 0, zones, "the weather zone" + at(x, y));
            if (const auto& resource = campaign.resource_map.item(x, y))
                check_range(resource->id, 0, ResourceIdConstants::highest_id, "the resource type" + at(x, y));
            if (const auto& unit = campaign.unit_map.item(x, y)) check_unit(*unit, size, "the unit" + at(x, y));
            for (const auto& [feature, name] : {std::pair{campaign.terrain_map.item(x, y).get(), "terrain"},
                                                std::pair{campaign.road_map.item(x, y).get(), "road"},
                                                std::pair{campaign.river_map.item(x, y).get(), "river"}})
                if (feature)
                    check_range(feature->movement_cost, -1, highest_movement_cost,
                                std::string("the movement cost of the ") + name + at(x, y));
        }
    }
}

// A turn must move the date, and keep it within the years a date holds (its year stands in 16 bits): the
// lengths in use are at least one day and at most half the days from the later of the date and the end date
// to the last day a date holds (a pair of turns moves the date twice when the economy alternates), and
// income is not normalised to an empty period.
void check_economy(const Economy& economy, const Date& date, const Date& end_date)
{
    const Date last_day(32767, 12, 31);
    const int longest = std::max(0, last_day.days_since(std::max(date, end_date)) / 2);
    if (economy.seasonal) {
        check_range(economy.spring_length, 1, longest, "the spring turn length");
        check_range(economy.summer_length, 1, longest, "the summer turn length");
        check_range(economy.fall_length, 1, longest, "the fall turn length");
        check_range(economy.winter_length, 1, longest, "the winter turn length");
    } else {
        check_range(economy.turn_length, 1, longest, "the turn length");
    }
    if (economy.normalized) check_range(economy.normalization_period, 1, INT32_MAX, "the normalization period");
}

} // namespace

using namespace campaign_check;

void check_campaign(const Campaign& campaign)
{
    check_maps(campaign);
    const MapSize map{campaign.tile_map.width(), campaign.tile_map.height()};
    check_bounds(campaign.country_array, 0, last_country, "the country array");
    for (int id = 0; id <= last_country; ++id) {
        const auto& country = campaign.country_array.item(id);
        check_present(country, "country " + std::to_string(id));
        check_country(*country, id, map);
    }
    check_position(campaign.center_position, map, "the centre position");
    check_positions(campaign.axis_exclusion_position_list, map, "an Axis exclusion position");
    check_positions(campaign.allied_exclusion_position_list, map, "an Allied exclusion position");
    check_date(campaign.date, "the date");
    check_date(campaign.start_date, "the start date");
    check_date(campaign.end_date, "the end date");
    check_present(campaign.economy, "the economy");
    check_economy(*campaign.economy, campaign.date, campaign.end_date);
    check_present(campaign.morale, "the morale rules");
    for (const auto& zone : campaign.weather_zone_list) {
        check_present(zone, "a weather zone");
        check_range(climate_index(zone->zone), climate_index(Climate::temperate), climate_index(Climate::desert),
                    "the climate of weather zone " + zone->name);
        check_range(sky_index(zone->secondary), sky_index(Sky::clear), sky_index(Sky::sandstorms),
                    "the sky of weather zone " + zone->name);
    }
    // The units on their way round a loop come back onto the map: they are checked as the units on it.
    for (const auto& circuit : campaign.loop_list) {
        check_present(circuit, "a loop circuit");
        check_positions(circuit->start_list, map, "a loop circuit's start");
        check_positions(circuit->finish_list, map, "a loop circuit's finish");
        for (const auto& traveller : circuit->unit_list) {
            check_present(traveller, "a unit on a loop");
            check_present(traveller->unit, "a unit on a loop");
            check_unit(*traveller->unit, map, "a unit on a loop");
            if (traveller->waypoint_list) check_positions(*traveller->waypoint_list, map, "a loop unit's waypoint");
        }
    }
    // The rule lists are read at the id of a terrain feature, resource type or unit type.
    if (campaign.terrain_defence_list.count() < ResourceIdConstants::highest_id + 12)
        fault("the terrain defence list is too short");
    if (campaign.resource_list.count() < ResourceIdConstants::highest_id + 1) fault("the resource list is too short");
    if (campaign.reinforce_reformation_list.count() < last_unit_type + 1) fault("the reinforcement list is too short");
    int entry_number = 0;
    for (const int32_t cost : campaign.movement_cost_list)
        check_range(cost, 0, highest_movement_cost, "movement cost entry " + std::to_string(++entry_number));
    for (const auto& entry : campaign.terrain_defence_list) check_present(entry, "a terrain defence entry");
    for (const auto& entry : campaign.resource_list) check_present(entry, "a resource entry");
    for (const auto& entry : campaign.reinforce_reformation_list) check_present(entry, "a reinforcement entry");
    for (const auto& entry : campaign.damage_list) check_present(entry, "a damage entry");
    check_events(campaign, map);
}

void check_saved_game(const SavedGame& game)
{
    check_present(game.campaign, "the saved game's campaign");
    check_campaign(*game.campaign);
    if (game.original_campaign) check_campaign(*game.original_campaign);
    if (game.last_campaign) check_campaign(*game.last_campaign);
    check_present(game.options, "the saved game's options");
}

void check_sprite_data_list(const SpriteDataList& list)
{
    int index = 0;
    for (const auto& object : list) {
        ++index;
        if (const auto* unit = dynamic_cast<const Unit*>(object.get()))
            checked_cargo(*unit, "sprite data entry " + std::to_string(index));
    }
}

namespace {

// The root as a T that passed its check; none otherwise. A T that fails its check is released, so that
// the cycles a hostile file may hold are freed with it; a root of another class is the caller's to try as
// another class.
template <class T, void (*check)(const T&)>
std::shared_ptr<T> checked(const std::shared_ptr<Stored>& root)
{
    auto object = std::dynamic_pointer_cast<T>(root);
    if (!object) return nullptr;
    try {
        check(*object);
    } catch (const Failure&) {
        release_graph(*object);
        return nullptr;
    }
    return object;
}

} // namespace

std::shared_ptr<Campaign> checked_campaign(const std::shared_ptr<Stored>& root)
{
    return checked<Campaign, check_campaign>(root);
}

std::shared_ptr<SavedGame> checked_saved_game(const std::shared_ptr<Stored>& root)
{
    return checked<SavedGame, check_saved_game>(root);
}

std::shared_ptr<SpriteDataList> checked_sprite_data_list(const std::shared_ptr<Stored>& root)
{
    return checked<SpriteDataList, check_sprite_data_list>(root);
}

} // namespace qvk
