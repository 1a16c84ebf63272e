// Partisans: in a country at war whose soil the enemy holds, partisans rise at one of the listed tiles; they
// may take it back with a partisan unit, and they sabotage the occupied resources around it.
#pragma once

#include <cstdint>
#include <optional>

#include "model/map_position.h"

namespace qvk {

class Game;
class PartisanEvent;
class TurnView;

void handle_partisan_scripts(Game& game, TurnView& view, int32_t decision_id);
// The first listed tile of the country's own soil that the other side holds, free, with no enemy of the
// partisans next to it; none when there is none.
std::optional<MapPosition> partisan_rising_tile(Game& game, const PartisanEvent& event);
// The partisans rise at the tile: the news, their unit when the event brings one, the sabotage around it.
void raise_partisans(Game& game, TurnView& view, const PartisanEvent& event, const MapPosition& position);

} // namespace qvk
