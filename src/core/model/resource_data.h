#pragma once
#include "support/stored_class.h"

namespace qvk {

// Resource counts by type (of all resources, or of one side's).
class ResourceData : public Stored {
public:
    int num_port = 0;
    int num_oil = 0;
    int num_mine = 0;
    int num_city = 0;
    int num_village = 0;
    int num_capital = 0;
    int num_fortification = 0;
    int num_fortress = 0;

    QVK_STORED_CLASS(ResourceData)
};

} // namespace qvk
