// Whether enough suitable units of a plan's country exist to fill it: engineers for a fortification, fighting
// land units for an offensive build-up, transports and the land units that could board them for a landing,
// warships for a fleet. The units are looked at nearest first, and the count stops once the plan is full.
#include "ai/calculations/ai_planning_calculations.h"
#include "ai/calculations/plan_unit_rules.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/engineers.h"
#include "support/failure.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;
using namespace plan_rules;

const MapPosition& listed_position(const LinkedList<std::shared_ptr<MapPosition>>& list, bool last, const char* what)
{
    const std::shared_ptr<MapPosition> position = list.is_empty() ? nullptr : last ? list.last() : list.first();
    if (!position) throw Failure(std::string("the plan has no ") + what);
    return *position;
}

// `count` plus the units of the side to move, nearest `origin` first, that suit, up to `size`.
template <class Suits>
int32_t count_suitable_units(const AiPlanningCalculations& game, const MapPosition& origin, int32_t count, int32_t size,
                             Suits&& suits)
{
    if (count >= size) return count;
    for (const auto& p : game.sorted_unit_distance_list_from_position(origin, false)) {
        const Unit* unit = game.campaign->unit_map.item(p->x, p->y).get();
        if (unit && suits(*p, *unit) && ++count >= size) break;
    }
    return count;
}

} // namespace

bool AiPlanningCalculations::plan_size_failure(const PlanEvent& plan)
{
    return guarded_engine("plan_size_failure", [&] {
        const auto own = [&](const Unit& unit) { return unit.country_id == plan.country_id; };
        const auto serving = [&](const MapPosition& p) { return campaign->plan_map.item(p.x, p.y).get(); };
        const int32_t size = plan.size;
        int32_t count = 0;
        switch (plan.id) {
        case P::fortify: {
            const MapPosition& goal = listed_position(plan.goal_position_list, false, "goal");
            count = count_suitable_units(*this, goal, 0, size, [&](const MapPosition& p, const Unit& unit) {
                const auto* engineers = dynamic_cast<const Engineers*>(&unit);
                if (!engineers || !own(unit) || unit.id != U::engineers || engineers->fortification_start_date)
                    return false;
                const PlanEvent* plan_there = serving(p);
                return (!plan_there || plan_there->id != P::fortify) && same_land_area(p, goal) &&
                       town_safe(*this, p, true);
            });
            break;
        }
        case P::build_up_offensive: {
            const MapPosition& goal = listed_position(plan.goal_position_list, false, "goal");
            const bool across_neutral = neutral_goal(*this, goal);
            if (across_neutral) calculate_land_connection_map(true);
            count = count_suitable_units(*this, goal, 0, size, [&](const MapPosition& p, const Unit& unit) {
                return own(unit) && combat_land_unit(&unit) && steal_allows(serving(p), plan.steal) &&
                       same_land_area(p, goal) && town_safe(*this, p, true);
            });
            if (across_neutral) calculate_land_connection_map(false);
            break;
        }
        case P::build_up_amphibious:
        case P::build_up_amphibious_minor:
        case P::build_up_transport:
        case P::build_up_transport_minor: {
            const bool amphibious = plan.id == P::build_up_amphibious || plan.id == P::build_up_amphibious_minor;
            const MapPosition& goal = listed_position(plan.goal_position_list, amphibious, "goal");
            const MapPosition& gathering = listed_position(plan.friendly_position_list, false, "friendly position");
            const int32_t ship_id = amphibious ? U::amphibious_transport : U::transport;
            count = count_suitable_units(*this, goal, 0, size, [&](const MapPosition& p, const Unit& unit) {
                return own(unit) && unit.id == ship_id && same_sea_area(p, goal) && !serving(p);
            });
            // The troops a ship could carry towards the goal make up the rest.
            count = count_suitable_units(*this, gathering, count, size, [&](const MapPosition& p, const Unit& unit) {
                return own(unit) && combat_land_unit(&unit) && steal_allows(serving(p), plan.steal) &&
                       same_land_area(p, gathering) && calculate_nearest_transport_position(p, goal, true, true) &&
                       town_safe(*this, p, true);
            });
            break;
        }
        case P::build_up_fleet: {
            const MapPosition& gathering = listed_position(plan.friendly_position_list, false, "friendly position");
            count = count_suitable_units(*this, gathering, 0, size, [&](const MapPosition& p, const Unit& unit) {
                return own(unit) && warship_id(unit.id) && same_sea_area(p, gathering) && !serving(p);
            });
            break;
        }
        default: // garrisons and operations never fail for want of units
            return false;
        }
        return count != size;
    });
}

} // namespace qvk
