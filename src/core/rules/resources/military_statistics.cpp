// What each major has on the map, counted afresh whenever a report asks: units by kind, resources by type.
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/unit_kinds.h"
#include "rules/resources/military_and_country_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

// The counter of each unit type in the record.
int MilitaryStrengthStruct::*const unit_type_counter[U::highest_id + 1] = {
    &MilitaryStrengthStruct::num_hq,
    &MilitaryStrengthStruct::num_corps,
    &MilitaryStrengthStruct::num_army,
    &MilitaryStrengthStruct::num_commando,
    &MilitaryStrengthStruct::num_engineers,
    &MilitaryStrengthStruct::num_paratroops,
    &MilitaryStrengthStruct::num_anti_tank,
    &MilitaryStrengthStruct::num_anti_air,
    &MilitaryStrengthStruct::num_artillery,
    &MilitaryStrengthStruct::num_rockets,
    &MilitaryStrengthStruct::num_tank_group,
    &MilitaryStrengthStruct::num_air_fleet,
    &MilitaryStrengthStruct::num_tactical_bombers,
    &MilitaryStrengthStruct::num_strategic_bombers,
    &MilitaryStrengthStruct::num_battleship,
    &MilitaryStrengthStruct::num_cruiser,
    &MilitaryStrengthStruct::num_destroyer,
    &MilitaryStrengthStruct::num_carrier,
    &MilitaryStrengthStruct::num_sub,
    &MilitaryStrengthStruct::num_partisans,
    &MilitaryStrengthStruct::num_transport,
    &MilitaryStrengthStruct::num_amphibious_transport,
};

// The position in the table is the resource id, so the order must follow the ids: a resource of id
// 1 counts as oil. A new id without an entry would leave a null member pointer at the end.
int ResourceData::*const resource_type_counter[ResourceIdConstants::highest_id + 1] = {
    &ResourceData::num_port, &ResourceData::num_oil,     &ResourceData::num_mine,          &ResourceData::num_village,
    &ResourceData::num_city, &ResourceData::num_capital, &ResourceData::num_fortification, &ResourceData::num_fortress,
};

} // namespace

// Works in two passes over the majors: new records first, then the counts, because the counting
// methods add to a record and never create one. The records of the other side's majors stay as an
// earlier count left them.
template <class Record, class Count>
void MilitaryAndCountryCalculations::count_side(Alignment alignment, Array<std::shared_ptr<Record>>& records,
                                                Count&& count)
{
    using C = CountryIdConstants;
    // Replacing the record sets its counters back to zero. Without it a second report would add
    // its numbers to those of the first.
    for (int32_t id = C::first_major; id <= C::last_major; ++id)
        if (country(id).alignment == alignment) records.put(std::make_shared<Record>(), id);
    for (int32_t id = C::first_major; id <= C::last_major; ++id)
        if (country(id).alignment == alignment) count(id);
}

// Safe to call repeatedly, since count_side starts each axis major on an empty record before the
// map is walked.
void MilitaryAndCountryCalculations::calculate_axis_military_strength()
{
    guarded_engine("calculate_axis_military_strength", [&] {
        count_side(PoliticalAlignmentConstants::axis, military_strength_info_array,
                   [&](int32_t id) { calculate_military_strength_by_control(id); });
    });
}

void MilitaryAndCountryCalculations::calculate_allied_military_strength()
{
    guarded_engine("calculate_allied_military_strength", [&] {
        count_side(PoliticalAlignmentConstants::allied, military_strength_info_array,
                   [&](int32_t id) { calculate_military_strength_by_control(id); });
    });
}

// Counts by who controls a unit, not by the country it belongs to, so a minor's unit under a
// major's control goes to the major. The record must already be in the array, which starts empty,
// and a second call on the same record doubles its numbers.
void MilitaryAndCountryCalculations::calculate_military_strength_by_control(int32_t country_id)
{
    guarded_engine("calculate_military_strength_by_control", [&] {
        MilitaryStrengthStruct& record = *military_strength_info_array.item(country_id);
        const bool fog = options->fog_of_war;
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                const Unit* unit = campaign->unit_map.item(x, y).get();
                if (!unit || unit->control_id != country_id) continue;
                // Under fog of war a unit on a hidden cell is left out, so the result can be lower
                // than the true strength. With the option off the fog map is not consulted.
                if (fog && campaign->fog_of_war_map.item(x, y) == Fog::hidden) continue;
                const int32_t id = unit->id;
                // Water is tested before the class of the unit, so a unit of water type is counted
                // as naval and never again as land or air.
                if (unit->type_id == TypeIdConstants::water) {
                    ++record.num_naval;
                    // The total counts every water unit, the counter by type just those that
                    // is_ship accepts. The single counters can therefore add up to less than
                    // num_naval.
                    if (unit_kinds::is_ship(id)) ++(record.*unit_type_counter[id]);
                } else if (dynamic_cast<const LandUnit*>(unit)) {
                    // Aircraft share the LandUnit class with ground troops, so the id has to tell
                    // them apart. A unit that is neither of water type nor a LandUnit is counted
                    // nowhere.
                    if (unit_kinds::is_aircraft(id)) {
                        ++record.num_air;
                        ++(record.*unit_type_counter[id]);
                    } else {
                        ++record.num_land;
                        if (unit_kinds::is_ground_unit(id)) ++(record.*unit_type_counter[id]);
                    }
                }
            }
        }
    });
}

// The test passed in sees just the tile, and so decides whether owner or controller gets the
// resource. Counts are added to the existing record, which the caller must have put in place.
template <class Owns>
void MilitaryAndCountryCalculations::count_resources(int32_t country_id, Owns&& owns)
{
    ResourceData& record = *resource_info_array.item(country_id);
    for (int32_t x = 0; x < map_width; ++x) {
        for (int32_t y = 0; y < map_height; ++y) {
            const Resource* resource = campaign->resource_map.item(x, y).get();
            if (!resource || !owns(tile_at(x, y))) continue;
            // Guards the table index: a resource with an id outside the table is passed over and
            // counted nowhere.
            if (resource->id >= 0 && resource->id <= ResourceIdConstants::highest_id)
                ++(record.*resource_type_counter[resource->id]);
        }
    }
}

void MilitaryAndCountryCalculations::calculate_number_of_axis_resources()
{
    guarded_engine("calculate_number_of_axis_resources", [&] {
        count_side(PoliticalAlignmentConstants::axis, resource_info_array,
                   [&](int32_t id) { calculate_number_of_resources_by_control(id); });
    });
}

void MilitaryAndCountryCalculations::calculate_number_of_allied_resources()
{
    guarded_engine("calculate_number_of_allied_resources", [&] {
        count_side(PoliticalAlignmentConstants::allied, resource_info_array,
                   [&](int32_t id) { calculate_number_of_resources_by_control(id); });
    });
}

// Starts a new record and counts by ownership. It shares resource_info_array with the counts by
// side, which go by control, so whichever ran last decides what a major's record means.
void MilitaryAndCountryCalculations::calculate_number_of_resources(int32_t country_id)
{
    guarded_engine("calculate_number_of_resources", [&] {
        resource_info_array.put(std::make_shared<ResourceData>(), country_id);
        calculate_number_of_resources_by_country(country_id);
    });
}

// Ownership ignores occupation: a mine on a tile of country 3 held by country 7 counts here for 3,
// and in the count by control for 7.
void MilitaryAndCountryCalculations::calculate_number_of_resources_by_country(int32_t country_id)
{
    guarded_engine("calculate_number_of_resources_by_country", [&] {
        count_resources(country_id, [&](const Tile& tile) { return tile.country_id == country_id; });
    });
}

// Conquered resources are included and lost ones are not. Like the count by owner it adds to the
// record, so a new one has to be put in first.
void MilitaryAndCountryCalculations::calculate_number_of_resources_by_control(int32_t country_id)
{
    guarded_engine("calculate_number_of_resources_by_control", [&] {
        count_resources(country_id, [&](const Tile& tile) { return tile.control_id == country_id; });
    });
}

} // namespace qvk
