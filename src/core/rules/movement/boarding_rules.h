// The rules of going to sea that the player's orders and the computer's boarding passes share: frozen seas and
// the tiles a new transport may start on.
#pragma once

#include <optional>

#include "model/map_position.h"
#include "rules/engine/position_lists.h"

namespace qvk {

class Game;
class Unit;

// The weather zone's sea is frozen (only with the weather option on).
bool frozen_sea_at(const Game& game, const MapPosition& p);
// The first of the tiles on which a new transport of the unit's may start: any tile but a coast, and a coast
// only of the unit's own country, or of a country at war when the unit's is too. None when none.
std::optional<MapPosition> first_boarding_tile(const Game& game, const Unit& unit, const PositionList& candidates);

} // namespace qvk
