/*
 * Describes Research for storage by pairing stored attribute names with the members that hold the
 * values. The class table in stored_classes.cpp lists this function, and a reader finds the class
 * by its stored name RESEARCH.
 */
#include "model/research.h"

namespace qvk {

const ClassDescription& Research::description()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A member added to the class becomes part of the description only when it is also
    // listed here.
    static const ClassDescription d = describe<Research>(
        "RESEARCH", attribute("cost_array", &Research::cost_array), attribute("level_array", &Research::level_array),
        attribute("max_level_array", &Research::max_level_array), attribute("chit_array", &Research::chit_array),
        attribute("max_chits_array", &Research::max_chits_array),
        attribute("combat_target_values_increment_array", &Research::combat_target_values_increment_array),
        attribute("increment_array", &Research::increment_array),
        attribute("progression_array", &Research::progression_array),
        attribute("upgrade_list", &Research::upgrade_list),
        attribute("upgradeable_minors", &Research::upgradeable_minors), attribute("max_mpp", &Research::max_mpp),
        attribute("initial_dive", &Research::initial_dive), attribute("raid_multiplier", &Research::raid_multiplier),
        attribute("initial_bombardment", &Research::initial_bombardment),
        attribute("artillery_accuracy_loss", &Research::artillery_accuracy_loss),
        attribute("rockets_accuracy_loss", &Research::rockets_accuracy_loss),
        attribute("relative_cost", &Research::relative_cost));
    return d;
}

} // namespace qvk
