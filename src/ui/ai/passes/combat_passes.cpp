// The window's routines of the computer's attack passes: the passes themselves are the core's
// (ai/passes/combat_passes.h).
#include "ai/passes/combat_passes.h"

#include "support/failure.h"
#include "window/animation/animate_combat.h"

namespace qvk {

// Hands each attack pass of the core the dereferenced game, the window's pass_context and the
// window itself, so the core decides and fights while this class supplies the lists and the view.
// The calls go through guarded_window, labelled with the routine's own name; a renamed routine
// needs its label changed by hand, since nothing ties the two together. No result comes back: what
// a pass did is to be found in the game and in pass_context. The game pointer is dereferenced
// without a test, so it must be set before a pass is started.
void AnimateCombat::animate_land_unit_combat()
{
    // The qvk:: prefix is required: without it the name would find this member, which takes no
    // arguments, and hide the core's function.
    guarded_window(*this, "animate_land_unit_combat",
                   [&] { qvk::animate_land_unit_combat(*game, pass_context, *this); });
}

void AnimateCombat::animate_bomber_unit_combat()
{
    guarded_window(*this, "animate_bomber_unit_combat",
                   [&] { qvk::animate_bomber_unit_combat(*game, pass_context, *this); });
}

void AnimateCombat::animate_tactical_bomber_unit_combat()
{
    guarded_window(*this, "animate_tactical_bomber_unit_combat",
                   [&] { qvk::animate_tactical_bomber_unit_combat(*game, pass_context, *this); });
}

void AnimateCombat::animate_air_fleet_unit_combat()
{
    guarded_window(*this, "animate_air_fleet_unit_combat",
                   [&] { qvk::animate_air_fleet_unit_combat(*game, pass_context, *this); });
}

void AnimateCombat::animate_rocket_unit_combat()
{
    guarded_window(*this, "animate_rocket_unit_combat",
                   [&] { qvk::animate_rocket_unit_combat(*game, pass_context, *this); });
}

void AnimateCombat::animate_artillery_unit_combat()
{
    guarded_window(*this, "animate_artillery_unit_combat",
                   [&] { qvk::animate_artillery_unit_combat(*game, pass_context, *this); });
}

void AnimateCombat::animate_destroyer_unit_combat()
{
    guarded_window(*this, "animate_destroyer_unit_combat",
                   [&] { qvk::animate_destroyer_unit_combat(*game, pass_context, *this); });
}

void AnimateCombat::animate_naval_combat()
{
    guarded_window(*this, "animate_naval_combat", [&] { qvk::animate_naval_combat(*game, pass_context, *this); });
}

void AnimateCombat::animate_paratroop_unit_combat()
{
    guarded_window(*this, "animate_paratroop_unit_combat",
                   [&] { qvk::animate_paratroop_unit_combat(*game, pass_context, *this); });
}

} // namespace qvk
