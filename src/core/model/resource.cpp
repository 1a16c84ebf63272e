/*
 * Describes Resource for storage as Terrain's description extended by strength and level, built on
 * first use.
 */
#include "model/resource.h"

namespace qvk {

const ClassDescription& Resource::description()
{
    static const ClassDescription d =
        describe<Resource>("RESOURCE", Terrain::description(), attribute("strength", &Resource::strength),
                           attribute("level", &Resource::level));
    return d;
}

} // namespace qvk
