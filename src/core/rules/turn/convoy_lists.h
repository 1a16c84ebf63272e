// The convoys of the campaign that sail, and those set up but held back: rebuilt at every end of turn, when
// a game is opened and after a game is stored, each with the sea route of every convoy listed.
#pragma once

#include "rules/engine/position_lists.h"

namespace qvk {

class ConvoyEvent;
class Game;

// The sea route through the convoy's waypoints.
PositionValueList convoy_route(Game& game, const ConvoyEvent& convoy);
// With retire_events the convoys that have sailed as often as they may leave the campaign; opening or
// storing a game rebuilds the lists without that.
void handle_active_convoy_event_list(Game& game, bool retire_events);
void handle_inactive_convoy_event_list(Game& game);
void rebuild_convoy_event_lists(Game& game, bool retire_events);

} // namespace qvk
