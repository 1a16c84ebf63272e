/*
 * Describes the stored class as the LandUnit description extended with the prepared flag.
 */
#include "model/paratroops.h"

namespace qvk {

const ClassDescription& Paratroops::description()
{
    static const ClassDescription d =
        describe<Paratroops>("PARATROOPS", LandUnit::description(), attribute("prepared", &Paratroops::prepared));
    return d;
}

} // namespace qvk
