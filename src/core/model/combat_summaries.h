// A unit's summary offence and defence (`o`, `d`): the mean of the attack and defence values against the
// targets its kind meets most.
#pragma once

namespace qvk {

class CombatTargetStruct;
class Unit;

// Air units and anti-air by the air and bomber values, other land units by the soft and tank values, ships by
// the naval, carrier and submarine values.
void update_summary_values(const Unit& unit, CombatTargetStruct& values);

} // namespace qvk
