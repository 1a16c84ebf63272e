/*
 * Describes Transport for storage as Unit's description plus the carried unit and moved flag.
 */
#include "model/transport.h"

namespace qvk {

const ClassDescription& Transport::description()
{
    static const ClassDescription d = describe<Transport>(
        "TRANSPORT", Unit::description(), attribute("unit", &Transport::unit), attribute("moved", &Transport::moved));
    return d;
}

} // namespace qvk
