#pragma once
#include "events/activation_event_struct.h"
#include "events/game_event.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A change of a country's activation under country conditions; `list` holds them
// (VariableConditionEventStruct).
class Activation3Event : public GameEvent {
public:
    Date date;
    std::shared_ptr<ActivationEventStruct> activation; // the change
    int32_t country_id = 0;                            // the country whose activation changes

    QVK_STORED_CLASS(Activation3Event)
};

} // namespace qvk
