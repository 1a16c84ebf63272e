/*
 * Describes a cell by x and y, the two values its equality test compares.
 */
#include "model/map_position.h"

namespace qvk {

const ClassDescription& MapPosition::description()
{
    static const ClassDescription d =
        describe<MapPosition>("MAP_POSITION", attribute("x", &MapPosition::x), attribute("y", &MapPosition::y));
    return d;
}

} // namespace qvk
