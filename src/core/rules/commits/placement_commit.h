// A unit put on the map or taken off it between two rebuilds of the fog of war, the fog map kept right for
// its one tile; and the unit map along a land or naval move, so that each picture of the move finds the
// mover on the tile it has reached. The window's placing routines and its move animation call them.
#pragma once

#include <memory>

#include "model/map_position.h"
#include "support/fog_states.h"

namespace qvk {

class Game;
class Unit;

// The fog value of the unit standing on `position`: 3 when the unit is of the side to move or borders one
// of its units (land and sea both ways), else 1.
Fog fog_value_of_placed_unit(const Game& game, const Unit& unit, const MapPosition& position);

// The unit stands on `position`, and the fog map there holds its fog value.
void place_unit_and_update_fog(Game& game, const std::shared_ptr<Unit>& unit, const MapPosition& position);

// The tile's unit leaves the map; the fog map there holds 0.
void remove_unit_and_clear_fog(Game& game, const MapPosition& position);

// The player places the bought unit on `position`: its copy ready to be placed (unit_placed_from_purchase)
// stands there, the fog map following.
void place_bought_unit(Game& game, const Unit& bought, const MapPosition& position);

// The mover walks its path on the unit map one tile at a time. A unit standing on a tile passed over is
// lifted off while the mover is there and put back as it leaves; the fog map is not touched.
class UnitMapWalk {
public:
    UnitMapWalk(Game& game, std::shared_ptr<Unit> mover);
    // The mover leaves the tile, which gets back the unit lifted off it.
    void leave(const MapPosition& tile);
    // The unit standing on the tile the mover comes to, if any, is lifted off.
    void pass_over(const MapPosition& tile);
    // The mover stands on the tile it came to.
    void arrive(const MapPosition& tile);

private:
    Game& game_;
    std::shared_ptr<Unit> mover_;
    std::shared_ptr<Unit> passed_;
};

} // namespace qvk
