#pragma once
#include "model/land_unit.h"

namespace qvk {

class AirFleet : public LandUnit {
public:
    int mode = 0; // AirModeConstants

    void set_mode(int value) { mode = value; }

    QVK_STORED_CLASS(AirFleet)
};

} // namespace qvk
