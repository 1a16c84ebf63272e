// The window's routines of the computer's protective passes: the passes themselves are the core's
// (ai/passes/protective_movement.h).
#include "ai/passes/protective_movement.h"

#include "ai/passes/protective_choices.h"
#include "support/failure.h"
#include "window/animation/animate_protective_movement.h"

namespace qvk {

// Connects the window to the core's protective passes in two ways. The whole passes and the two
// bumpable questions call core functions inside guarded_window, labelled with their own names. The
// smaller helpers build a ProtectiveMovement from the game, pass_context and the window, call one
// method on it and drop it. Both ways work on the same game and pass_context, so a helper sees
// what a pass has changed there so far. The window's own share is showing a purchase.
void AnimateProtectiveMovement::animate_protection_of_capitals()
{
    guarded_window(*this, "animate_protection_of_capitals",
                   [&] { qvk::animate_protection_of_capitals(*game, pass_context, *this); });
}

void AnimateProtectiveMovement::animate_protection_of_cities_and_fortifications()
{
    guarded_window(*this, "animate_protection_of_cities_and_fortifications",
                   [&] { qvk::animate_protection_of_cities_and_fortifications(*game, pass_context, *this); });
}

void AnimateProtectiveMovement::animate_replacement_of_garrisoned_positions()
{
    guarded_window(*this, "animate_replacement_of_garrisoned_positions",
                   [&] { qvk::animate_replacement_of_garrisoned_positions(*game, pass_context, *this); });
}

void AnimateProtectiveMovement::animate_protection_of_land_garrison_positions()
{
    guarded_window(*this, "animate_protection_of_land_garrison_positions",
                   [&] { qvk::animate_protection_of_land_garrison_positions(*game, pass_context, *this); });
}

void AnimateProtectiveMovement::animate_protective_movement_of_naval_units()
{
    guarded_window(*this, "animate_protective_movement_of_naval_units",
                   [&] { qvk::animate_protective_movement_of_naval_units(*game, pass_context, *this); });
}

void AnimateProtectiveMovement::animate_protective_movement_of_special_units()
{
    guarded_window(*this, "animate_protective_movement_of_special_units",
                   [&] { qvk::animate_protective_movement_of_special_units(*game, pass_context, *this); });
}

void AnimateProtectiveMovement::animate_protective_movement_of_land_units()
{
    guarded_window(*this, "animate_protective_movement_of_land_units",
                   [&] { qvk::animate_protective_movement_of_land_units(*game, pass_context, *this); });
}

void AnimateProtectiveMovement::animate_protection_of_weak_fronts()
{
    guarded_window(*this, "animate_protection_of_weak_fronts",
                   [&] { qvk::animate_protection_of_weak_fronts(*game, pass_context, *this); });
}

bool AnimateProtectiveMovement::bumpable_land_garrison_position(const MapPosition& garrison_position,
                                                                int32_t plan_country, bool operational_allowed)
{
    // The answer travels from the core through the lambda and guarded_window, so both returns are
    // needed; without the inner one the lambda would yield nothing to return.
    return guarded_window(*this, "bumpable_land_garrison_position", [&] {
        // Besides the rules, the core gets pass_context and the view, which a plain yes-or-no
        // question would not need; do not assume that asking leaves the game unchanged.
        return qvk::bumpable_land_garrison_position(*game, pass_context, *this, garrison_position, plan_country,
                                                    operational_allowed);
    });
}

bool AnimateProtectiveMovement::bumpable_special_unit_position(const MapPosition& position, bool operational_allowed)
{
    return guarded_window(*this, "bumpable_special_unit_position", [&] {
        // Differs from the garrison question in taking no plan country: the position and the
        // permission for operational moves are all the caller can set.
        return qvk::bumpable_special_unit_position(*game, pass_context, *this, position, operational_allowed);
    });
}

void AnimateProtectiveMovement::pass_purchase_shown(const MapPosition& p, const std::string& message,
                                                    int32_t country_id)
{
    // The message comes first, over the view as it stands, and the map is redrawn afterwards. The
    // country id goes with the message, as in the contact display of the pass step.
    show_splash_message(1000, message, country_id);
    draw_map_to_screen();
    wait_milliseconds(250);
    // The map is moved only for a position near the edge of the view, so a purchase well inside it
    // causes no jump. The extra half second is spent only when the view has moved, which makes 750
    // milliseconds of waiting in all instead of 250.
    if (near_view_edge(p)) {
        center_map_on_map_position(p, true);
        wait_milliseconds(500);
    }
}

bool AnimateProtectiveMovement::city_protection_target(const MapPosition& p, bool capitals_only)
{
    // The ProtectiveMovement lives for this one call. Anything it keeps in its own members is gone
    // afterwards, so two helper calls can share results only through the game, pass_context, the
    // window or arguments passed by reference.
    return ProtectiveMovement(*game, pass_context, *this).city_protection_target(p, capitals_only);
}

bool AnimateProtectiveMovement::defender_may_leave(const MapPosition& p, bool fortify_keeps)
{
    return ProtectiveMovement(*game, pass_context, *this).defender_may_leave(p, fortify_keeps);
}

CityDefenderPurchase AnimateProtectiveMovement::purchase_city_defender(const MapPosition& target,
                                                                       const std::string& key, const std::string& tag)
{
    // The outcome is returned by value and does not depend on the temporary object that made the
    // purchase.
    return ProtectiveMovement(*game, pass_context, *this).purchase_city_defender(target, key, tag);
}

std::optional<MapPosition> AnimateProtectiveMovement::protective_move(const MapPosition& from,
                                                                      const MapPosition& destination,
                                                                      const MapPosition& goal,
                                                                      const ProtectiveMoveChoices& how,
                                                                      PassProgress& progress)
{
    // Progress belongs to the caller and outlives the temporary object, so it can carry state from
    // one move to the next. An empty result is passed back as it is and must be tested.
    return ProtectiveMovement(*game, pass_context, *this).protective_move(from, destination, goal, how, progress);
}

void AnimateProtectiveMovement::special_unit_move(const MapPosition& from, const MapPosition& destination,
                                                  const MapPosition& goal, UnitKindSet path_kinds,
                                                  const ProtectiveMoveChoices& how, PassProgress& progress)
{
    // Unlike protective_move this returns no end position; a caller that needs to know what
    // happened must look at progress or at the game.
    ProtectiveMovement(*game, pass_context, *this)
        .special_unit_move(from, destination, goal, path_kinds, how, progress);
}

} // namespace qvk
