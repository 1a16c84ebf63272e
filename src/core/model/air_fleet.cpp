#include "model/air_fleet.h"

namespace qvk {

const ClassDescription& AirFleet::description()
{
    static const ClassDescription d =
        describe<AirFleet>("AIR_FLEET", LandUnit::description(), attribute("mode", &AirFleet::mode));
    return d;
}

} // namespace qvk
