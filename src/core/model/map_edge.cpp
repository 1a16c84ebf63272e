/*
 * Describes a MapEdge by its two shared cell positions and its float weight, in that order.
 */
#include "model/map_edge.h"

namespace qvk {

const ClassDescription& MapEdge::description()
{
    static const ClassDescription d =
        describe<MapEdge>("MAP_EDGE", attribute("node1", &MapEdge::node1), attribute("node2", &MapEdge::node2),
                          attribute("weight", &MapEdge::weight));
    return d;
}

} // namespace qvk
