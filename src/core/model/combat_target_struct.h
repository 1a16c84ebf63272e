#pragma once
#include "support/stored_class.h"

namespace qvk {

// The combat values of a unit type (a country's templates) or of one unit (its own copy, with the effects
// of the research levels it carries).
class CombatTargetStruct : public Stored {
public:
    int tt = 0;  // target class (TargetTypeConstants)
    int sl = 0;  // spotting range over land
    int sn = 0;  // spotting range at sea
    int ap = 0;  // action points per turn
    int sr = 0;  // strike range in tiles
    int srk = 0; // strikes per turn
    int opr = 0;
    int de = 0;
    int dm = 0;
    int spla = 0; // suppression: land attack, land defence, naval attack, naval defence
    int spld = 0;
    int spna = 0;
    int spnd = 0;
    float o = 0.0f;  // summary offence
    float d = 0.0f;  // summary defence
    float sa = 0.0f; // attack against soft, tank, air, bomber, naval, carrier, submarine, strategic targets
    float ta = 0.0f;
    float aa = 0.0f;
    float ba = 0.0f;
    float na = 0.0f;
    float ca = 0.0f;
    float ua = 0.0f;
    float ra = 0.0f;
    float sd = 0.0f; // defence as a soft, tank, air, bomber, naval, carrier, submarine target
    float td = 0.0f;
    float ad = 0.0f;
    float bd = 0.0f;
    float nd = 0.0f;
    float cd = 0.0f;
    float ud = 0.0f;

    int target_type() const { return tt; }
    int land_spotting_range() const { return sl; }
    int naval_spotting_range() const { return sn; }
    int maximum_action_points() const { return ap; }
    int strike_range() const { return sr; }
    int maximum_strikes() const { return srk; }
    int land_attack_suppression() const { return spla; }
    int land_defence_suppression() const { return spld; }
    int naval_attack_suppression() const { return spna; }
    int naval_defence_suppression() const { return spnd; }
    float soft_attack() const { return sa; }
    float tank_attack() const { return ta; }
    float air_attack() const { return aa; }
    float bomber_attack() const { return ba; }
    float naval_attack() const { return na; }
    float carrier_attack() const { return ca; }
    float submarine_attack() const { return ua; }
    float strategic_attack() const { return ra; }
    float soft_defence() const { return sd; }
    float tank_defence() const { return td; }
    float air_defence() const { return ad; }
    float bomber_defence() const { return bd; }
    float naval_defence() const { return nd; }
    float carrier_defence() const { return cd; }
    float submarine_defence() const { return ud; }

    void set_land_spotting_range(int value) { sl = value; }
    void set_naval_spotting_range(int value) { sn = value; }
    void set_maximum_action_points(int value) { ap = value; }
    void set_strike_range(int value) { sr = value; }
    void set_opr(int value) { opr = value; }
    void set_o(float value) { o = value; }
    void set_d(float value) { d = value; }
    void set_soft_attack(float value) { sa = value; }
    void set_tank_attack(float value) { ta = value; }
    void set_air_attack(float value) { aa = value; }
    void set_bomber_attack(float value) { ba = value; }
    void set_naval_attack(float value) { na = value; }
    void set_carrier_attack(float value) { ca = value; }
    void set_submarine_attack(float value) { ua = value; }
    void set_strategic_attack(float value) { ra = value; }
    void set_soft_defence(float value) { sd = value; }
    void set_tank_defence(float value) { td = value; }
    void set_air_defence(float value) { ad = value; }
    void set_bomber_defence(float value) { bd = value; }
    void set_naval_defence(float value) { nd = value; }
    void set_carrier_defence(float value) { cd = value; }
    void set_submarine_defence(float value) { ud = value; }

    QVK_STORED_CLASS(CombatTargetStruct)
};

} // namespace qvk
