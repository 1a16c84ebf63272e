// The warships of the computer's fleet plans: those of a build-up sail their route to the staging waters and
// wait there for the build-up to end; those of a fleet sail their route, then for the plan's goal.
#include "window/animation/animate_fleet.h"

namespace qvk {

// Stand-ins until the step reports contacts and strikes after a move: the fleets stay.
void AnimateFleet::animate_fleet_staging() {}

void AnimateFleet::animate_fleet_movement() {}

} // namespace qvk
