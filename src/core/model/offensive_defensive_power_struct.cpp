/*
 * Describes three float sums, land, air and naval; the record itself does not say whether they are
 * offensive or defensive.
 */
#include "model/offensive_defensive_power_struct.h"

namespace qvk {

const ClassDescription& OffensiveDefensivePowerStruct::description()
{
    static const ClassDescription d = describe<OffensiveDefensivePowerStruct>(
        "OFFENSIVE_DEFENSIVE_POWER_STRUCT", attribute("land", &OffensiveDefensivePowerStruct::land),
        attribute("air", &OffensiveDefensivePowerStruct::air),
        attribute("naval", &OffensiveDefensivePowerStruct::naval));
    return d;
}

} // namespace qvk
