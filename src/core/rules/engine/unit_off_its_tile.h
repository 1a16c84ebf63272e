// A unit taken off its tile while this lasts, so that what is asked of the tile or its neighbours meanwhile
// leaves it out, and put back after. Both go through the rules object, so the index of units by type stays
// true while it is off.
#pragma once

#include <memory>

#include "model/campaign.h"
#include "rules/engine/game_engine.h"

namespace qvk {

class UnitOffItsTile {
public:
    // With `lifts` false the tile keeps its unit.
    UnitOffItsTile(GameEngine& game, const MapPosition& position, bool lifts = true)
        : game_(game), position_(position),
          unit_(lifts ? game.campaign->unit_map.item(position.x, position.y) : nullptr)
    {
        if (unit_) game_.remove_unit(position_);
    }
    ~UnitOffItsTile()
    {
        if (unit_) game_.add_unit(unit_, position_);
    }
    UnitOffItsTile(const UnitOffItsTile&) = delete;
    UnitOffItsTile& operator=(const UnitOffItsTile&) = delete;

private:
    GameEngine& game_;
    MapPosition position_;
    std::shared_ptr<Unit> unit_;
};

} // namespace qvk
