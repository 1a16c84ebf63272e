#pragma once
#include "model/map_position.h"
#include "support/stored_containers.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A resource tile and the bounds of its strength loss.
class SupplyEventStruct : public Stored {
public:
    std::shared_ptr<MapPosition> map_position;
    int32_t min = 0;
    int32_t max = 0;

    QVK_STORED_CLASS(SupplyEventStruct)
};

} // namespace qvk
