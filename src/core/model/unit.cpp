/*
 * Builds the one class description of Unit: a class name, the description of its base GameObject,
 * and a list that ties each attribute name to the member holding its value.
 */
#include "model/unit.h"

namespace qvk {

const ClassDescription& Unit::description()
{
    // Built on the first call and kept from then on, so the returned reference stays valid. A
    // member without an entry here is no part of the description.
    static const ClassDescription d = describe<Unit>(
        "UNIT", GameObject::description(), attribute("kills", &Unit::kills),
        attribute("battle_honours", &Unit::battle_honours), attribute("combat_target_info", &Unit::combat_target_info),
        attribute("name", &Unit::name), attribute("id", &Unit::id), attribute("country_id", &Unit::country_id),
        attribute("control_id", &Unit::control_id), attribute("edge_id", &Unit::edge_id),
        attribute("strength", &Unit::strength), attribute("action_points", &Unit::action_points),
        attribute("strikes", &Unit::strikes), attribute("supply", &Unit::supply), attribute("level_1", &Unit::level_1),
        attribute("level_2", &Unit::level_2), attribute("level_3", &Unit::level_3),
        attribute("exceeded_builds", &Unit::exceeded_builds), attribute("cost", &Unit::cost),
        attribute("experience", &Unit::experience), attribute("morale", &Unit::morale));
    return d;
}

} // namespace qvk
