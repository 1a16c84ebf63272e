// The last stage of the computer's assessment: the side to move's towns and ports in danger by land, from the
// air and from the sea.
#include "ai/calculations/ai_planning_calculations.h"
#include "ai/calculations/assessment_support.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace {

using R = ResourceIdConstants;
using Surface = TypeIdConstants;

// Calls visit(p) for each of the side to move's towns (or ports), column by column.
template <class Engine, class Visit>
void for_each_friendly_place(const Engine& engine, bool towns, Visit&& visit)
{
    // x is the outer loop, and lists filled with a plain extend keep this scan order.
    for (int32_t x = 0; x < engine.map_width; ++x) {
        for (int32_t y = 0; y < engine.map_height; ++y) {
            const MapPosition p(x, y);
            // Must come before the dereference below, as a cell may hold no resource.
            if (!engine.has_resource(p)) continue;
            const Resource& resource = *engine.campaign->resource_map.item(x, y);
            if ((towns ? is_town(resource.id) : resource.id == R::port) && engine.friendly_resource(resource, p))
                visit(p);
        }
    }
}

} // namespace

// Lists the places whose threat exceeds their defence, so both maps must already be filled for the
// side to move. Equal figures do not count: 6 against 6 is left out, and so is a cell at 0 in both
// maps.
void AiPlanningCalculations::calculate_threatened_list(PositionValueList& list, bool towns,
                                                       const Map<float>& threat_map, const Map<float>& defence_map)
{
    list.wipe_out();
    const auto threat = [&](const MapPosition& p) { return threat_map.item(p.x, p.y); };
    for_each_friendly_place(*this, towns, [&](const MapPosition& p) {
        // The key is the threat itself, not its margin over the defence: 9 against 8 comes before
        // 5 against 0.
        if (threat(p) > defence_map.item(p.x, p.y)) insert_by_descending_key(list, p, threat);
    });
}

void AiPlanningCalculations::calculate_sorted_threatened_city_by_land_list()
{
    guarded_engine("calculate_sorted_threatened_city_by_land_list", [&] {
        calculate_threatened_list(sorted_threatened_city_by_land_list, true, tactical_land_threat_map,
                                  tactical_land_defence_map);
    });
}

void AiPlanningCalculations::calculate_sorted_threatened_city_by_air_list()
{
    guarded_engine("calculate_sorted_threatened_city_by_air_list", [&] {
        calculate_threatened_list(sorted_threatened_city_by_air_list, true, tactical_air_threat_map,
                                  tactical_air_defence_map);
    });
}

// Asks about neighbouring units instead of comparing the naval maps. Those assess friendly ships
// and empty friendly ports, so an empty town has no figures there to compare.
void AiPlanningCalculations::calculate_sorted_threatened_city_by_naval_list()
{
    guarded_engine("calculate_sorted_threatened_city_by_naval_list", [&] {
        PositionValueList& list = sorted_threatened_city_by_naval_list;
        list.wipe_out();
        for_each_friendly_place(*this, true, [&](const MapPosition& p) {
            if (adjacent_units(1, p, Surface::land, Surface::water, true, true)) list.extend(p);
        });
    });
}

// The land maps assess cells with friendly land units and towns, so an empty port stays at 0 in
// both and could never pass the strict comparison. A neighbour test stands in for it, with the two
// surfaces swapped from the town version.
void AiPlanningCalculations::calculate_sorted_threatened_port_by_land_list()
{
    guarded_engine("calculate_sorted_threatened_port_by_land_list", [&] {
        PositionValueList& list = sorted_threatened_port_by_land_list;
        list.wipe_out();
        for_each_friendly_place(*this, false, [&](const MapPosition& p) {
            if (adjacent_units(1, p, Surface::water, Surface::land, true, true)) list.extend(p);
        });
    });
}

// The air maps do cover empty friendly ports, so the common comparison works here, sorted by
// threat.
void AiPlanningCalculations::calculate_sorted_threatened_port_by_air_list()
{
    guarded_engine("calculate_sorted_threatened_port_by_air_list", [&] {
        calculate_threatened_list(sorted_threatened_port_by_air_list, false, tactical_air_threat_map,
                                  tactical_air_defence_map);
    });
}

// Ports empty or holding a friendly ship have naval figures. One occupied by a land unit is at 0
// in both maps and is not listed.
void AiPlanningCalculations::calculate_sorted_threatened_port_by_naval_list()
{
    guarded_engine("calculate_sorted_threatened_port_by_naval_list", [&] {
        calculate_threatened_list(sorted_threatened_port_by_naval_list, false, tactical_naval_threat_map,
                                  tactical_naval_defence_map);
    });
}

} // namespace qvk
