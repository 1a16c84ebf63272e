/*
 * Describes the trigger and the two strength loss bounds by name, in one object built on first use
 * and shared afterwards.
 */
#include "model/damage_struct.h"

namespace qvk {

const ClassDescription& DamageStruct::description()
{
    static const ClassDescription d =
        describe<DamageStruct>("DAMAGE_STRUCT", attribute("trigger", &DamageStruct::trigger),
                               attribute("min_strength_loss", &DamageStruct::min_strength_loss),
                               attribute("max_strength_loss", &DamageStruct::max_strength_loss));
    return d;
}

} // namespace qvk
