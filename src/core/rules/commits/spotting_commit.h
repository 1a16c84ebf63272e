// What a unit spots where it stands: the enemy units and resources around it come out of the fog of war of
// the side to move, fully where one of the side's units watches their tile.
#pragma once

#include "model/map_position.h"
#include "support/fog_states.h"
#include "support/stored_containers.h"

namespace qvk {

class Game;

// Whether any enemy unit was spotted (the map then has something new to show).
bool spot_enemy_units(Game& game, const MapPosition& position);
// Whether any enemy resource was spotted; a strategic bomber sees the resources it flies over.
bool spot_enemy_resources(Game& game, const MapPosition& position);

// The upkeep of the marks of reported enemies, done where the window draws them (so what the game keeps
// depends on where the view has been: saved games and the computer rely on it).
// A reported raider's mark on the tile goes once the side to move observes the tile (one of its units stands
// there, the fog map `fog` shows it spotted or in full view, or a ship of the side borders it). Answers
// whether it went.
bool forget_observed_raider(Game& game, const Map<Fog>& fog, const MapPosition& p);
// The intelligence report of an enemy unit on the tile goes once the side to move sees the tile for itself
// (one of its units stands there, the tile is in full view, or a unit of the side borders it over the
// reported unit's own medium, by land or by sea); else the tile is marked spotted. Answers whether the report
// went, and tells in `fog_changed` whether the tile was not spotted before.
bool settle_intelligence_report(Game& game, const MapPosition& p, bool& fog_changed);

} // namespace qvk
