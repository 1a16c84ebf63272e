/*
 * Describes an Hq as a LandUnit with two lists of map positions and a mode, the latter a plain
 * int.
 */
#include "model/hq.h"

namespace qvk {

const ClassDescription& Hq::description()
{
    static const ClassDescription d =
        describe<Hq>("HQ", LandUnit::description(), attribute("attached_unit_list", &Hq::attached_unit_list),
                     attribute("attachment_range_list", &Hq::attachment_range_list), attribute("mode", &Hq::mode));
    return d;
}

} // namespace qvk
