// The four sprite data lists the rules object reads from Snf\ when it is made: road and rail pieces, resource
// pictures (with the fortification shapes) and unit pictures.
#pragma once

#include <memory>

#include "model/game_object.h"
#include "support/stored_containers.h"

namespace qvk {

// The contents of a sprite data file (Snf\road.snf and the others).
using SpriteDataList = GameList<std::shared_ptr<GameObject>>;

struct SpriteDataLists {
    // None when the file is missing or holds something else.
    std::shared_ptr<SpriteDataList> road_sprite_data_list;
    std::shared_ptr<SpriteDataList> rail_sprite_data_list;
    std::shared_ptr<SpriteDataList> resource_sprite_data_list;
    std::shared_ptr<SpriteDataList> unit_sprite_data_list;
};

} // namespace qvk
