/*
 * Describes a carrier as everything Unit's own description holds plus the `mode` field.
 */
#include "model/carrier.h"

namespace qvk {

const ClassDescription& Carrier::description()
{
    static const ClassDescription d =
        describe<Carrier>("CARRIER", Unit::description(), attribute("mode", &Carrier::mode));
    return d;
}

} // namespace qvk
