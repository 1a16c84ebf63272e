#pragma once
#include "support/political_alignments.h"
#include "support/stored_containers.h"
#include <cstdint>

namespace qvk {

// A condition on one country: its alignment, its least activation and its surrender.
class VariableConditionEventStruct : public Stored {
public:
    bool flag = false;                        // the surrendered state asked for
    int32_t country_id = 0;                   // 0 to 45
    Alignment alignment = Alignment::neutral; // the alignment asked for
    int32_t activation = 0;                   // the least activation in percent; 100 is at war

    QVK_STORED_CLASS(VariableConditionEventStruct)
};

} // namespace qvk
