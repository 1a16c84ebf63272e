// A layer of the animation line of the window chain: the computer's sea and amphibious transport, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateReorganization.
//
// The passes live in ai/passes/: transport_loading.cpp (troops board), route_sailing.cpp (ships sail their
// routes), amphibious_unloading.cpp and sea_transport_unloading.cpp (transports make for a coast or a port),
// transport_clearing.cpp and port_room.cpp (own units make room) and troop_landing.cpp (troops ashore). The rules the player's
// own orders share with them (where a new transport may start, frozen seas) are in
// window/animation/boarding_rules.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "window/animation/animate_reorganization.h"
#include "window/state/transport_plan_state.h"

namespace qvk {

class Campaign;
class LandUnit;
class PlanEvent;

class AnimateTransport : public AnimateReorganization, public TransportPlanState {
public:
    using AnimateReorganization::AnimateReorganization;

    // The computer embarks land units on amphibious and sea transports, moves the transports toward their
    // goals and lands or unloads what they carry.
    void animate_amphibious_transport();
    void animate_sea_transport();
    void animate_amphibious_transport_move_and_unload();
    void animate_amphibious_transport_move();
    void animate_sea_transport_move_and_unload();
    void animate_sea_transport_move();

    // The plan list of the amphibious landing holds a plan of the same country, kind and first goal.
    bool plan_list_has_plan(const PlanEvent& plan);
    // The index (from 1) of the first such plan; the list's length when there is none.
    int32_t plan_list_index(const PlanEvent& plan);

    // ---- the rules of going to sea, shared with the player's orders (boarding_rules.cpp) ----

    // The weather zone's sea is frozen (only with the weather option on).
    bool frozen_sea_at(const MapPosition& p) const;
    // The first of the tiles on which a new transport of the unit's may start: any tile but a coast, and a
    // coast only of the unit's own country, or of a country at war when the unit's is too. None when none.
    std::optional<MapPosition> first_boarding_tile(const Unit& unit, const PositionList& candidates) const;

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

    // The passes that sail ships along their routes differ only in these.
    struct SailingForm {
        const char* routine; // the name its failures are logged under
        const char* key;     // of its thinking line
        const char* tag;
        int32_t lowest_kind; // the unit types it moves
        int32_t highest_kind;
        int32_t plan_ids[2];             // the plans whose ships it moves
        int32_t route_points;            // a route longer than this still has a waypoint to make for
        bool waits_for_build_up = false; // ships without a waypoint wait; a waypoint counts only after the build-up
        bool last_goal = false;          // without a waypoint the ship makes for the plan's last goal (else the first)
        bool names_waypoint = false;     // the thinking line names the waypoint (else the plan's first goal)
        bool fights_contact = false;     // a hidden enemy met ends the pass, and the ship strikes when not ambushed
        bool capital_ship_contact = false; // an enemy warship beside the end tile is a contact too
        bool fleet_draws = false;          // warships draw their movement range (else the transports' draw)
        bool ends_unit_turn = false;       // the ship can do no more this turn after its move
        bool bare_goal_cell = false;       // a goal without a resource is named "x,y" (else "(x,y)")
    };
    static const SailingForm amphibious_sailing;
    static const SailingForm sea_sailing;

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
        bool stays_on_goal;    // a unit landed on its plan's first goal holds it
        int32_t minor_plan_id; // the plan kind for which every landed unit counts against the plan's size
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

    // Half the plan's amphibious transports, a half rounded up: how many must gather off its goal.
    static int32_t gathering_quota(int32_t transports);

    // Which of the units that make room beside a port fight from their new tile (units of a country at war,
    // never aircraft): after a contact whose enemy held back, one strike; else attacks while strikes and
    // targets last, each after the fire of the enemy artillery in reach.
    struct RoomMakersFight {
        bool (*strikes_after_contact)(int32_t unit_id);
        bool (*attacks_after_move)(int32_t unit_id);
    };

protected:
    // route_sailing.cpp
    void sail_along_routes(const SailingForm& form);
    // The plan of the ship at the position when the form moves it, else none.
    std::shared_ptr<PlanEvent> sailing_plan(const SailingForm& form, const MapPosition& at) const;
    // The ship at `at` sails toward its next waypoint or its plan's goal; whether it met a hidden enemy.
    bool sail_one(const SailingForm& form, const MapPosition& at, const PlanEvent& plan);
    // unit_movement_list becomes the ship's range as the form draws it; the kind of range drawn.
    int32_t choose_naval_movement_list(const SailingForm& form, const Unit& ship, const MapPosition& at);
    // The plan's build-up is over by the field (its build_length or length), or the form does not wait.
    static bool build_up_over(const SailingForm& form, const PlanEvent& plan, int32_t field);
    // The waypoint of the route counts as reached from `at`: it leaves the route.
    void pass_waypoint(const std::shared_ptr<PositionList>& route, const MapPosition& at, int32_t control_id);

    // amphibious_unloading.cpp
    // unit_movement_list becomes the transport's range for its way to a coast: the computer's naval range,
    // unless the fog of war makes it take the plain one. The search finds where it lands on the range; when
    // the naval range offers nothing, the plain range is tried. The kind of range the search ended on.
    int32_t search_landing_range(const Unit& transport, const MapPosition& at, const std::function<bool()>& search);
    // The plan of the transport at the position for a landing on its goal (or, `on_goal` false, on the
    // nearest own coast), none when it is no candidate.
    std::shared_ptr<PlanEvent> amphibious_landing_plan(const MapPosition& at, bool on_goal) const;
    void land_on_goal(const MapPosition& at, const std::shared_ptr<PlanEvent>& plan);
    void land_on_own_coast(const MapPosition& at);
    // The transport at `at` sails for the stop tile on the tag's line: where it ended, none when it was lost.
    std::optional<MapPosition> approach_coast(const MapPosition& at, const MapPosition& stop, const char* tag,
                                              int32_t list_kind, const std::optional<MapPosition>& goal);

    // sea_transport_unloading.cpp
    std::shared_ptr<PlanEvent> unloading_sea_transport_plan(const MapPosition& at) const;
    void unload_sea_transport(const MapPosition& at, const std::shared_ptr<PlanEvent>& plan);

    // transport_clearing.cpp
    // An own unit on the tile a transport is to stop on moves aside, over its own range, when it can.
    void clear_stop_tile(const MapPosition& stop);
    // The unit on a landing tile moves aside when it can, and leaves its plan either way.
    void clear_landing_tile(const MapPosition& tile);

    // ---- room beside a port, for the transports' pass and the ships' protective pass (port_room.cpp) ----

    // When no land tile beside the port is free, the first own land unit beside it that can go elsewhere
    // this turn moves aside and fights as `fight` says; an aircraft only when it may rebase and is not
    // grounded, put straight on its new tile (it has no path over the ground), meeting nothing. The unit
    // leaves its plan.
    void make_room_for_unloading(const MapPosition& port, const RoomMakersFight& fight);
    // An aircraft on the tile stays on the ground: the campaign allows no rebasing, or the weather is on and
    // the sky over the tile rains, snows or blows sand.
    bool air_unit_grounded(const MapPosition& p) const;
    // The unit at `from` is put on `destination` without a path (a move record from tile to tile, played at
    // once); an HQ's attachment lists follow every unit but an HQ.
    void move_directly(const MapPosition& from, const MapPosition& destination);

    // troop_landing.cpp
    // The transport at `transport_tile` puts its troops ashore on the unload tile (none: it cannot, and
    // leaves its plan where the form closes plans).
    void land_troops(const LandingForm& form, const MapPosition& transport_tile,
                     const std::optional<MapPosition>& unload_tile, const MapPosition& goal);
    void act_after_landing(const std::shared_ptr<LandUnit>& landed, const MapPosition& landing,
                           const MapPosition& reference);
    void hold_landing(const std::shared_ptr<LandUnit>& landed, const MapPosition& landing);
    void strike_from_landing(const std::shared_ptr<LandUnit>& landed, const MapPosition& from, const MapPosition& enemy,
                             const std::string& number, bool after_move);
    void close_landing(const LandingForm& form, const MapPosition& position, const LandUnit* landed);

    void board_transports(const BoardingForm& form);
    // The land unit at `position` goes aboard at the port (its ships moved aside first when every tile is
    // taken). Nothing happens when no tile will take it.
    void board_at_port(const BoardingForm& form, const MapPosition& position, const MapPosition& port);
    void move_ship_aside(const MapPosition& ship);
    // Where the unit at the position can be moved aside to this turn, none when nowhere.
    std::optional<MapPosition> nearest_bump_tile(const MapPosition& position);
};

} // namespace qvk
