/*
 * Holds sixteen separate counters that start at zero, with no total kept beside them.
 */
#pragma once
#include "support/stored_class.h"

namespace qvk {

// The enemy units a unit has destroyed, counted by class.
class KillsStruct : public Stored {
public:
    int hq_kills = 0;
    int corps_kills = 0;
    int army_kills = 0;
    int tank_kills = 0;
    int engineers_kills = 0;
    int paratroops_kills = 0;
    int partisans_kills = 0;
    int rocket_detachment_kills = 0;
    int air_fleet_kills = 0;
    int strategic_bombers_kills = 0;
    int battleship_kills = 0;
    int cruiser_kills = 0;
    int carrier_kills = 0;
    int sub_kills = 0;
    int amphibious_transport_kills = 0;
    int transport_kills = 0;

    // description() is defined in the .cpp; a counter added above needs its own attribute there to
    // be described.
    QVK_STORED_CLASS(KillsStruct)
};

} // namespace qvk
