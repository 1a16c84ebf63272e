// What one spotter sees: the cells within its ranges, and the units and resources on them.
#include <algorithm>

#include "rules/fog/spotting_floods.h"
#include "support/failure.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using UnitId = UnitIdConstants;
using Surface = TypeIdConstants;

// Air units and carriers see nothing through rain, fog, snow and sandstorms; carriers nothing in a storm.
bool blinded_by_weather(const Unit& unit, const Weather& weather)
{
    const bool flies = unit.id == UnitId::air_fleet || unit.id == UnitId::tactical_bombers ||
                       unit.id == UnitId::strategic_bombers || unit.id == UnitId::carrier;
    // The test spans every value from rain_fog to sandstorms, so it rests on the order of the Sky
    // values: a state inserted between those two would blind these units as well.
    if (flies && weather.secondary >= Sky::rain_fog && weather.secondary <= Sky::sandstorms) return true;
    return unit.id == UnitId::carrier && weather.sea == SeaState::storms;
}

} // namespace

FogOfWarCalculations::SpottingRanges FogOfWarCalculations::spotting_ranges(const MapPosition& position) const
{
    // Zero overrides the struct's default of 1 and stands for a blind spotter or a cell with
    // nothing on it; the floor at the end lifts it. A unit on the cell settles the answer, and a
    // resource under it is then not consulted.
    SpottingRanges ranges{0, 0};
    if (const Unit* unit = campaign->unit_map.item(position.x, position.y).get()) {
        if (!unit->combat_target_info) throw Failure("The spotting unit has no combat values.");
        ranges = {unit->combat_target_info->land_spotting_range(), unit->combat_target_info->naval_spotting_range()};
        if (options->weather) {
            const Weather* weather = weather_zone_at(position);
            // A cell without a weather zone leaves the unit its full ranges.
            if (weather && blinded_by_weather(*unit, *weather)) ranges = {0, 0};
        }
    } else if (const Resource* resource = campaign->resource_map.item(position.x, position.y).get()) {
        // A resource sees with its owner's values of its type; a campaign without them gives it none.
        const auto& records = country(tile_at(position).country_id).combat_target_info;
        // Units and resources share one array, with the resources placed after the highest unit
        // id. If that id were 20, resource 3 would be read at 3 + 20 + 1 = 24.
        const int index = resource->id + UnitId::highest_id + 1;
        if (records.valid_index(index) && records.item(index))
            ranges = {records.item(index)->land_spotting_range(), records.item(index)->naval_spotting_range()};
    }
    // Each range is raised on its own: 3 by land and 0 by sea become 3 and 1. Even a blinded
    // spotter therefore floods its own cell and the playable neighbours.
    ranges.land = std::max(ranges.land, 1);
    ranges.naval = std::max(ranges.naval, 1);
    return ranges;
}

PositionValueList FogOfWarCalculations::calculate_spotting_range_land_list(const MapPosition& position)
{
    return guarded_engine("calculate_spotting_range_land_list", [&] {
        PositionValueList list;
        for_each_cell_in_range(position, Surface::land, [&](const MapPosition& p) { list.extend(p); });
        return list;
    });
}

PositionValueList FogOfWarCalculations::calculate_spotting_range_naval_list(const MapPosition& position)
{
    return guarded_engine("calculate_spotting_range_naval_list", [&] {
        PositionValueList list;
        for_each_cell_in_range(position, Surface::water, [&](const MapPosition& p) { list.extend(p); });
        return list;
    });
}

PositionValueList FogOfWarCalculations::calculate_spotted_resource_list(const MapPosition& position, bool enemy_side)
{
    return guarded_engine("calculate_spotted_resource_list", [&] {
        PositionValueList list;
        for_each_spotted_resource(position, enemy_side, [&](const MapPosition& p) { list.extend(p); });
        return list;
    });
}

PositionValueList FogOfWarCalculations::calculate_spotted_unit_list(const MapPosition& position, bool enemy)
{
    return guarded_engine("calculate_spotted_unit_list", [&] {
        PositionValueList list;
        // The flood starts on the spotter's own cell, so a land unit or ship that belongs to the
        // side asked for is itself in the list, first among those of its surface.
        for_each_spotted_unit(position, enemy, [&](const MapPosition& p) { list.extend(p); });
        return list;
    });
}

} // namespace qvk
