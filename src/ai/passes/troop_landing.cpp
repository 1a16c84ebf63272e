// Troops coming ashore from a transport, and what they do next: hold a town the enemy can reach, take a town
// or attack when they still can, and leave their plan once landed for its goal.
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "rules/game.h"
#include "support/constants.h"
#include "window/animation/animate_transport.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using Plan = PlanIdConstants;

// The enemy land forces that keep a unit landed on a town there to hold it, asked in this order.
constexpr int32_t town_threats[] = {U::corps, U::army,       U::commando, U::engineers,
                                    U::paratroops, U::tank_group, U::partisans};

bool supporting_kind(int32_t id)
{
    return id == U::hq || id == U::anti_tank || id == U::anti_air || id == U::artillery || id == U::rockets;
}

} // namespace

const AnimateTransport::LandingForm AnimateTransport::goal_landing{true, true, Plan::amphibious_minor};
const AnimateTransport::LandingForm AnimateTransport::coast_landing{false, false, Plan::amphibious_minor};
const AnimateTransport::LandingForm AnimateTransport::port_landing{true, false, Plan::transport_minor};

bool AnimateTransport::landed_unit_may_go_on(const LandingForm& form, const LandUnit* landed,
                                             const MapPosition& landing, const MapPosition& goal)
{
    if (!landed || landed->action_points < 1) return false;
    if (form.stays_on_goal && landing == goal) return false;
    const std::shared_ptr<Resource>& resource = game->campaign->resource_map.item(landing.x, landing.y);
    if (!resource || resource->id <= ResourceIdConstants::mine) return true;
    for (int32_t kind : town_threats)
        if (game->enemy_units_within_range_of_position(1, landing, kind, 1.0f, true, false)) return false;
    return true;
}

bool AnimateTransport::landing_counts_against_plan(const LandingForm& form, int32_t plan_id, int32_t landed_id)
{
    return plan_id == form.minor_plan_id || !supporting_kind(landed_id);
}

} // namespace qvk
