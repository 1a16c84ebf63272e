#pragma once
#include "support/stored_class.h"
#include "support/surface_type_ids.h"

namespace qvk {

// The root of everything that stands on a map cell.
class GameObject : public Stored {
public:
    TypeId type_id = TypeId::none; // the surface: what a tile is made of, what a unit moves on
    int index = 0;                 // the object's picture among the pictures of its kind

    QVK_STORED_CLASS(GameObject)
};

} // namespace qvk
