/*
 * Builds the LandUnit description on the Unit one; Engineers and Hq pass it on as their base in
 * turn.
 */
#include "model/land_unit.h"

namespace qvk {

const ClassDescription& LandUnit::description()
{
    static const ClassDescription d = describe<LandUnit>(
        "LAND_UNIT", Unit::description(), attribute("hq_position", &LandUnit::hq_position),
        attribute("unloaded", &LandUnit::unloaded), attribute("entrenchment", &LandUnit::entrenchment),
        attribute("hq_rating", &LandUnit::hq_rating));
    return d;
}

} // namespace qvk
