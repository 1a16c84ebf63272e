// The window's routine of the computer's opportunity pass: the pass itself is the core's
// (ai/passes/pass_step.h, opportunity_movement.cpp there).
#include "ai/passes/pass_step.h"

#include "support/failure.h"
#include "window/animation/animate_opportunity_movement.h"

namespace qvk {

void AnimateOpportunityMovement::animate_opportunity_movement(const std::shared_ptr<MapPosition>& stop_position)
{
    guarded_window(*this, "animate_opportunity_movement",
                   [&] { qvk::animate_opportunity_movement(*game, pass_context, *this, stop_position); });
}

} // namespace qvk
