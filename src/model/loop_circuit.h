#pragma once
// A group of units travelling a loop off the map. Its fields come with the computer's loops; until then it is
// an empty record of its stored class, so that the campaign can hold its loop_list.
#include "support/stored_class.h"

namespace qvk {

class LoopCircuit : public Stored {
    QVK_STORED_CLASS(LoopCircuit)
};

}  // namespace qvk
