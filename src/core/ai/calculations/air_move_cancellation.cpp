// Before the computer moves an anti-air unit or an air fleet it asks whether the move would strip a town in
// danger of the cover it needs from the air.
#include <string>

#include "ai/calculations/ai_planning_calculations.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using R = ResourceIdConstants;

std::string cell_text(const MapPosition& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

} // namespace

template <class Cover>
bool AiPlanningCalculations::cancel_air_cover_move(const MapPosition& start, const MapPosition& destination,
                                                   int32_t unit_type, Cover&& cover_from)
{
    const std::shared_ptr<Unit> unit = campaign->unit_map.item(start.x, start.y);
    if (!unit) throw Failure("No unit stands at " + cell_text(start) + " to be moved.");
    if (campaign->unit_map.item(destination.x, destination.y))
        throw Failure("The destination " + cell_text(destination) + " already holds a unit.");
    if (unit->id != unit_type) return false;

    const EdgeList before = cover_from(start);
    EdgeList after;
    {
        // The unit stands at the destination too while its cover from there is worked out, and only then.
        struct TrialPlacement {
            GameEngine& engine;
            const MapPosition& cell;
            ~TrialPlacement() { engine.remove_unit(cell); }
        };
        add_unit(unit, destination);
        const TrialPlacement trial{*this, destination};
        after = cover_from(destination);
    }

    const float own_defence = defensive_power_map.item(start.x, start.y);
    for (const auto& edge : before) {
        const MapPosition& q = *edge->node2;
        if (edge_list_has_map_position(after, q)) continue;
        // A town in danger from the air that the unit would leave uncovered.
        if (sorted_threatened_city_by_air_list.has(q)) return true;
        // A town whose air defence would fall below its threat without the unit's share.
        const Resource* resource = campaign->resource_map.item(q.x, q.y).get();
        if (!resource || resource->id <= R::mine || resource->id == R::fortification) continue;
        if (!friendly_resource(*resource, q)) continue;
        const float threat = tactical_air_threat_map.item(q.x, q.y);
        if (threat == 0.0f) continue;
        const float defence = tactical_air_defence_map.item(q.x, q.y);
        if (defence - own_defence / calculate_distance_between_positions(start, q) < threat) return true;
    }
    return false;
}

bool AiPlanningCalculations::cancel_anti_air_move(const MapPosition& start, const MapPosition& destination)
{
    return guarded_engine("cancel_anti_air_move", [&] {
        return cancel_air_cover_move(start, destination, UnitIdConstants::anti_air,
                                     [&](const MapPosition& p) { return calculate_anti_air_range_list(p); });
    });
}

bool AiPlanningCalculations::cancel_air_fleet_move(const MapPosition& start, const MapPosition& destination)
{
    return guarded_engine("cancel_air_fleet_move", [&] {
        return cancel_air_cover_move(start, destination, UnitIdConstants::air_fleet,
                                     [&](const MapPosition& p) { return calculate_air_fleet_range_list(p, true); });
    });
}

} // namespace qvk
