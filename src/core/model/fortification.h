#pragma once
#include "model/resource.h"

namespace qvk {

class Fortification : public Resource {
public:
    bool destroy_on_overrun = false; // removed from the map when an enemy unit overruns its cell

    QVK_STORED_CLASS(Fortification)
};

} // namespace qvk
