// The computer's paratroops: readied for a drop next to a plan's goal, then dropped.
#include "window/animation/animate_combat.h"

namespace qvk {

void AnimateCombat::animate_paratroop_unit_combat() {}  // stand-in until built: finds nothing to do

} // namespace qvk
