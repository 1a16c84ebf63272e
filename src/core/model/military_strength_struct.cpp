/*
 * Builds the one shared description of a side's unit counts, pairing 25 attribute names with the
 * int members. The first three are the land, air and naval totals and the other 22 are counts of
 * single unit types. The totals are stored values of their own: nothing here derives them from the
 * type counts or compares the two.
 */
#include "model/military_strength_struct.h"

namespace qvk {

const ClassDescription& MilitaryStrengthStruct::description()
{
    // Code that changes a type count has to bring the matching total up to date itself. With
    // num_corps 4 and num_army 3, for example, num_land does not become 7 by itself. The
    // attributes follow the order of the members in the class, which makes a left out count easy
    // to spot.
    static const ClassDescription d = describe<MilitaryStrengthStruct>(
        "MILITARY_STRENGTH_STRUCT", attribute("num_land", &MilitaryStrengthStruct::num_land),
        attribute("num_air", &MilitaryStrengthStruct::num_air),
        attribute("num_naval", &MilitaryStrengthStruct::num_naval),
        attribute("num_hq", &MilitaryStrengthStruct::num_hq),
        attribute("num_corps", &MilitaryStrengthStruct::num_corps),
        attribute("num_army", &MilitaryStrengthStruct::num_army),
        attribute("num_commando", &MilitaryStrengthStruct::num_commando),
        attribute("num_engineers", &MilitaryStrengthStruct::num_engineers),
        attribute("num_paratroops", &MilitaryStrengthStruct::num_paratroops),
        attribute("num_anti_tank", &MilitaryStrengthStruct::num_anti_tank),
        attribute("num_anti_air", &MilitaryStrengthStruct::num_anti_air),
        attribute("num_artillery", &MilitaryStrengthStruct::num_artillery),
        attribute("num_rockets", &MilitaryStrengthStruct::num_rockets),
        attribute("num_tank_group", &MilitaryStrengthStruct::num_tank_group),
        attribute("num_air_fleet", &MilitaryStrengthStruct::num_air_fleet),
        attribute("num_tactical_bombers", &MilitaryStrengthStruct::num_tactical_bombers),
        attribute("num_strategic_bombers", &MilitaryStrengthStruct::num_strategic_bombers),
        attribute("num_battleship", &MilitaryStrengthStruct::num_battleship),
        attribute("num_cruiser", &MilitaryStrengthStruct::num_cruiser),
        attribute("num_destroyer", &MilitaryStrengthStruct::num_destroyer),
        attribute("num_carrier", &MilitaryStrengthStruct::num_carrier),
        attribute("num_sub", &MilitaryStrengthStruct::num_sub),
        attribute("num_partisans", &MilitaryStrengthStruct::num_partisans),
        attribute("num_amphibious_transport", &MilitaryStrengthStruct::num_amphibious_transport),
        attribute("num_transport", &MilitaryStrengthStruct::num_transport));
    return d;
}

} // namespace qvk
