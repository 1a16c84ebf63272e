/*
 * Describes the type id and picture index, the root description that MapObject passes on as its
 * base.
 */
#include "model/game_object.h"

namespace qvk {

const ClassDescription& GameObject::description()
{
    static const ClassDescription d = describe<GameObject>("GAME_OBJECT", attribute("type_id", &GameObject::type_id),
                                                           attribute("index", &GameObject::index));
    return d;
}

} // namespace qvk
