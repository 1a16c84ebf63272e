/*
 * Names the three node members in a class description that is built on the first call and then
 * shared.
 */
#include "model/raider_edge.h"

namespace qvk {

const ClassDescription& RaiderEdge::description()
{
    static const ClassDescription d =
        describe<RaiderEdge>("RAIDER_EDGE", attribute("node1", &RaiderEdge::node1),
                             attribute("node2", &RaiderEdge::node2), attribute("node3", &RaiderEdge::node3));
    return d;
}

} // namespace qvk
