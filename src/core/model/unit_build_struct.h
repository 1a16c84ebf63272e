#pragma once
#include "model/hq_struct.h"
#include "support/stored_containers.h"
#include <memory>
#include <string>

namespace qvk {

// A country's build limits, base costs and delays by unit type, and the names left for new units.
class UnitBuildStruct : public Stored {
public:
    Array<int> limit_array; // by unit type 0 to 21
    Array<int> cost_array;
    Array<int> delay_array;
    Array<SortedTwoWayList<std::string>> name_array;     // the build list of each type; type 0 uses hq_list
    SortedTwoWayList<std::shared_ptr<HqStruct>> hq_list; // highest rating first

    QVK_STORED_CLASS(UnitBuildStruct)
};

} // namespace qvk
