// The window's routines of the computer's sea and amphibious transport: the passes themselves are the core's
// (ai/passes/transport.h), and so are the rules of going to sea (rules/movement/boarding_rules.h).
#include "ai/passes/transport.h"

#include "rules/movement/boarding_rules.h"
#include "support/failure.h"
#include "window/animation/animate_transport.h"

namespace qvk {

void AnimateTransport::animate_amphibious_transport()
{
    // The qvk:: is needed: inside the member function the bare name would find the member itself,
    // which hides the core's free function of the same name. The routine's name in the string is
    // written out by hand, so a rename has to change it too.
    guarded_window(*this, "animate_amphibious_transport",
                   [&] { qvk::animate_amphibious_transport(*game, pass_context, *this); });
}

void AnimateTransport::animate_sea_transport()
{
    guarded_window(*this, "animate_sea_transport", [&] { qvk::animate_sea_transport(*game, pass_context, *this); });
}

void AnimateTransport::animate_amphibious_transport_move_and_unload()
{
    // The pass works on the window's own pass_context, the same object the other transport passes
    // here are given, so what one pass leaves in it is there for the next.
    guarded_window(*this, "animate_amphibious_transport_move_and_unload",
                   [&] { qvk::animate_amphibious_transport_move_and_unload(*game, pass_context, *this); });
}

void AnimateTransport::animate_amphibious_transport_move()
{
    guarded_window(*this, "animate_amphibious_transport_move",
                   [&] { qvk::animate_amphibious_transport_move(*game, pass_context, *this); });
}

void AnimateTransport::animate_sea_transport_move_and_unload()
{
    guarded_window(*this, "animate_sea_transport_move_and_unload",
                   [&] { qvk::animate_sea_transport_move_and_unload(*game, pass_context, *this); });
}

void AnimateTransport::animate_sea_transport_move()
{
    guarded_window(*this, "animate_sea_transport_move",
                   [&] { qvk::animate_sea_transport_move(*game, pass_context, *this); });
}

// Unlike the passes, this query and the helpers after it call the core without guarded_window, so
// an exception thrown in them goes on to whichever caller has a guard.
bool AnimateTransport::plan_list_has_plan(const PlanEvent& plan)
{
    return qvk::plan_list_has_plan(pass_context.transport_plans, plan);
}

// Searches the same list as plan_list_has_plan, pass_context.transport_plans, so an index taken
// here belongs to that list and has to be used before the list changes.
int32_t AnimateTransport::plan_list_index(const PlanEvent& plan)
{
    return qvk::plan_list_index(pass_context.transport_plans, plan);
}

bool AnimateTransport::frozen_sea_at(const MapPosition& p) const { return qvk::frozen_sea_at(*game, p); }

// The answer is an optional: a caller has to test it before reading a tile from it.
std::optional<MapPosition> AnimateTransport::first_boarding_tile(const Unit& unit, const PositionList& candidates) const
{
    return qvk::first_boarding_tile(*game, unit, candidates);
}

std::optional<MapPosition> AnimateTransport::boarding_port(const BoardingForm& form, const MapPosition& position) const
{
    // The form is handed on unchanged, so the differences between kinds of boarding are settled by
    // the form and not by this window.
    return qvk::boarding_port(*game, form, position);
}

std::optional<MapPosition> AnimateTransport::ship_to_move_aside(const MapPosition& port)
{
    return qvk::ship_to_move_aside(*game, port);
}

MapPosition AnimateTransport::waypoint_target(const MapPosition& waypoint, int32_t control_id) const
{
    return qvk::waypoint_target(*game, waypoint, control_id);
}

bool AnimateTransport::waypoint_reached(const MapPosition& waypoint, const MapPosition& at, int32_t control_id)
{
    return qvk::waypoint_reached(*game, waypoint, at, control_id);
}

bool AnimateTransport::landed_unit_may_go_on(const LandingForm& form, const LandUnit* landed,
                                             const MapPosition& landing, const MapPosition& goal)
{
    return qvk::landed_unit_may_go_on(*game, form, landed, landing, goal);
}

// Gets neither the game nor the pass context: the form and the two ids are all that is handed
// over.
bool AnimateTransport::landing_counts_against_plan(const LandingForm& form, int32_t plan_id, int32_t landed_id)
{
    return qvk::landing_counts_against_plan(form, plan_id, landed_id);
}

int32_t AnimateTransport::gathering_quota(int32_t transports) { return qvk::gathering_quota(transports); }

int32_t AnimateTransport::choose_naval_movement_list(const SailingForm& form, const Unit& ship, const MapPosition& at)
{
    return qvk::choose_naval_movement_list(*game, pass_context, form, ship, at);
}

void AnimateTransport::land_troops(const LandingForm& form, const MapPosition& transport_tile,
                                   const std::optional<MapPosition>& unload_tile, const MapPosition& goal)
{
    // unload_tile is passed on as it is, empty or not; nothing here puts another tile in its
    // place.
    qvk::land_troops(*game, pass_context, *this, form, transport_tile, unload_tile, goal);
}

void AnimateTransport::make_room_for_unloading(const MapPosition& port, const RoomMakersFight& fight)
{
    // Needs the game, the pass context and the window together, as land_troops and move_directly
    // do, while the plain questions above make do with fewer.
    qvk::make_room_for_unloading(*game, pass_context, *this, port, fight);
}

bool AnimateTransport::air_unit_grounded(const MapPosition& p) const { return qvk::air_unit_grounded(*game, p); }

void AnimateTransport::move_directly(const MapPosition& from, const MapPosition& destination)
{
    qvk::move_directly(*game, pass_context, *this, from, destination);
}

} // namespace qvk
