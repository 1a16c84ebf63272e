#pragma once
#include "support/stored_containers.h"
#include <cstdint>

namespace qvk {

// A condition on one of the campaign's ten global variables, drawn when the game starts.
class GlobalVariableStruct : public Stored {
public:
    int32_t v = 0;   // index 1 to 10 into global_variables_array
    int32_t min = 0; // inclusive
    int32_t max = 0; // inclusive

    void make_global_variable(int32_t v_, int32_t min_, int32_t max_)
    {
        v = v_;
        min = min_;
        max = max_;
    }

    QVK_STORED_CLASS(GlobalVariableStruct)
};

} // namespace qvk
