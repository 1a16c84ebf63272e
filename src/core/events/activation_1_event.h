#pragma once
#include "events/activation_1_condition_event_struct.h"
#include "events/activation_event_struct.h"
#include "events/game_event.h"
#include <cstdint>
#include <memory>

namespace qvk {

// A change of a country's activation in answer to a surrender or a declaration of war.
class Activation1Event : public GameEvent {
public:
    std::shared_ptr<ActivationEventStruct> activation;          // the change
    std::shared_ptr<Activation1ConditionEventStruct> condition; // the political event it answers
    int32_t country_id = 0;                                     // the country whose activation changes

    QVK_STORED_CLASS(Activation1Event)
};

} // namespace qvk
