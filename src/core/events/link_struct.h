#pragma once
#include "support/stored_containers.h"
#include <cstdint>

namespace qvk {

// The decision an event waits for, and the answer it asks for.
class LinkStruct : public Stored {
public:
    int32_t decision = 0; // the decision's id 1 to 100; 0 for none
    int32_t flag = 0;     // 1 asks for yes, 0 for no: the decision variable must be flag + 1

    void make_link(int32_t decision_, int32_t flag_)
    {
        decision = decision_;
        flag = flag_;
    }

    QVK_STORED_CLASS(LinkStruct)
};

} // namespace qvk
