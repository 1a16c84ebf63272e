// Resource events: the resources of a region keep their strength out of the turn's update until the event
// fires, on its date or earlier when a side's units come near (or leave) one of its places.
#pragma once

#include <cstdint>

namespace qvk {

class Game;
class TurnView;

void handle_resource_scripts(Game& game, TurnView& view, int32_t decision_id);

} // namespace qvk
