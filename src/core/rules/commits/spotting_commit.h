// What a unit spots where it stands: the enemy units and resources around it come out of the fog of war of
// the side to move, fully where one of the side's units watches their tile.
#pragma once

#include "model/map_position.h"

namespace qvk {

class Game;

// Whether any enemy unit was spotted (the map then has something new to show).
bool spot_enemy_units(Game& game, const MapPosition& position);
// Whether any enemy resource was spotted; a strategic bomber sees the resources it flies over.
bool spot_enemy_resources(Game& game, const MapPosition& position);

} // namespace qvk
