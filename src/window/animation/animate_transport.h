// A layer of the animation line of the window chain: the computer's sea and amphibious transport, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateReorganization.
//
// The passes live in ai/passes/: transport_loading.cpp (troops board), route_sailing.cpp (the routes ships
// sail) and troop_landing.cpp (what landed troops may do). The rules the player's own orders share with them
// (where a new transport may start, frozen seas) are in window/animation/boarding_rules.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "window/animation/animate_reorganization.h"
#include "window/state/transport_plan_state.h"

namespace qvk {

class Campaign;
class LandUnit;

class AnimateTransport : public AnimateReorganization, public TransportPlanState {
public:
    using AnimateReorganization::AnimateReorganization;

    // The computer embarks land units on amphibious and sea transports, moves the transports toward their
    // goals and lands or unloads what they carry.
    void animate_amphibious_transport();
    void animate_sea_transport();
    void animate_amphibious_transport_move_and_unload() {}  // stand-in until built: finds nothing to do
    void animate_amphibious_transport_move() {}  // stand-in until built: finds nothing to do
    void animate_sea_transport_move_and_unload() {}  // stand-in until built: finds nothing to do
    void animate_sea_transport_move() {}  // stand-in until built: finds nothing to do

    // ---- the rules of going to sea, shared with the player's orders (boarding_rules.cpp) ----

    // The weather zone's sea is frozen (only with the weather option on).
    bool frozen_sea_at(const MapPosition& p) const;
    // The first of the tiles on which a new transport of the unit's may start: any tile but a coast, and a
    // coast only of the unit's own country, or of a country at war when the unit's is too. None when none.
    std::optional<MapPosition> first_boarding_tile(const Unit& unit, const PositionList& candidates) const;

    // ---- the computer's troops going aboard (transport_loading.cpp) ----

    // The two boarding passes differ only in these.
    struct BoardingForm {
        const char* routine;                    // the name its failures are logged under
        bool Campaign::*campaign_switch;        // the campaign allows this kind of transport
        int32_t plan_ids[4];                    // the plans whose troops board
        bool sea_area_of_last_goal;             // the port must be on the sea of the last goal (else the first)
        const char* tag;                        // of its action line
        int32_t transport_kind;                 // the unit type made, named under the fog of war
        int32_t record_type;                    // of its boarding record
    };
    static const BoardingForm amphibious_boarding;
    static const BoardingForm sea_boarding;

    // The port at which the unit on the tile boards a transport of the form, none when it does not: it
    // serves one of the form's plans, can act, is fit, is a ground unit standing by one of its side's ports
    // on the sea of its plan's goal, and its controller can pay for the voyage.
    std::optional<MapPosition> boarding_port(const BoardingForm& form, const MapPosition& position) const;
    // The own ship next to the port that can make way for a new transport, none when none can.
    std::optional<MapPosition> ship_to_move_aside(const MapPosition& port);

    // ---- routes (route_sailing.cpp) ----
    // A ship's route is the waypoint list on its tile: where it set out, then the points to make for, the
    // next one second. The list travels with the ship and loses each point as it is reached.

    // Where a ship of the controller makes for on its way to the waypoint: a free loop tile beside it when the
    // waypoint is one of the controller's loop tiles and taken, else the waypoint itself.
    MapPosition waypoint_target(const MapPosition& waypoint, int32_t control_id) const;
    // The ship of the controller at `at` has reached the waypoint: it stands on it, or within 3 tiles of it
    // by sea; a loop tile counts as reached only from another loop tile.
    bool waypoint_reached(const MapPosition& waypoint, const MapPosition& at, int32_t control_id);

    // ---- the troops ashore (troop_landing.cpp) ----

    // How a landing ends. Amphibious landings for a plan's goal and unloadings in a port close the landed
    // unit's service to its plan; a landing on the nearest own coast leaves the plans alone.
    struct LandingForm {
        bool closes_plan;
        bool stays_on_goal;     // a unit landed on its plan's first goal holds it
        int32_t minor_plan_id;  // the plan kind for which every landed unit counts against the plan's size
    };
    static const LandingForm goal_landing;
    static const LandingForm coast_landing;
    static const LandingForm port_landing;

    // The unit landed at `landing` may act at once: it can still act, it did not land on the goal it is to
    // hold (where the form says so), and it did not land on a town that enemy land forces can reach.
    bool landed_unit_may_go_on(const LandingForm& form, const LandUnit* landed, const MapPosition& landing,
                               const MapPosition& goal);
    // Landing a unit of the kind counts against the plan's size: every unit for the form's minor plans, else
    // all but HQs, anti-tank, anti-air, artillery and rockets.
    static bool landing_counts_against_plan(const LandingForm& form, int32_t plan_id, int32_t landed_id);

protected:
    void board_transports(const BoardingForm& form);
    // The land unit at `position` goes aboard at the port (its ships moved aside first when every tile is
    // taken). Nothing happens when no tile will take it.
    void board_at_port(const BoardingForm& form, const MapPosition& position, const MapPosition& port);
    void move_ship_aside(const MapPosition& ship);
    // Where the unit at the position can be moved aside to this turn, none when nowhere.
    std::optional<MapPosition> nearest_bump_tile(const MapPosition& position);
};

} // namespace qvk
