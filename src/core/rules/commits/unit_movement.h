// A land or naval unit's move along its path: off its tile, over the tiles between, onto the last, the unit
// map right at every step of the slide and the fog map right where it left and where it stands. The view
// (rules/commits/replay_view.h) draws the slides, plays the sound and waits; the player's moves and the
// replayed ones both move this way.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "model/map_position.h"
#include "rules/engine/position_lists.h"

namespace qvk {

class Game;
class ReplayView;
class Unit;

// The unit at the path's first tile moves along it and stands at its last. `sound_position` is the tile
// whose sight decides whether the move is heard (the last tile by default). A long move of a unit with
// lorries shows its motorised picture while it moves, when units are shown as pictures.
void animate_unit_movement(Game& game, ReplayView& view, const PositionList& path,
                           std::optional<MapPosition> sound_position = {});

// An air unit's flight, or prepared paratroops' drop, from `from` to `to` (none when no unit stands on
// `from`): with unit pictures, paratroops show their flying picture; `taking_off` is called, the unit leaves
// `from`, `flying` is called, and it stands on `to` (the fog map following), `from` left empty when it is
// another tile.
void fly_unit(Game& game, const MapPosition& from, const MapPosition& to, bool three_d_units,
              const std::function<void(const Unit&)>& taking_off,
              const std::function<void(const std::shared_ptr<Unit>&)>& flying);

} // namespace qvk
