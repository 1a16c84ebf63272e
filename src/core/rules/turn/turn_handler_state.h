// What the turn handlers keep through an end of turn: the convoys' losses for the collection and the
// countries that surrender.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "support/stored_containers.h"

namespace qvk {

struct TurnHandlerState {
    // For each receiving major power (item 1 to 6; item 0 unused), the MPP lost by each convoy into it this
    // turn, in the order of the active convoys.
    std::array<std::vector<int32_t>, 7> lost_convoy_mpp_array;
    LinkedList<int32_t> surrender_list; // the countries that surrender at this end of turn
};

} // namespace qvk
