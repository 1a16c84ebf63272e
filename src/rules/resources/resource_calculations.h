// The economy of the rules object: production points, turn length, production lists, weather and resource strength.
#pragma once

#include "rules/paths/path_and_range_calculations.h"

namespace qvk {

class ResourceCalculations : public PathAndRangeCalculations {
public:
    // The convoys running and waiting this turn, and the sea route of each, in the same order.
    LinkedList<std::shared_ptr<ConvoyEvent>> active_convoy_event_list;
    LinkedList<std::shared_ptr<ConvoyEvent>> inactive_convoy_event_list;
    LinkedList<PositionValueList> active_convoy_event_path_list;
    LinkedList<PositionValueList> inactive_convoy_event_path_list;

protected:
    using PathAndRangeCalculations::PathAndRangeCalculations;
};

} // namespace qvk
