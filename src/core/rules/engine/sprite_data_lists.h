// The four sprite data lists the rules object reads from Snf\ when it is made: road and rail pieces, resource
// pictures (with the fortification shapes) and unit pictures.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/campaign_check.h"

namespace qvk {

struct SpriteDataLists {
    // None when the file is missing, holds something else or fails its check. Templates: the game places
    // deep copies of them, since the rules object releases the lists when it ends.
    std::shared_ptr<SpriteDataList> road_sprite_data_list;
    std::shared_ptr<SpriteDataList> rail_sprite_data_list;
    std::shared_ptr<SpriteDataList> resource_sprite_data_list;
    std::shared_ptr<SpriteDataList> unit_sprite_data_list;
};

// The first of the four files that holds no list the game can play with (missing, damaged, of another kind
// or empty), by its name under the program folder; none when all four can be used. A game cannot start
// without them, so the program refuses to start instead.
std::optional<std::string> first_unusable_sprite_data_file(const std::string& execution_path);

} // namespace qvk
