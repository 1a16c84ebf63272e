// The computer player's work maps and sorted lists: the attacks made on each cell this turn, the power,
// threat and defence maps, and the units and places sorted by what they offer or risk.
//
// The first of the computer's calculation classes, AiPositionCalculations, carries this group and makes the
// maps; the classes above it and, through the rules object, the window's combat read and write them.
#pragma once

#include <cstdint>
#include <memory>

#include "model/map_access.h"
#include "model/offensive_defensive_power_struct.h"
#include "rules/engine/position_lists.h"
#include "support/country_ids.h"
#include "support/stored_containers.h"

namespace qvk {

struct ComputerWorkMaps {
    // The number of attacks made on each cell during the computer's turn.
    Map<int32_t> combat_map;
    Map<float> offensive_power_map;
    Map<float> defensive_power_map;
    Map<float> tactical_land_threat_map;
    Map<float> tactical_air_threat_map;
    Map<float> tactical_naval_threat_map;
    Map<float> tactical_land_defence_map;
    Map<float> tactical_air_defence_map;
    Map<float> tactical_naval_defence_map;

    PositionValueList sorted_offensive_land_unit_list;
    PositionValueList sorted_offensive_naval_unit_list;
    PositionValueList sorted_defensive_land_unit_list;
    PositionValueList sorted_defensive_naval_unit_list;
    PositionValueList sorted_threatened_city_by_land_list;
    PositionValueList sorted_threatened_city_by_air_list;
    PositionValueList sorted_threatened_city_by_naval_list;
    PositionValueList sorted_threatened_port_by_land_list;
    PositionValueList sorted_threatened_port_by_air_list;
    PositionValueList sorted_threatened_port_by_naval_list;
    std::shared_ptr<PositionValueList> sorted_amphibious_transport_list; // made by its user

    // Land, air and naval power of each major, 1 to 6, empty.
    Array<std::shared_ptr<OffensiveDefensivePowerStruct>> total_offensive_power_info_array{
        1, CountryIdConstants::last_major};
    Array<std::shared_ptr<OffensiveDefensivePowerStruct>> total_defensive_power_info_array{
        1, CountryIdConstants::last_major};

    // Makes the maps with the campaign map's size, every cell 0.
    void make_work_maps(int32_t map_height, int32_t map_width)
    {
        combat_map = make_map<int32_t>(map_height, map_width);
        for (Map<float>* real_map : {&offensive_power_map, &defensive_power_map, &tactical_land_threat_map,
                                     &tactical_air_threat_map, &tactical_naval_threat_map, &tactical_land_defence_map,
                                     &tactical_air_defence_map, &tactical_naval_defence_map})
            *real_map = make_map<float>(map_height, map_width);
    }
};

} // namespace qvk
