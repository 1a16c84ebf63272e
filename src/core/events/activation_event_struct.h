#pragma once
#include "support/political_alignments.h"
#include "support/stored_containers.h"
#include <cstdint>

namespace qvk {

// A random change of activation, in percentage points, towards a side.
class ActivationEventStruct : public Stored {
public:
    int32_t min = 0;
    int32_t max = 0;
    Alignment alignment = Alignment::neutral; // neutral for none

    QVK_STORED_CLASS(ActivationEventStruct)
};

} // namespace qvk
