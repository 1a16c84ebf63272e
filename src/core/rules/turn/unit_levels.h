// A new unit's research levels: one per level slot of its type, the level its research country has reached
// in the slot's area, so that its combat values follow the research of its side.
#pragma once

namespace qvk {

class Game;
class Unit;

void set_unit_levels(const Game& game, Unit& unit);

} // namespace qvk
