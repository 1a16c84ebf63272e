// What kind of strike an attack is. The first three go on to the loss calculation; the other four name the
// defensive fire it is, recorded as its replay kind (none of them: a plain attack).
#pragma once

namespace qvk {

struct CombatFlags {
    bool hidden_enemy_contact = false; // a surprise contact: the contact's readiness and terrain count
    bool attack_variant = false;       // the attacker moved first: no bonus of an unmoved land attacker
    bool defensive_fire = false;       // the fired-at unit fights outside its position
    bool interceptor_fire = false;
    bool escort_fire = false;
    bool defensive_artillery_fire = false;
    bool defensive_anti_air_fire = false;
};

} // namespace qvk
