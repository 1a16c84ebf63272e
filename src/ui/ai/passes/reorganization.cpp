// The window's routines of the computer's reorganisation: the passes themselves are the core's
// (ai/passes/reorganization.h).
#include "ai/passes/reorganization.h"

#include "rules/commits/move_commit.h"
#include "support/failure.h"
#include "window/animation/animate_reorganization.h"

namespace qvk {

// Starts the core's reorganisation passes for land, air and naval units, each inside
// guarded_window with the game, pass_context and the window as view. The two small helpers at the
// end call the core directly, so an exception from them reaches the caller unguarded.
void AnimateReorganization::handle_land_unit_reorganization()
{
    guarded_window(*this, "handle_land_unit_reorganization",
                   [&] { qvk::handle_land_unit_reorganization(*game, pass_context, *this); });
}

void AnimateReorganization::handle_air_unit_reorganization()
{
    guarded_window(*this, "handle_air_unit_reorganization",
                   [&] { qvk::handle_air_unit_reorganization(*game, pass_context, *this); });
}

void AnimateReorganization::handle_naval_unit_reorganization()
{
    guarded_window(*this, "handle_naval_unit_reorganization",
                   [&] { qvk::handle_naval_unit_reorganization(*game, pass_context, *this); });
}

bool AnimateReorganization::position_may_be_left(const MapPosition& position, bool threatened_city_test,
                                                 bool hq_threats)
{
    // Only the rules are passed, without lists or view; the two flags choose which threats count.
    return qvk::position_may_be_left(*game, position, threatened_city_test, hq_threats);
}

// Takes the unit by reference, so the caller's own unit is changed, not a copy.
void AnimateReorganization::end_unit_turn(Unit& unit) { qvk::end_unit_turn(unit); }

} // namespace qvk
