/*
 * Names the diplomacy fields for the stored description: the chits, the friendly and enemy costs
 * for minors and majors, the influence, and the effect and bonus limits.
 */
#include "model/diplomacy.h"

namespace qvk {

const ClassDescription& Diplomacy::description()
{
    // The four cost entries differ by only one word each, so keep every name beside its own member
    // when editing.
    static const ClassDescription d = describe<Diplomacy>(
        "DIPLOMACY", attribute("chit_array", &Diplomacy::chit_array), attribute("max_chits", &Diplomacy::max_chits),
        attribute("minor_friendly_cost", &Diplomacy::minor_friendly_cost),
        attribute("minor_enemy_cost", &Diplomacy::minor_enemy_cost),
        attribute("major_friendly_cost", &Diplomacy::major_friendly_cost),
        attribute("major_enemy_cost", &Diplomacy::major_enemy_cost), attribute("influence", &Diplomacy::influence),
        attribute("effect_min", &Diplomacy::effect_min), attribute("effect_max", &Diplomacy::effect_max),
        attribute("bonus", &Diplomacy::bonus), attribute("bonus_min", &Diplomacy::bonus_min),
        attribute("bonus_max", &Diplomacy::bonus_max));
    return d;
}

} // namespace qvk
