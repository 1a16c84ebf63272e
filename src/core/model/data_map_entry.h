#pragma once
#include "model/game_object.h"
#include <memory>

namespace qvk {

// A map object, typically a unit, with the position the campaign lists it at.
class DataMapEntry : public Stored {
public:
    std::shared_ptr<GameObject> object;
    int x = 0;
    int y = 0;

    QVK_STORED_CLASS(DataMapEntry)
};

} // namespace qvk
