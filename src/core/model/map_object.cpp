/*
 * Extends the GameObject description with the movement cost, next to the inherited type id and
 * picture index.
 */
#include "model/map_object.h"

namespace qvk {

const ClassDescription& MapObject::description()
{
    static const ClassDescription d = describe<MapObject>("MAP_OBJECT", GameObject::description(),
                                                          attribute("movement_cost", &MapObject::movement_cost));
    return d;
}

} // namespace qvk
