// Storage kept between the floods of the connection maps, of the map control and of the supply, so that a
// flood allocates nothing once the map has been flooded once.
#pragma once

#include <vector>

#include "model/map_position.h"
#include "rules/engine/flood_work.h"
#include "rules/engine/tile_facts.h"

namespace qvk {

struct MapFloodWork {
    // One per flood, so that a flood may call another.
    FloodWork area_flood_work;
    ControlWork control_flood_work;
    // The supply floods' (rules/supply/unit_supply_calculations.h), which stand beside the chain.
    FloodWork supply_flood_work;
    // The tiles' facts and the numbering work of the connection maps (tile_facts.h).
    AreaWork area_work;
    // The facts of the tiles that change only with the map layers version, taken again by
    // GameEngine::static_tile_facts when it changes.
    mutable KeptTileFacts kept_tile_facts;
    // The tiles' owners and controllers, taken again by GameEngine::kept_tile_control_facts when their version
    // or the map layers version changes, and kept in step by GameEngine::write_tile_holders.
    mutable KeptTileControl kept_tile_control;
};

} // namespace qvk
