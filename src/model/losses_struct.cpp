/*
 * Ties the loss counts of LossesStruct to their stored names, in a description built once at the
 * first call.
 */
#include "model/losses_struct.h"

namespace qvk {

const ClassDescription& LossesStruct::description()
{
    static const ClassDescription d = describe<LossesStruct>("LOSSES_STRUCT",
        attribute("unit_losses_array", &LossesStruct::unit_losses_array),
        attribute("mpp_spent", &LossesStruct::mpp_spent),
        attribute("mpp_losses", &LossesStruct::mpp_losses));
    return d;
}

}  // namespace qvk
