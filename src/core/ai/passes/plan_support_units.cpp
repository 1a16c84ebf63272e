// Support units for the computer's plans: each plan that gathers for an offensive or a landing gets one unit
// of each ground and air support type it lacks, the nearest free one of its country, larger plans first.
#include "ai/calculations/plan_unit_rules.h"
#include "ai/passes/plan_assignment_passes.h"
#include "model/campaign.h"
#include "rules/game.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"

namespace qvk::plan_assignment {
namespace {

using P = PlanIdConstants;
using U = UnitIdConstants;
using namespace plan_rules;

bool ground_support(int32_t unit_id)
{
    return unit_id == U::anti_tank || unit_id == U::anti_air || unit_id == U::artillery || unit_id == U::rockets;
}

// Which plans a support type serves, and whether a plan must hold combat troops first.
bool served(int32_t plan_id, int32_t unit_id)
{
    if (ground_support(unit_id))
        return plan_id == P::build_up_offensive || plan_id == P::build_up_amphibious ||
               plan_id == P::build_up_transport || plan_id == P::amphibious || plan_id == P::transport;
    return plan_id == P::build_up_offensive || plan_id == P::build_up_amphibious ||
           plan_id == P::build_up_amphibious_minor || plan_id == P::amphibious || plan_id == P::amphibious_minor;
}

bool needs_combat_core(int32_t plan_id, int32_t unit_id)
{
    if (ground_support(unit_id))
        return plan_id == P::build_up_amphibious || plan_id == P::build_up_transport || plan_id == P::amphibious ||
               plan_id == P::transport;
    return plan_id == P::build_up_amphibious || plan_id == P::amphibious;
}

// Ground support comes from the goal's land or, for a landing, from where the troops gather; air support from
// the goal's land, except for the build-up of a landing, which takes it from anywhere.
bool area_fits(const Game& game, const PlanEvent& plan, int32_t unit_id, const MapPosition& p, const MapPosition& goal)
{
    const int32_t id = plan.id;
    if (ground_support(unit_id)) {
        if (game.same_land_area(p, goal)) return true;
        const bool landing =
            id == P::build_up_amphibious || id == P::build_up_transport || id == P::amphibious || id == P::transport;
        return landing && game.same_land_area(p, *plan.friendly_position_list.first());
    }
    if (id == P::build_up_amphibious || id == P::build_up_amphibious_minor) return true;
    return game.same_land_area(p, goal);
}

} // namespace

void assign_support_units(Game& game)
{
    Campaign& c = *game.campaign;
    for (const auto& plan : game.sorted_plan_list_by_size(c.plan_event_list)) {
        process_pending_message();
        if (!game.friendly_country(plan->country_id)) continue;
        const MapPosition goal = *plan->goal_position_list.first();
        const bool across_neutral = plan->id == P::build_up_offensive && neutral_goal(game, goal);
        if (across_neutral) game.calculate_land_connection_map(true);
        for (int32_t kind : {U::anti_tank, U::anti_air, U::artillery, U::rockets, U::air_fleet, U::tactical_bombers,
                             U::strategic_bombers}) {
            if (plan->size == 0 || game.plan_has_unit_type(*plan, kind) || !served(plan->id, kind)) continue;
            for (const auto& p : game.sorted_unit_distance_list_from_position(goal, false)) {
                const LandUnit* unit = land_unit_at(game, *p);
                if (!unit || !game.friendly_unit(*unit) || unit->id != kind || unit->country_id != plan->country_id)
                    continue;
                if (!town_safe(game, *p, false) || !steal_allows(c.plan_map.item(p->x, p->y).get(), plan->steal))
                    continue;
                if (!area_fits(game, *plan, kind, *p, goal)) continue;
                if (needs_combat_core(plan->id, kind) && !has_combat_core(game, *plan)) continue;
                // The unit's old plan is not told: it counts the unit until the next recount.
                game.add_entry_to_plan(*p, *plan);
                break;
            }
        }
        if (across_neutral) game.calculate_land_connection_map(false);
    }
}

} // namespace qvk::plan_assignment
