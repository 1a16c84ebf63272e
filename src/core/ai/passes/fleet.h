// The computer's fleets: the warships of fleet plans sail their routes to their staging waters and then for
// their goals (fleet_passes.cpp, over the route sailing of the transports).
#pragma once

#include "ai/passes/pass_context.h"
#include "ai/passes/transport.h"

namespace qvk {

class Game;
class PassView;

// The ships of the computer's fleet plans go to their staging tiles, then toward their goals.
void animate_fleet_staging(Game& game, PassContext& context, PassView& view);
void animate_fleet_movement(Game& game, PassContext& context, PassView& view);
extern const SailingForm fleet_staging;
extern const SailingForm fleet_movement;

} // namespace qvk
