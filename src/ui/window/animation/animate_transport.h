// A layer of the animation line of the window chain: the computer's sea and amphibious transport, carried out on screen.
// The ten animation layers are one line over the animation engine; this one comes after AnimateReorganization.
//
// The passes are the core's (ai/passes/transport.h); the routines here are calls of the core's routines of the
// same names, on the window's pass context (ai/passes/transport.cpp in the window). The rules the player's own
// orders share with them (where a new transport may start, frozen seas) are the core's too
// (rules/movement/boarding_rules.h).
#pragma once

#include <cstdint>
#include <optional>

#include "ai/passes/transport.h"
#include "window/animation/animate_reorganization.h"

namespace qvk {

class LandUnit;
class PlanEvent;

class AnimateTransport : public AnimateReorganization {
public:
    using AnimateReorganization::AnimateReorganization;

    void animate_amphibious_transport();
    void animate_sea_transport();
    void animate_amphibious_transport_move_and_unload();
    void animate_amphibious_transport_move();
    void animate_sea_transport_move_and_unload();
    void animate_sea_transport_move();

    // On the plan list of the pass context's transport plans.
    bool plan_list_has_plan(const PlanEvent& plan);
    int32_t plan_list_index(const PlanEvent& plan);

    bool frozen_sea_at(const MapPosition& p) const;
    std::optional<MapPosition> first_boarding_tile(const Unit& unit, const PositionList& candidates) const;

    std::optional<MapPosition> boarding_port(const BoardingForm& form, const MapPosition& position) const;
    std::optional<MapPosition> ship_to_move_aside(const MapPosition& port);
    MapPosition waypoint_target(const MapPosition& waypoint, int32_t control_id) const;
    bool waypoint_reached(const MapPosition& waypoint, const MapPosition& at, int32_t control_id);
    bool landed_unit_may_go_on(const LandingForm& form, const LandUnit* landed, const MapPosition& landing,
                               const MapPosition& goal);
    static bool landing_counts_against_plan(const LandingForm& form, int32_t plan_id, int32_t landed_id);
    static int32_t gathering_quota(int32_t transports);

protected:
    int32_t choose_naval_movement_list(const SailingForm& form, const Unit& ship, const MapPosition& at);
    void land_troops(const LandingForm& form, const MapPosition& transport_tile,
                     const std::optional<MapPosition>& unload_tile, const MapPosition& goal);
    // Room beside a port, shared with the ships' protective pass.
    void make_room_for_unloading(const MapPosition& port, const RoomMakersFight& fight);
    bool air_unit_grounded(const MapPosition& p) const;
    void move_directly(const MapPosition& from, const MapPosition& destination);
};

} // namespace qvk
