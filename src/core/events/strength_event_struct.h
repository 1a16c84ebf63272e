#pragma once
#include "model/map_position.h"
#include "support/political_alignments.h"
#include "support/stored_containers.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A centre, a radius drawn between bounds, and the bounds of the strength loss of a side's units there.
class StrengthEventStruct : public Stored {
public:
    std::shared_ptr<MapPosition> map_position;
    int32_t min_distance = 0;
    int32_t max_distance = 0;
    int32_t min_strength_loss = 0;
    int32_t max_strength_loss = 0;
    Alignment alignment = Alignment::neutral;
    int32_t country_id = 0; // 0 for any country of the side

    QVK_STORED_CLASS(StrengthEventStruct)
};

} // namespace qvk
