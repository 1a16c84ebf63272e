/*
 * Builds the Fortification description on the Resource one, adding only the flag
 * destroy_on_overrun.
 */
#include "model/fortification.h"

namespace qvk {

const ClassDescription& Fortification::description()
{
    static const ClassDescription d = describe<Fortification>(
        "FORTIFICATION", Resource::description(), attribute("destroy_on_overrun", &Fortification::destroy_on_overrun));
    return d;
}

} // namespace qvk
