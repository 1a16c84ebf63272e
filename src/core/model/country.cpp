/*
 * Gives Country its stored description and prices its commanders. The description covers the
 * country's flags, ids and numbers as well as the records and lists it holds, while the pricing
 * reads one of those records, `unit_build_info`, and changes nothing.
 */
#include "model/country.h"

#include <cmath>

namespace qvk {

const ClassDescription& Country::description()
{
    // A field added to the class needs an entry here too, since nothing else in this function
    // would pick it up.
    static const ClassDescription d = describe<Country>(
        "COUNTRY", attribute("losses", &Country::losses), attribute("unit_build_info", &Country::unit_build_info),
        attribute("research", &Country::research), attribute("diplomacy", &Country::diplomacy),
        attribute("combat_target_info", &Country::combat_target_info),
        attribute("capitals_list", &Country::capitals_list),
        attribute("industrial_centers_list", &Country::industrial_centers_list),
        attribute("initial_units_list", &Country::initial_units_list),
        attribute("production_list", &Country::production_list), attribute("user_name", &Country::user_name),
        attribute("human", &Country::human), attribute("surrendered", &Country::surrendered),
        attribute("surrendered_once", &Country::surrendered_once),
        attribute("prepared_for_war", &Country::prepared_for_war), attribute("annexed", &Country::annexed),
        attribute("cooperative", &Country::cooperative), attribute("mirrored_units", &Country::mirrored_units),
        attribute("id", &Country::id), attribute("parent_id", &Country::parent_id),
        attribute("allied_parent_id", &Country::allied_parent_id),
        attribute("axis_parent_id", &Country::axis_parent_id), attribute("occupier_id", &Country::occupier_id),
        attribute("alignment", &Country::alignment), attribute("build_flag", &Country::build_flag),
        attribute("scorched_earth_flag", &Country::scorched_earth_flag), attribute("mpp", &Country::mpp),
        attribute("industrial_modifier", &Country::industrial_modifier), attribute("activation", &Country::activation),
        attribute("max_occupational_efficiency", &Country::max_occupational_efficiency),
        attribute("build_penalty", &Country::build_penalty),
        attribute("fortification_delay", &Country::fortification_delay),
        attribute("paratroops_supply", &Country::paratroops_supply),
        attribute("max_hq_attachments", &Country::max_hq_attachments),
        attribute("max_hq_attachment_range", &Country::max_hq_attachment_range));
    return d;
}

// Needs `unit_build_info` to be set and `hq_type` to be an index of its cost array, because both
// are used without a test. A rating of 0 costs nothing.
int Country::commander_cost(int hq_type, int rating) const
{
    // The 0.05 makes the product floating point, and rounding comes last so that fractions survive
    // until then. A price of 250 at rating 7 gives 12.5 * 7 = 87.5, charged as 88 because `lround`
    // takes halves away from zero; a plain cast would give 87.
    return static_cast<int>(std::lround(unit_build_info->cost_array.item(hq_type) * 0.05 * rating));
}

} // namespace qvk
