/*
 * Builds the one shared description that pairs sixteen attribute names with the kill counters of
 * KillsStruct.
 */
#include "model/kills_struct.h"

namespace qvk {

const ClassDescription& KillsStruct::description()
{
    // The classes are fewer than the unit types MilitaryStrengthStruct counts: commandos,
    // destroyers, anti-tank, anti-air, artillery and tactical bombers have no counter here. All
    // members are ints, so the compiler accepts a name paired with the wrong counter; check each
    // pair by eye when adding one.
    static const ClassDescription d = describe<KillsStruct>(
        "KILLS_STRUCT", attribute("hq_kills", &KillsStruct::hq_kills),
        attribute("corps_kills", &KillsStruct::corps_kills), attribute("army_kills", &KillsStruct::army_kills),
        attribute("tank_kills", &KillsStruct::tank_kills), attribute("engineers_kills", &KillsStruct::engineers_kills),
        attribute("paratroops_kills", &KillsStruct::paratroops_kills),
        attribute("partisans_kills", &KillsStruct::partisans_kills),
        attribute("rocket_detachment_kills", &KillsStruct::rocket_detachment_kills),
        attribute("air_fleet_kills", &KillsStruct::air_fleet_kills),
        attribute("strategic_bombers_kills", &KillsStruct::strategic_bombers_kills),
        attribute("battleship_kills", &KillsStruct::battleship_kills),
        attribute("cruiser_kills", &KillsStruct::cruiser_kills),
        attribute("carrier_kills", &KillsStruct::carrier_kills), attribute("sub_kills", &KillsStruct::sub_kills),
        attribute("amphibious_transport_kills", &KillsStruct::amphibious_transport_kills),
        attribute("transport_kills", &KillsStruct::transport_kills));
    return d;
}

} // namespace qvk
