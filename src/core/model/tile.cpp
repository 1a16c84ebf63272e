/*
 * Describes Tile for storage as MapObject's description plus owner, controller and shape flags,
 * built once.
 */
#include "model/tile.h"

namespace qvk {

const ClassDescription& Tile::description()
{
    static const ClassDescription d =
        describe<Tile>("TILE", MapObject::description(), attribute("country_id", &Tile::country_id),
                       attribute("control_id", &Tile::control_id), attribute("edge_id", &Tile::edge_id));
    return d;
}

} // namespace qvk
