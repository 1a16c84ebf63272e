#pragma once
#include "model/land_unit.h"

namespace qvk {

class Engineers : public LandUnit {
public:
    std::shared_ptr<Date> fortification_start_date; // none while not fortifying
    int fortification_edge_id = 0;                  // sides the fortification under construction covers

    void set_fortification_start_date(std::shared_ptr<Date> value) { fortification_start_date = std::move(value); }
    void set_fortification_edge_id(int value) { fortification_edge_id = value; }

    QVK_STORED_CLASS(Engineers)
};

} // namespace qvk
