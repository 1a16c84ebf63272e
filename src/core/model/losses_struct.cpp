/*
 * Describes a country's losses and sums the unit losses by arm. The three public sums each hand
 * their own list of unit types to sum_of, which reads the counts from unit_losses_array; the
 * points spent and lost play no part in them.
 */
#include "model/losses_struct.h"

#include <initializer_list>

#include "support/held_in_32_bits.h"
#include "support/unit_ids.h"

namespace qvk {

const ClassDescription& LossesStruct::description()
{
    static const ClassDescription d = describe<LossesStruct>(
        "LOSSES_STRUCT", attribute("unit_losses_array", &LossesStruct::unit_losses_array),
        attribute("mpp_spent", &LossesStruct::mpp_spent), attribute("mpp_losses", &LossesStruct::mpp_losses));
    return d;
}

namespace {

int sum_of(const Array<int>& losses, std::initializer_list<int> types)
{
    // Added up in 64 bits so that large counts cannot overflow on the way; held_in_32_bits then
    // gives the int result. Losses of 3 battleships and 2 subs, with the other naval counts 0,
    // make 5.
    int64_t sum = 0;
    for (int type : types) sum += losses.item(type);
    return held_in_32_bits(sum);
}

} // namespace

int LossesStruct::naval_losses() const
{
    using U = UnitIdConstants;
    return sum_of(unit_losses_array,
                  {U::battleship, U::cruiser, U::destroyer, U::carrier, U::sub, U::transport, U::amphibious_transport});
}

int LossesStruct::air_losses() const
{
    using U = UnitIdConstants;
    return sum_of(unit_losses_array, {U::air_fleet, U::tactical_bombers, U::strategic_bombers});
}

int LossesStruct::land_losses() const
{
    using U = UnitIdConstants;
    // The lists of 7 naval, 3 air and 12 land types share no name, so no type is counted under two
    // arms. A new unit type has to be added to one of them to be counted.
    return sum_of(unit_losses_array, {U::hq, U::corps, U::army, U::commando, U::engineers, U::paratroops, U::anti_tank,
                                      U::anti_air, U::artillery, U::rockets, U::tank_group, U::partisans});
}

} // namespace qvk
