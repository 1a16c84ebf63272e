#pragma once
#include "support/political_alignments.h"
#include "support/stored_containers.h"
#include <cstdint>

namespace qvk {

// The political event an activation answers.
class Activation1ConditionEventStruct : public Stored {
public:
    int32_t country_id = 0;                   // the country it happens to; 0 for any
    int32_t political_event = 0;              // 0 surrender, 1 declaration of war
    Alignment alignment = Alignment::neutral; // the side behind it

    QVK_STORED_CLASS(Activation1ConditionEventStruct)
};

} // namespace qvk
