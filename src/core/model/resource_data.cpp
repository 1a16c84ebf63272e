/*
 * Describes ResourceData for storage, one attribute for each of its counts. It names no base
 * description, so nothing is stored for it beyond the counts listed here.
 */
#include "model/resource_data.h"

namespace qvk {

const ClassDescription& ResourceData::description()
{
    static const ClassDescription d = describe<ResourceData>(
        "RESOURCE_DATA", attribute("num_port", &ResourceData::num_port), attribute("num_oil", &ResourceData::num_oil),
        attribute("num_mine", &ResourceData::num_mine), attribute("num_city", &ResourceData::num_city),
        attribute("num_village", &ResourceData::num_village), attribute("num_capital", &ResourceData::num_capital),
        attribute("num_fortification", &ResourceData::num_fortification),
        attribute("num_fortress", &ResourceData::num_fortress));
    return d;
}

} // namespace qvk
