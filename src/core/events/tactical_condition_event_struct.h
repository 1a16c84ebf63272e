#pragma once
#include "model/map_position.h"
#include "support/stored_containers.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A place and a tactical test that the computer's plans read.
class TacticalConditionEventStruct : public Stored {
public:
    std::shared_ptr<MapPosition> map_position;
    int32_t id = 0;

    QVK_STORED_CLASS(TacticalConditionEventStruct)
};

} // namespace qvk
