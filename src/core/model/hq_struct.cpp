/*
 * Describes an HqStruct by name and rating; its ordering uses the rating alone.
 */
#include "model/hq_struct.h"

namespace qvk {

const ClassDescription& HqStruct::description()
{
    static const ClassDescription d =
        describe<HqStruct>("HQ_STRUCT", attribute("name", &HqStruct::name), attribute("rating", &HqStruct::rating));
    return d;
}

} // namespace qvk
