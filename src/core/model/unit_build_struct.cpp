/*
 * Ties the attribute names of a country's build data to their members in one class description,
 * with no base description passed in.
 */
#include "model/unit_build_struct.h"

namespace qvk {

const ClassDescription& UnitBuildStruct::description()
{
    static const ClassDescription d = describe<UnitBuildStruct>(
        "UNIT_BUILD_STRUCT", attribute("limit_array", &UnitBuildStruct::limit_array),
        attribute("cost_array", &UnitBuildStruct::cost_array), attribute("delay_array", &UnitBuildStruct::delay_array),
        attribute("name_array", &UnitBuildStruct::name_array), attribute("hq_list", &UnitBuildStruct::hq_list));
    return d;
}

} // namespace qvk
