// The warships of the computer's fleet plans: those of a build-up sail their route to the staging waters and
// wait there for the build-up to end; those of a fleet sail their route, then for the plan's goal.
#include "ai/passes/fleet.h"

#include "events/plan_event.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using Plan = PlanIdConstants;

} // namespace

const SailingForm fleet_staging{.routine = "animate_fleet_staging",
                                .key = "#NAVAL=",
                                .tag = "(1): ",
                                .lowest_kind = U::battleship,
                                .highest_kind = U::sub,
                                .plan_ids = {Plan::build_up_fleet, Plan::build_up_fleet},
                                .route_points = 1,
                                .waits_for_build_up = true,
                                .names_waypoint = true,
                                .fights_contact = true,
                                .fleet_draws = true,
                                .bare_goal_cell = true};

const SailingForm fleet_movement{.routine = "animate_fleet_movement",
                                 .key = "#NAVAL=",
                                 .tag = "(2): ",
                                 .lowest_kind = U::battleship,
                                 .highest_kind = U::sub,
                                 .plan_ids = {Plan::fleet, Plan::fleet},
                                 .route_points = 1,
                                 .fights_contact = true,
                                 .fleet_draws = true,
                                 .bare_goal_cell = true};

void animate_fleet_staging(Game& game, PassContext& context, PassView& view)
{
    sail_along_routes(game, context, view, fleet_staging);
}

void animate_fleet_movement(Game& game, PassContext& context, PassView& view)
{
    sail_along_routes(game, context, view, fleet_movement);
}

} // namespace qvk
