// On which side, east or west, the nearby units of the other alignments stand: the facing of unit pictures
// turns towards it.
#include <cstdint>
#include <cstdlib>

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
            // A walk takes a step for every row and for every two columns: a unit farther away than that is
            // out of the limit, and only a unit that counts can change the direction.
            const float columns = float(std::abs(int64_t(q->x) - int64_t(position.x)));
            const float rows = float(std::abs(int64_t(q->y) - int64_t(position.y)));
            if (columns > 2.0f * limit || rows > limit) continue;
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
