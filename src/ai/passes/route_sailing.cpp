// What the transport and fleet passes share about routes: the point a ship makes for, and when the next
// waypoint counts as reached.
#include "model/campaign.h"
#include "rules/game.h"
#include "window/animation/animate_transport.h"

namespace qvk {

namespace {

// A waypoint is passed once the ship is this close to it by sea.
constexpr int32_t waypoint_reach = 3;

} // namespace

MapPosition AnimateTransport::waypoint_target(const MapPosition& waypoint, int32_t control_id) const
{
    if (game->has_unit(waypoint) && game->is_loop_position(waypoint, control_id) &&
        game->adjacent_loop(waypoint, control_id, true))
        return *game->adjacent_loop_position(waypoint, control_id, true);
    return waypoint;
}

bool AnimateTransport::waypoint_reached(const MapPosition& waypoint, const MapPosition& at, int32_t control_id)
{
    if (waypoint == at) return true;
    return game->position_within_range_of_other_position(waypoint, at, waypoint_reach, TypeIdConstants::water) &&
           (!game->is_loop_position(waypoint, control_id) || game->is_loop_position(at, control_id));
}

} // namespace qvk
