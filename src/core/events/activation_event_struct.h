#pragma once
#include "support/stored_containers.h"
#include <cstdint>

namespace qvk {

// A random change of activation, in percentage points, towards a side.
class ActivationEventStruct : public Stored {
public:
    int32_t min = 0;
    int32_t max = 0;
    int32_t alignment = 0; // 1 Axis, 2 Allied, 0 none

    QVK_STORED_CLASS(ActivationEventStruct)
};

} // namespace qvk
