/*
 * Describes the decision id and the wanted answer under their stored names, once, on the first
 * call.
 */
#include "events/link_struct.h"

namespace qvk {

const ClassDescription& LinkStruct::description()
{
    static const ClassDescription d = describe<LinkStruct>("LINK_STRUCT", attribute("decision", &LinkStruct::decision),
                                                           attribute("flag", &LinkStruct::flag));
    return d;
}

} // namespace qvk
