/*
 * Pairs a name with each of the six rule members, so that they can be handled as one stored class.
 */
#include "model/reinforce_reformation_struct.h"

namespace qvk {

const ClassDescription& ReinforceReformationStruct::description()
{
    // The names are string literals, separate from the members: renaming a member in C++ leaves
    // its name here as it was.
    static const ClassDescription d = describe<ReinforceReformationStruct>(
        "REINFORCE_REFORMATION_STRUCT", attribute("reformable", &ReinforceReformationStruct::reformable),
        attribute("reinforce_cost", &ReinforceReformationStruct::reinforce_cost),
        attribute("elite_reinforce_cost", &ReinforceReformationStruct::elite_reinforce_cost),
        attribute("min_supply", &ReinforceReformationStruct::min_supply),
        attribute("reformation_cost", &ReinforceReformationStruct::reformation_cost),
        attribute("reformation_delay", &ReinforceReformationStruct::reformation_delay));
    return d;
}

} // namespace qvk
