#pragma once
#include "support/stored_class.h"

namespace qvk {

// Value and highest strength of a resource type.
class ResourceStruct : public Stored {
public:
    int value = 0; // production points per strength point
    int max_strength = 0;

    QVK_STORED_CLASS(ResourceStruct)
};

} // namespace qvk
