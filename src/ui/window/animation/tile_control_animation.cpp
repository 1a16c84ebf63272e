// Who holds the tiles that a land unit passes or empties: the core's (rules/commits/tile_control.h), the
// engine showing it.
#include "rules/commits/tile_control.h"

#include "support/failure.h"
#include "window/animation/animation_engine.h"

namespace qvk {

// The engine passes itself to the core routine beside the game, so the core can draw through it
// while it works out who holds the tiles of the path.
void AnimationEngine::animate_tile_control_update_after_land_unit_move(const PositionList& path)
{
    // The qvk:: is needed, since inside a member the bare name would find this member and not the
    // free function.
    guarded_window(*this, "animate_tile_control_update_after_land_unit_move",
                   [&] { qvk::animate_tile_control_update_after_land_unit_move(*game, *this, path); });
}

void AnimationEngine::animate_adjacent_tile_control_after_land_unit_move_on_map_surface(int32_t control_id,
                                                                                        int32_t country_id,
                                                                                        const MapPosition& position)
{
    guarded_window(*this, "animate_adjacent_tile_control_after_land_unit_move_on_map_surface", [&] {
        // Qualified for the same reason as above; the ids and the position go through unchanged.
        qvk::animate_adjacent_tile_control_after_land_unit_move_on_map_surface(*game, *this, control_id, country_id,
                                                                               position);
    });
}

} // namespace qvk
