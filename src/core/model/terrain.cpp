/*
 * Describes Terrain for storage on top of MapObject's description; Resource's description builds
 * on this one in turn.
 */
#include "model/terrain.h"

namespace qvk {

const ClassDescription& Terrain::description()
{
    static const ClassDescription d =
        describe<Terrain>("TERRAIN", MapObject::description(), attribute("name", &Terrain::name),
                          attribute("id", &Terrain::id), attribute("edge_id", &Terrain::edge_id));
    return d;
}

} // namespace qvk
