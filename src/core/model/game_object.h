#pragma once
#include "support/stored_class.h"

namespace qvk {

// The root of everything that stands on a map cell.
class GameObject : public Stored {
public:
    int type_id = 0; // the surface (TypeIdConstants): what a tile is made of, what a unit moves on
    int index = 0;   // the object's picture among the pictures of its kind

    QVK_STORED_CLASS(GameObject)
};

} // namespace qvk
