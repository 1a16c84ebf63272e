// The window's routines of the computer's purchases: the purchases themselves are the core's
// (ai/passes/computer_purchases.h).
#include "ai/passes/computer_purchases.h"

#include "support/failure.h"
#include "window/animation/animate_purchases.h"

namespace qvk {

void AnimatePurchases::animate_purchases()
{
    guarded_window(*this, "animate_purchases", [&] { qvk::animate_purchases(*game, pass_context, *this); });
}

int32_t AnimatePurchases::seazone_with_the_highest_enemy_unit_ratio()
{
    return guarded_window(*this, "seazone_with_the_highest_enemy_unit_ratio",
                          [&] { return qvk::seazone_with_the_highest_enemy_unit_ratio(*game); });
}

} // namespace qvk
