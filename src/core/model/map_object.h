#pragma once
#include "model/game_object.h"

namespace qvk {

// A thing of the map that the movement and path searches charge for entering its cell.
class MapObject : public GameObject {
public:
    int movement_cost = 0;

    QVK_STORED_CLASS(MapObject)
};

} // namespace qvk
