// The window's routines of the computer's restrengthening: the passes themselves are the core's
// (ai/passes/restrengthening.h).
#include "ai/passes/restrengthening.h"

#include "support/failure.h"
#include "window/animation/animate_restrengthening.h"

namespace qvk {

// Starts the core's restrengthening passes for capitals, for cities and fortifications, for land
// units and for naval units, and the restrengthening of the unit at a single position. Each call
// goes through guarded_window under the routine's own name and passes the game, pass_context and
// the window as view. The routines return nothing and call none of the others here, so the order
// of the passes is up to the caller.
void AnimateRestrengthening::animate_restrengthening_of_units_in_capitals()
{
    guarded_window(*this, "animate_restrengthening_of_units_in_capitals",
                   [&] { qvk::animate_restrengthening_of_units_in_capitals(*game, pass_context, *this); });
}

void AnimateRestrengthening::animate_restrengthening_of_units_in_cities_and_fortifications()
{
    guarded_window(*this, "animate_restrengthening_of_units_in_cities_and_fortifications", [&] {
        qvk::animate_restrengthening_of_units_in_cities_and_fortifications(*game, pass_context, *this);
    });
}

void AnimateRestrengthening::animate_restrengthening_of_land_units()
{
    guarded_window(*this, "animate_restrengthening_of_land_units",
                   [&] { qvk::animate_restrengthening_of_land_units(*game, pass_context, *this); });
}

void AnimateRestrengthening::animate_restrengthening_of_land_units_special()
{
    guarded_window(*this, "animate_restrengthening_of_land_units_special",
                   [&] { qvk::animate_restrengthening_of_land_units_special(*game, pass_context, *this); });
}

void AnimateRestrengthening::animate_restrengthening_of_naval_units()
{
    guarded_window(*this, "animate_restrengthening_of_naval_units",
                   [&] { qvk::animate_restrengthening_of_naval_units(*game, pass_context, *this); });
}

void AnimateRestrengthening::animate_restrengthening_of_unit(const MapPosition& position)
{
    // The position is passed on unchecked, so whether a unit stands there is left to the core. The
    // lambda captures it by reference and makes no copy here.
    guarded_window(*this, "animate_restrengthening_of_unit",
                   [&] { qvk::animate_restrengthening_of_unit(*game, pass_context, *this, position); });
}

} // namespace qvk
