#pragma once
#include "support/stored_class.h"

namespace qvk {

// Turn lengths and the production point rules of a campaign.
class Economy : public Stored {
public:
    bool seasonal = false;  // the turn length follows the season
    bool alternate = false;
    bool collect = false;
    bool normalized = false;
    int turn_length = 0;
    int spring_length = 0;
    int summer_length = 0;
    int fall_length = 0;
    int winter_length = 0;
    int normalization_period = 0;

    QVK_STORED_CLASS(Economy)
};

}  // namespace qvk
