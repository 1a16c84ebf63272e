/*
 * Describes a search entry by its cell and float distance; the reversed ordering is no part of the
 * description.
 */
#include "model/map_path_position.h"

namespace qvk {

const ClassDescription& MapPathPosition::description()
{
    static const ClassDescription d = describe<MapPathPosition>(
        "MAP_PATH_POSITION", attribute("x", &MapPathPosition::x), attribute("y", &MapPathPosition::y),
        attribute("distance", &MapPathPosition::distance));
    return d;
}

} // namespace qvk
