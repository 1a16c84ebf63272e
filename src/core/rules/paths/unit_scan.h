// The walk of the reach scans over the units of some types, in the order a scan of the map column by column
// meets them.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "rules/paths/path_and_range_calculations.h"

namespace qvk {

template <class Visit>
void PathAndRangeCalculations::scan_units(std::initializer_list<int32_t> types, Visit&& visit) const
{
    const Map<std::shared_ptr<Unit>>& units = campaign->unit_map;
    auto wanted = [&](const Unit& unit) { return std::find(types.begin(), types.end(), unit.id) != types.end(); };
    if (unit_search == UnitSearch::plain_scan) {
        for (int32_t x = 0; x < map_width; ++x) {
            for (int32_t y = 0; y < map_height; ++y) {
                Unit* unit = units.item(x, y).get();
                if (unit && wanted(*unit) && !visit(MapPosition(x, y), *unit)) return;
            }
        }
        return;
    }
    // The cells of each type lie in scan order; merging them keeps it across the types.
    const UnitIndex& index = units_by_type();
    std::vector<std::span<const UnitIndex::Cell>> lists;
    for (int32_t type : types) lists.push_back(index.of_type(type));
    while (true) {
        std::span<const UnitIndex::Cell>* next = nullptr;
        for (auto& list : lists)
            if (!list.empty() && (!next || list.front() < next->front())) next = &list;
        if (!next) return;
        const UnitIndex::Cell cell = next->front();
        *next = next->subspan(1);
        Unit* unit = units.item(cell.x, cell.y).get();
        if (unit && wanted(*unit) && !visit(MapPosition(cell.x, cell.y), *unit)) return;
    }
}

template <class Counts>
bool PathAndRangeCalculations::any_unit_counts(std::initializer_list<int32_t> types, Counts&& counts) const
{
    bool found = false;
    scan_units(types, [&](const MapPosition& p, Unit& unit) {
        found = counts(p, unit);
        return !found;
    });
    return found;
}

template <class Counts>
PositionList PathAndRangeCalculations::positions_of_units_that_count(std::initializer_list<int32_t> types,
                                                                     Counts&& counts) const
{
    PositionList found;
    scan_units(types, [&](const MapPosition& p, Unit& unit) {
        if (counts(p, unit)) found.extend(std::make_shared<MapPosition>(p));
        return true;
    });
    return found;
}

} // namespace qvk
