// The window's routine of the computer's fortification work: the pass itself is the core's
// (ai/passes/fortification.h).
#include "ai/passes/fortification.h"

#include "support/failure.h"
#include "window/animation/animate_fortification.h"

namespace qvk {

void AnimateFortification::animate_fortification()
{
    guarded_window(*this, "animate_fortification", [&] { qvk::animate_fortification(*game, pass_context, *this); });
}

} // namespace qvk
