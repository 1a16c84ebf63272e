/*
 * Describes Sub for storage as Unit's description plus the mode.
 */
#include "model/sub.h"

namespace qvk {

const ClassDescription& Sub::description()
{
    static const ClassDescription d = describe<Sub>("SUB", Unit::description(), attribute("mode", &Sub::mode));
    return d;
}

} // namespace qvk
