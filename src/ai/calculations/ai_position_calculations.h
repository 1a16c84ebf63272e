// Where the computer player sends a unit: the nearest cities and ports of either side, the tile of a movement
// range nearest a goal, the tiles to capture, to make room on, to land on and to raid convoys from.
#pragma once

#include "rules/fog/fog_of_war_calculations.h"

namespace qvk {

class AiPositionCalculations : public FogOfWarCalculations {
public:
    using FogOfWarCalculations::FogOfWarCalculations;
};

} // namespace qvk
