/*
 * Builds the one shared description of the national morale rules, pairing 19 attribute names with
 * int members. Sixteen of them form a regular grid: liberation and surrender, on land and at sea,
 * each with a bonus range and a loss range. The last three stand outside it: the range of the
 * operational loss and the initial morale.
 */
#include "model/morale.h"

namespace qvk {

const ClassDescription& Morale::description()
{
    // Each group of four runs min bonus, max bonus, min loss, max loss. The names differ by one
    // word and the members share one type, so a swapped pair would still compile. No minimum is
    // compared with its maximum here. The initial morale is in tenths, so 250 stands for 25
    // points.
    static const ClassDescription d =
        describe<Morale>("MORALE", attribute("liberation_land_min_bonus", &Morale::liberation_land_min_bonus),
                         attribute("liberation_land_max_bonus", &Morale::liberation_land_max_bonus),
                         attribute("liberation_land_min_loss", &Morale::liberation_land_min_loss),
                         attribute("liberation_land_max_loss", &Morale::liberation_land_max_loss),
                         attribute("surrender_land_min_bonus", &Morale::surrender_land_min_bonus),
                         attribute("surrender_land_max_bonus", &Morale::surrender_land_max_bonus),
                         attribute("surrender_land_min_loss", &Morale::surrender_land_min_loss),
                         attribute("surrender_land_max_loss", &Morale::surrender_land_max_loss),
                         attribute("liberation_naval_min_bonus", &Morale::liberation_naval_min_bonus),
                         attribute("liberation_naval_max_bonus", &Morale::liberation_naval_max_bonus),
                         attribute("liberation_naval_min_loss", &Morale::liberation_naval_min_loss),
                         attribute("liberation_naval_max_loss", &Morale::liberation_naval_max_loss),
                         attribute("surrender_naval_min_bonus", &Morale::surrender_naval_min_bonus),
                         attribute("surrender_naval_max_bonus", &Morale::surrender_naval_max_bonus),
                         attribute("surrender_naval_min_loss", &Morale::surrender_naval_min_loss),
                         attribute("surrender_naval_max_loss", &Morale::surrender_naval_max_loss),
                         attribute("operational_min_loss", &Morale::operational_min_loss),
                         attribute("operational_max_loss", &Morale::operational_max_loss),
                         attribute("initial_morale", &Morale::initial_morale));
    return d;
}

} // namespace qvk
