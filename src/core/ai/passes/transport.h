// The computer's sea and amphibious transport: troops board in port (transport_loading.cpp), ships sail their
// routes (route_sailing.cpp), transports make for a coast or a port (amphibious_unloading.cpp,
// sea_transport_unloading.cpp), own units make room (transport_clearing.cpp, port_room.cpp) and troops go
// ashore (troop_landing.cpp). Every pass runs on the pass context and tells the view what to show.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ai/passes/pass_context.h"
#include "ai/passes/pass_step.h"
#include "model/map_position.h"

namespace qvk {

class Campaign;
class Game;
class LandUnit;
class PassView;
class PlanEvent;
class Unit;

// ---- the passes ----

// The computer embarks land units on amphibious and sea transports, moves the transports toward their goals
// and lands or unloads what they carry.
void animate_amphibious_transport(Game& game, PassContext& context, PassView& view);
void animate_sea_transport(Game& game, PassContext& context, PassView& view);
void animate_amphibious_transport_move_and_unload(Game& game, PassContext& context, PassView& view);
void animate_amphibious_transport_move(Game& game, PassContext& context, PassView& view);
void animate_sea_transport_move_and_unload(Game& game, PassContext& context, PassView& view);
void animate_sea_transport_move(Game& game, PassContext& context, PassView& view);

// The plan list of the amphibious landing holds a plan of the same country, kind and first goal.
bool plan_list_has_plan(const TransportPlanState& plans, const PlanEvent& plan);
// The index (from 1) of the first such plan; the list's length when there is none.
int32_t plan_list_index(const TransportPlanState& plans, const PlanEvent& plan);
// Half the plan's amphibious transports, a half rounded up: how many must gather off its goal.
int32_t gathering_quota(int32_t transports);

// ---- the computer's troops going aboard (transport_loading.cpp) ----

// The two boarding passes differ only in these.
struct BoardingForm {
    const char* routine;             // the name its failures are logged under
    bool Campaign::*campaign_switch; // the campaign allows this kind of transport
    int32_t plan_ids[4];             // the plans whose troops board
    bool sea_area_of_last_goal;      // the port must be on the sea of the last goal (else the first)
    const char* tag;                 // of its action line
    int32_t transport_kind;          // the unit type made, named under the fog of war
    int32_t record_type;             // of its boarding record
};
extern const BoardingForm amphibious_boarding;
extern const BoardingForm sea_boarding;

// The port at which the unit on the tile boards a transport of the form, none when it does not: it serves one
// of the form's plans, can act, is fit, is a ground unit standing by one of its side's ports on the sea of its
// plan's goal, and its controller can pay for the voyage.
std::optional<MapPosition> boarding_port(Game& game, const BoardingForm& form, const MapPosition& position);
// The own ship next to the port that can make way for a new transport, none when none can.
std::optional<MapPosition> ship_to_move_aside(Game& game, const MapPosition& port);

// ---- routes (route_sailing.cpp) ----
// A ship's route is the waypoint list on its tile: where it set out, then the points to make for, the next
// one second. The list travels with the ship and loses each point as it is reached.

// The passes that sail ships along their routes differ only in these.
struct SailingForm {
    const char* routine; // the name its failures are logged under
    const char* key;     // of its thinking line
    const char* tag;
    int32_t lowest_kind; // the unit types it moves
    int32_t highest_kind;
    int32_t plan_ids[2];               // the plans whose ships it moves
    int32_t route_points;              // a route longer than this still has a waypoint to make for
    bool waits_for_build_up = false;   // ships without a waypoint wait; a waypoint counts only after the build-up
    bool last_goal = false;            // without a waypoint the ship makes for the plan's last goal (else the first)
    bool names_waypoint = false;       // the thinking line names the waypoint (else the plan's first goal)
    bool fights_contact = false;       // a hidden enemy met ends the pass, and the ship strikes when not ambushed
    bool capital_ship_contact = false; // an enemy warship beside the end tile is a contact too
    bool fleet_draws = false;          // warships draw their movement range (else the transports' draw)
    bool ends_unit_turn = false;       // the ship can do no more this turn after its move
    bool bare_goal_cell = false;       // a goal without a resource is named "x,y" (else "(x,y)")
};
extern const SailingForm amphibious_sailing;
extern const SailingForm sea_sailing;

// The ships the form moves sail toward their next waypoint or their plan's goal.
void sail_along_routes(Game& game, PassContext& context, PassView& view, const SailingForm& form);
// Where a ship of the controller makes for on its way to the waypoint: a free loop tile beside it when the
// waypoint is one of the controller's loop tiles and taken, else the waypoint itself.
MapPosition waypoint_target(Game& game, const MapPosition& waypoint, int32_t control_id);
// The ship of the controller at `at` has reached the waypoint: it stands on it, or within 3 tiles of it by
// sea; a loop tile counts as reached only from another loop tile.
bool waypoint_reached(Game& game, const MapPosition& waypoint, const MapPosition& at, int32_t control_id);
// The context's movement list becomes the ship's range as the form draws it; the kind of range drawn.
int32_t choose_naval_movement_list(Game& game, PassContext& context, const SailingForm& form, const Unit& ship,
                                   const MapPosition& at);

// ---- the troops ashore (troop_landing.cpp) ----

// How a landing ends. Amphibious landings for a plan's goal and unloadings in a port close the landed unit's
// service to its plan; a landing on the nearest own coast leaves the plans alone.
struct LandingForm {
    bool closes_plan;
    bool stays_on_goal;    // a unit landed on its plan's first goal holds it
    int32_t minor_plan_id; // the plan kind for which every landed unit counts against the plan's size
};
extern const LandingForm goal_landing;
extern const LandingForm coast_landing;
extern const LandingForm port_landing;

// The transport at `transport_tile` puts its troops ashore on the unload tile (none: it cannot, and leaves its
// plan where the form closes plans).
void land_troops(Game& game, PassContext& context, PassView& view, const LandingForm& form,
                 const MapPosition& transport_tile, const std::optional<MapPosition>& unload_tile,
                 const MapPosition& goal);
// The unit landed at `landing` may act at once: it can still act, it did not land on the goal it is to hold
// (where the form says so), and it did not land on a town that enemy land forces can reach.
bool landed_unit_may_go_on(Game& game, const LandingForm& form, const LandUnit* landed, const MapPosition& landing,
                           const MapPosition& goal);
// Landing a unit of the kind counts against the plan's size: every unit for the form's minor plans, else all
// but HQs, anti-tank, anti-air, artillery and rockets.
bool landing_counts_against_plan(const LandingForm& form, int32_t plan_id, int32_t landed_id);

// ---- the steps the transport passes share ----

// Where the unit at the position can be moved aside to this turn, none when nowhere.
std::optional<MapPosition> nearest_bump_tile(Game& game, const MapPosition& position);
// An own unit on the tile a transport is to stop on moves aside, over its own range, when it can
// (transport_clearing.cpp).
void clear_stop_tile(Game& game, PassContext& context, PassView& view, const MapPosition& stop);
// The unit on a landing tile moves aside when it can, and leaves its plan either way (transport_clearing.cpp).
void clear_landing_tile(Game& game, PassContext& context, PassView& view, const MapPosition& tile);
// The context's movement list becomes the transport's range for its way to a coast: the computer's naval
// range, unless the fog of war makes it take the plain one. The search finds where it lands on the range; when
// the naval range offers nothing, the plain range is tried. The kind of range the search ended on
// (amphibious_unloading.cpp).
int32_t search_landing_range(Game& game, PassContext& context, const Unit& transport, const MapPosition& at,
                             const std::function<bool()>& search);

// ---- room beside a port, for the transports' pass and the ships' protective pass (port_room.cpp) ----

// Which of the units that make room beside a port fight from their new tile (units of a country at war, never
// aircraft): after a contact whose enemy held back, one strike; else attacks while strikes and targets last,
// each after the fire of the enemy artillery in reach.
struct RoomMakersFight {
    bool (*strikes_after_contact)(int32_t unit_id);
    bool (*attacks_after_move)(int32_t unit_id);
};

// When no land tile beside the port is free, the first own land unit beside it that can go elsewhere this turn
// moves aside and fights as `fight` says; an aircraft only when it may rebase and is not grounded, put straight
// on its new tile (it has no path over the ground), meeting nothing. The unit leaves its plan.
void make_room_for_unloading(Game& game, PassContext& context, PassView& view, const MapPosition& port,
                             const RoomMakersFight& fight);
// An aircraft on the tile stays on the ground: the campaign allows no rebasing, or the weather is on and the
// sky over the tile rains, snows or blows sand.
bool air_unit_grounded(const Game& game, const MapPosition& p);
// The unit at `from` is put on `destination` without a path (a move record from tile to tile, played at once);
// unless `left`, an HQ's attachment lists follow every unit but an HQ.
void move_directly(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                   const MapPosition& destination, HqAttachments hq_attachments = HqAttachments::updated);

} // namespace qvk
