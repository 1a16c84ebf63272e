/*
 * Ties each of the thirty combat values to the name it is described under, thirteen integers first
 * and then seventeen floats. The summaries `o` and `d` are listed like the rest, so they are
 * described as held and not worked out here.
 */
#include "model/combat_target_struct.h"

namespace qvk {

const ClassDescription& CombatTargetStruct::description()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // compiler checks the member pointer but not the text beside it: exchanging "sa" and "sd"
    // would still build, yet attack and defence would trade names.
    static const ClassDescription d = describe<CombatTargetStruct>(
        "COMBAT_TARGET_STRUCT", attribute("tt", &CombatTargetStruct::tt), attribute("sl", &CombatTargetStruct::sl),
        attribute("sn", &CombatTargetStruct::sn), attribute("ap", &CombatTargetStruct::ap),
        attribute("sr", &CombatTargetStruct::sr), attribute("srk", &CombatTargetStruct::srk),
        attribute("opr", &CombatTargetStruct::opr), attribute("de", &CombatTargetStruct::de),
        attribute("dm", &CombatTargetStruct::dm), attribute("spla", &CombatTargetStruct::spla),
        attribute("spld", &CombatTargetStruct::spld), attribute("spna", &CombatTargetStruct::spna),
        attribute("spnd", &CombatTargetStruct::spnd), attribute("o", &CombatTargetStruct::o),
        attribute("d", &CombatTargetStruct::d), attribute("sa", &CombatTargetStruct::sa),
        attribute("ta", &CombatTargetStruct::ta), attribute("aa", &CombatTargetStruct::aa),
        attribute("ba", &CombatTargetStruct::ba), attribute("na", &CombatTargetStruct::na),
        attribute("ca", &CombatTargetStruct::ca), attribute("ua", &CombatTargetStruct::ua),
        attribute("ra", &CombatTargetStruct::ra), attribute("sd", &CombatTargetStruct::sd),
        attribute("td", &CombatTargetStruct::td), attribute("ad", &CombatTargetStruct::ad),
        attribute("bd", &CombatTargetStruct::bd), attribute("nd", &CombatTargetStruct::nd),
        attribute("cd", &CombatTargetStruct::cd), attribute("ud", &CombatTargetStruct::ud));
    return d;
}

} // namespace qvk
