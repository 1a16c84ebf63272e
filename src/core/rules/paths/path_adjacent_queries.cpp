// The list of empty neighbours, which the path calculations ask first.
#include "rules/paths/path_and_range_calculations.h"

#include "support/failure.h"

namespace qvk {

PositionList PathAndRangeCalculations::adjacent_empty_tile_list(const MapPosition& position, TypeId medium,
                                                                TypeId wanted_kind, bool coast) const
{
    return guarded_engine("adjacent_empty_tile_list",
                          [&] { return empty_tile_hits(position, medium, wanted_kind, coast).list(); });
}

} // namespace qvk
