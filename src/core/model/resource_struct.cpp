/*
 * Describes ResourceStruct for storage through its two numbers, in a description built once and
 * then shared.
 */
#include "model/resource_struct.h"

namespace qvk {

const ClassDescription& ResourceStruct::description()
{
    static const ClassDescription d =
        describe<ResourceStruct>("RESOURCE_STRUCT", attribute("value", &ResourceStruct::value),
                                 attribute("max_strength", &ResourceStruct::max_strength));
    return d;
}

} // namespace qvk
