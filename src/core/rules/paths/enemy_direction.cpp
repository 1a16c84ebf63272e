// On which side, east or west, the nearby units of the other alignments stand: the facing of unit pictures
// turns towards it.
#include "rules/paths/path_and_range_calculations.h"
#include "support/failure.h"

namespace qvk {

int32_t PathAndRangeCalculations::weighted_enemy_unit_direction(const MapPosition& position, int32_t country_id,
                                                                const PositionList& positions, float limit) const
{
    return guarded_engine("weighted_enemy_unit_direction", [&] {
        constexpr int32_t east_direction = 2, west_direction = 6;
        const Alignment alignment = alignment_of(country_id);
        int32_t east = 0, west = 0, direction = 0;
        for (const auto& q : positions) {
            const auto& unit = campaign->unit_map.item(q->x, q->y);
            if (unit && alignment_of(unit->country_id) != alignment &&
                calculate_distance_between_positions(position, *q) <= limit) {
                if (q->x > position.x) ++east;
                if (q->x < position.x) ++west;
            }
            // The side that led last is kept through a later tie.
            if (west < east)
                direction = east_direction;
            else if (east < west)
                direction = west_direction;
        }
        return direction;
    });
}

} // namespace qvk
