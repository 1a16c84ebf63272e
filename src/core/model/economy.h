#pragma once
#include "support/stored_class.h"
#include "support/stored_containers.h"

namespace qvk {

// Turn lengths and the production point rules of a campaign.
class Economy : public Stored {
public:
    bool seasonal = false; // the turn length follows the season
    bool alternate = false;
    bool collect = false;
    bool normalized = false;
    int turn_length = 0;
    int spring_length = 0;
    int summer_length = 0;
    int fall_length = 0;
    int winter_length = 0;
    int normalization_period = 0;

    // The days of a turn that starts on the date: its season's length when the length follows the season
    // (seasons change on the 21st of March, June, September and December), else the one turn length.
    int turn_length_of(const Date& date) const;

    QVK_STORED_CLASS(Economy)
};

} // namespace qvk
