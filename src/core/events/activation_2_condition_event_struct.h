#pragma once
#include "model/map_position.h"
#include "support/political_alignments.h"
#include "support/stored_containers.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A condition on the units of a side near a place: a count drawn between its bounds within a distance
// drawn between its bounds.
class Activation2ConditionEventStruct : public Stored {
public:
    std::shared_ptr<MapPosition> map_position; // the watched place
    int32_t min_distance = 0;                  // in flood steps
    int32_t max_distance = 0;
    int32_t min_units = 0; // 0 asks for no unit
    int32_t max_units = 0;
    Alignment alignment = Alignment::neutral; // neutral for none
    int32_t country_id = 0;                   // 0 for any country of the side

    QVK_STORED_CLASS(Activation2ConditionEventStruct)
};

} // namespace qvk
