/*
 * Builds the Engineers description on top of the LandUnit one, adding the start date and the edge
 * id of a fortification.
 */
#include "model/engineers.h"

namespace qvk {

const ClassDescription& Engineers::description()
{
    static const ClassDescription d =
        describe<Engineers>("ENGINEERS", LandUnit::description(),
                            attribute("fortification_start_date", &Engineers::fortification_start_date),
                            attribute("fortification_edge_id", &Engineers::fortification_edge_id));
    return d;
}

} // namespace qvk
