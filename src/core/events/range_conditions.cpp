// Range conditions: the units of a side, or of one of its countries, near a place.
#include "events/event_conditions.h"

#include "model/campaign.h"
#include "rules/paths/path_and_range_calculations.h"
#include "support/political_alignments.h"

namespace qvk {

bool range_condition_holds(PathAndRangeCalculations& game, const Activation2ConditionEventStruct& condition,
                           bool holds_once_drawn)
{
    using A = PoliticalAlignmentConstants;
    const int32_t distance = game.random_integer(condition.min_distance, condition.max_distance);
    const int32_t wanted = game.random_integer(condition.min_units, condition.max_units);
    if (holds_once_drawn) return true;
    if (!condition.map_position) throw Failure("a range condition has no position");
    const MapPosition& place = *condition.map_position;
    const Campaign& campaign = *game.campaign;
    const TypeId tile_kind = campaign.tile_map.item(place.x, place.y)->type_id;
    if (wanted < 0) return false;
    if (wanted == 0 && condition.alignment == A::neutral) return true;
    if (condition.alignment != A::axis && condition.alignment != A::allied) return false;

    // At least `count` units of the side, or of the named country when it is on that side.
    auto present = [&](int32_t count) {
        if (condition.country_id != any_country_id) {
            const auto& country = campaign.country_array.item(condition.country_id);
            if (!country || country->alignment != condition.alignment) return false;
        }
        const bool side = condition.alignment == A::axis
                              ? game.any_axis_units_within_range_of_position(count, place, tile_kind, distance)
                              : game.any_allied_units_within_range_of_position(count, place, tile_kind, distance);
        if (condition.country_id == any_country_id) return side;
        return side &&
               game.any_country_units_within_range_of_position(count, place, tile_kind, distance, condition.country_id);
    };
    if (wanted > 0) return present(wanted);
    // None there: with a country named, that country must be on the side and have no unit there.
    if (condition.country_id == any_country_id) return !present(1);
    const auto& country = campaign.country_array.item(condition.country_id);
    if (!country || country->alignment != condition.alignment) return false;
    return !game.any_country_units_within_range_of_position(1, place, tile_kind, distance, condition.country_id);
}

} // namespace qvk
