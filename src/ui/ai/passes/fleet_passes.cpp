// The window's routines of the computer's fleets: the passes themselves are the core's (ai/passes/fleet.h).
#include "ai/passes/fleet.h"

#include "support/failure.h"
#include "window/animation/animate_fleet.h"

namespace qvk {

void AnimateFleet::animate_fleet_staging()
{
    guarded_window(*this, "animate_fleet_staging", [&] { qvk::animate_fleet_staging(*game, pass_context, *this); });
}

void AnimateFleet::animate_fleet_movement()
{
    guarded_window(*this, "animate_fleet_movement", [&] { qvk::animate_fleet_movement(*game, pass_context, *this); });
}

} // namespace qvk
