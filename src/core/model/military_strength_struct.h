#pragma once
#include "support/stored_class.h"

namespace qvk {

// The unit counts of one side: totals by kind, then one count per unit type.
class MilitaryStrengthStruct : public Stored {
public:
    int num_land = 0;
    int num_air = 0;
    int num_naval = 0;
    int num_hq = 0;
    int num_corps = 0;
    int num_army = 0;
    int num_commando = 0;
    int num_engineers = 0;
    int num_paratroops = 0;
    int num_anti_tank = 0;
    int num_anti_air = 0;
    int num_artillery = 0;
    int num_rockets = 0;
    int num_tank_group = 0;
    int num_air_fleet = 0;
    int num_tactical_bombers = 0;
    int num_strategic_bombers = 0;
    int num_battleship = 0;
    int num_cruiser = 0;
    int num_destroyer = 0;
    int num_carrier = 0;
    int num_sub = 0;
    int num_partisans = 0;
    int num_amphibious_transport = 0;
    int num_transport = 0;

    QVK_STORED_CLASS(MilitaryStrengthStruct)
};

} // namespace qvk
