#pragma once
#include "model/terrain.h"

namespace qvk {

// A port, oil field, mine, village, city, capital, fortification or fortress (ResourceIdConstants).
class Resource : public Terrain {
public:
    int strength = 0; // income scales with it; its type's max_strength bounds it
    int level = 0;    // upgrade level

    int resource_strength() const { return strength; }
    void set_resource_strength(int value) { strength = value; }
    int resource_level() const { return level; }
    void set_resource_level(int value) { level = value; }

    QVK_STORED_CLASS(Resource)
};

} // namespace qvk
