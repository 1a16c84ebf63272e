// Tiles of a unit's movement range that the computer can use at once: an undefended enemy city or resource
// to take, an empty plan goal, and the nearest tile to move a unit aside to.
#include "ai/calculations/ai_position_calculations.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/map_edge.h"
#include "model/resource.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using R = ResourceIdConstants;

// The plans whose goal a unit should take when it can: build-ups for an offensive or a landing, offensives
// and landings.
bool goal_to_take(int32_t plan_id)
{
    constexpr int32_t build_up_offensive = 2, build_up_amphibious = 3, build_up_amphibious_minor = 5, offensive = 8,
                      amphibious = 10, amphibious_minor = 12;
    return plan_id == build_up_offensive || plan_id == build_up_amphibious || plan_id == build_up_amphibious_minor ||
           plan_id == offensive || plan_id == amphibious || plan_id == amphibious_minor;
}

// The first tile of the range that passes the test: the list's own object.
template <class Test>
std::shared_ptr<MapPosition> first_range_tile(const EdgeList& range_list, Test&& test)
{
    for (const std::shared_ptr<MapEdge>& edge : range_list)
        if (edge && edge->node2 && test(*edge->node2)) return edge->node2;
    return nullptr;
}

} // namespace

bool AiPositionCalculations::bump_tile(const MapPosition& position) const
{
    if (has_unit(position)) return false;
    const Resource* resource = campaign->resource_map.item(position.x, position.y).get();
    return !resource || friendly_resource(*resource, position) ||
           (enemy_resource(*resource, position) && resource->id != R::port);
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_capturable_city_position(const EdgeList& range_list)
{
    return guarded_engine("calculate_capturable_city_position", [&] {
        return first_range_tile(range_list, [&](const MapPosition& p) {
            const Resource* resource = campaign->resource_map.item(p.x, p.y).get();
            return resource && !has_unit(p) && enemy_resource(*resource, p) && is_city_resource_kind(resource->id);
        });
    });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_nearest_unit_bump_position(const MapPosition&,
                                                                                          const EdgeList& range_list)
{
    return guarded_engine("calculate_nearest_unit_bump_position", [&] {
        return first_range_tile(range_list, [&](const MapPosition& p) { return bump_tile(p); });
    });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_capturable_goal_position(const EdgeList& range_list)
{
    return guarded_engine("calculate_capturable_goal_position", [&]() -> std::shared_ptr<MapPosition> {
        for (const std::shared_ptr<PlanEvent>& plan : campaign->plan_event_list) {
            if (!plan || !goal_to_take(plan->id) || plan->goal_position_list.count() == 0) continue;
            const std::shared_ptr<MapPosition>& goal = plan->goal_position_list.first();
            if (goal && !has_unit(*goal) && edge_list_has_map_position(range_list, *goal)) return goal;
        }
        return nullptr;
    });
}

std::shared_ptr<MapPosition> AiPositionCalculations::calculate_capturable_resource_position(const EdgeList& range_list)
{
    return guarded_engine("calculate_capturable_resource_position", [&]() -> std::shared_ptr<MapPosition> {
        if (range_list.count() == 0 || !range_list.first() || !range_list.first()->node2) return nullptr;
        const MapPosition start = *range_list.first()->node2;
        // An oil field first, then a mine; of several of a kind, only the one the neighbour query gives is tried.
        for (int32_t kind : {R::oil, R::mine}) {
            if (!adjacent_resource_type(start, TypeIdConstants::land, kind, 0, true)) continue;
            std::shared_ptr<MapPosition> found =
                adjacent_resource_type_position(start, TypeIdConstants::land, kind, 0, true);
            // Free as the towns are: the side's own units stand in the range too, and may hold an enemy's
            // mine (the invading units of a campaign's first day).
            if (found && !has_unit(*found) && edge_list_has_map_position(range_list, *found)) return found;
        }
        return nullptr;
    });
}

} // namespace qvk
