/*
 * Ties each field of Economy to a stored name through a member pointer, so that code holding just
 * the description can reach the fields.
 */
#include "model/economy.h"

namespace qvk {

const ClassDescription& Economy::description()
{
    // Built once, at the first call; a field missing here is unknown to the description.
    static const ClassDescription d = describe<Economy>("ECONOMY",
        attribute("seasonal", &Economy::seasonal),
        attribute("alternate", &Economy::alternate),
        attribute("collect", &Economy::collect),
        attribute("normalized", &Economy::normalized),
        attribute("turn_length", &Economy::turn_length),
        attribute("spring_length", &Economy::spring_length),
        attribute("summer_length", &Economy::summer_length),
        attribute("fall_length", &Economy::fall_length),
        attribute("winter_length", &Economy::winter_length),
        attribute("normalization_period", &Economy::normalization_period));
    return d;
}

}  // namespace qvk
