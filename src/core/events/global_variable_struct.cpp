/*
 * Describes the variable's index and its two inclusive bounds under their stored names, once, on
 * the first call.
 */
#include "events/global_variable_struct.h"

namespace qvk {

const ClassDescription& GlobalVariableStruct::description()
{
    static const ClassDescription d = describe<GlobalVariableStruct>(
        "GLOBAL_VARIABLE_STRUCT", attribute("v", &GlobalVariableStruct::v),
        attribute("min", &GlobalVariableStruct::min), attribute("max", &GlobalVariableStruct::max));
    return d;
}

} // namespace qvk
