// The sounds of ground, naval and air combat, and the choice of an attack's sound.
#include "model/unit.h"
#include "sound/sound.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"

namespace qvk {

namespace {
constexpr int jet_pause = 1000; // after a jet strike, whether or not the jet sound was heard
}

// ---- ground and naval ----

void Sound::play_artillery_attack1_sound()
{
    // Stopping has to come first, or it would cut off the shot as well. It reaches the buffers in
    // buffer_list, so a popup sound goes on.
    stop_all_sounds();
    play_effect(SoundEffect::artillery_attack1);
}
void Sound::play_artillery_attack2_sound()
{
    stop_all_sounds();
    play_effect(SoundEffect::artillery_attack2);
}

void Sound::play_explosion_sound()
{
    // A third explosion while the first still sounds asks for the second buffer again, as only the
    // first one is tested.
    is_playing(SoundEffect::explosion1) ? play_explosion2_sound() : play_explosion1_sound();
}
void Sound::play_fortification_destroyed_sound()
{
    // The toss reads the clock's milliseconds, so calls within the same half of a second pick the
    // same variant.
    coin_toss_won() ? play_fortification_destroyed2_sound() : play_fortification_destroyed1_sound();
}
void Sound::play_landing_casualty_sound()
{
    coin_toss_won() ? play_landing_casualty2_sound() : play_landing_casualty1_sound();
}

// ---- air ----

void Sound::play_air_fleet_attack1_sound(const Unit& unit)
{
    // From level_1 5 on the jet attack is heard instead, and jet_pause is waited on top of the
    // pause that play_effect makes for the jet effect itself.
    play_jet_rule(SoundEffect::air_fleet_attack1, SoundEffect::jet_attack, unit, jet_pause);
}
void Sound::play_air_fleet_attack2_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::air_fleet_attack2, SoundEffect::jet_attack, unit, jet_pause);
}
void Sound::play_carrier_attack_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::carrier_attack, SoundEffect::jet_attack, unit, jet_pause);
}
void Sound::play_tactical_bomber_attack1_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::tactical_bomber_attack1, SoundEffect::jet_bomber, unit, jet_pause);
}
void Sound::play_tactical_bomber_attack2_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::tactical_bomber_attack2, SoundEffect::jet_bomber, unit, jet_pause);
}
void Sound::play_bomber_attack1_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::bomber_attack1, SoundEffect::jet_bomber, unit, jet_pause);
}
void Sound::play_bomber_attack2_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::bomber_attack2, SoundEffect::jet_bomber, unit, jet_pause);
}
void Sound::play_escorts1_sound(const Unit& unit)
{
    // Escorts and interceptors pass 0, so a jet adds no second of waiting here, unlike the strikes
    // above.
    play_jet_rule(SoundEffect::escorts1, SoundEffect::jet_escorts, unit, 0);
}
void Sound::play_escorts2_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::escorts2, SoundEffect::jet_escorts, unit, 0);
}
void Sound::play_interceptors1_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::interceptors1, SoundEffect::jet_interceptors, unit, 0);
}
void Sound::play_interceptors2_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::interceptors2, SoundEffect::jet_interceptors, unit, 0);
}

void Sound::play_air_fleet_attack_sound(const Unit& unit)
{
    // For a jet both branches lead to the same jet effect. The toss then only decides which of the
    // two own buffers must be usable for it to play.
    coin_toss_won() ? play_air_fleet_attack2_sound(unit) : play_air_fleet_attack1_sound(unit);
}
void Sound::play_bomber_attack_sound(const Unit& unit)
{
    coin_toss_won() ? play_bomber_attack2_sound(unit) : play_bomber_attack1_sound(unit);
}
void Sound::play_escorts_sound(const Unit& unit)
{
    coin_toss_won() ? play_escorts2_sound(unit) : play_escorts1_sound(unit);
}
void Sound::play_interceptors_sound(const Unit& unit)
{
    coin_toss_won() ? play_interceptors2_sound(unit) : play_interceptors1_sound(unit);
}

// ---- the attack's sound ----

void Sound::play_attack_sound(int attacker_type, int target_type, const Unit& attacker)
{
    using U = UnitIdConstants;
    const bool tank_target = target_type == U::tank_group;
    // The range relies on the numeric order of the ids, and an id inside it never reaches the
    // tests below.
    if (attacker_type >= U::corps && attacker_type <= U::paratroops) {
        // One roll serves both comparisons, which splits it into 1 to 33, 34 to 66 and 67 to 100.
        // At millisecond 300 the roll is 31 and takes the first sound, at 500 it is 51 and takes
        // the second, at 900 it is 90 and takes the third.
        int roll = random_sound_choice(1, 100);
        if (tank_target)
            roll <= 33 ? play_battle4_sound() : roll <= 66 ? play_battle5_sound() : play_battle6_sound();
        else
            roll <= 33 ? play_battle1_sound() : roll <= 66 ? play_battle2_sound() : play_battle3_sound();
    } else if (attacker_type == U::anti_tank) {
        play_anti_tank_attack_sound();
    } else if (attacker_type == U::artillery) {
        // Both artillery variants silence the other effects first; the rocket variants below play
        // over them.
        coin_toss_won() ? play_artillery_attack2_sound() : play_artillery_attack1_sound();
    } else if (attacker_type == U::rockets) {
        coin_toss_won() ? play_rocket_attack2_sound() : play_rocket_attack1_sound();
    } else if (attacker_type == U::tank_group) {
        // Tanks have one pair of sounds against tanks and another against the rest, so a single
        // toss is enough in either case.
        if (tank_target)
            coin_toss_won() ? play_battle10_sound() : play_battle9_sound();
        else
            coin_toss_won() ? play_battle8_sound() : play_battle7_sound();
    } else if (attacker_type == U::air_fleet || attacker_type == U::carrier) {
        // The attacker is passed on because its level_1 decides between the propeller and the jet
        // sound; a carrier shares the air fleet's choice.
        play_air_fleet_attack_sound(attacker);
    } else if (attacker_type == U::tactical_bombers) {
        coin_toss_won() ? play_tactical_bomber_attack2_sound(attacker) : play_tactical_bomber_attack1_sound(attacker);
    } else if (attacker_type == U::strategic_bombers) {
        play_bomber_attack_sound(attacker);
    } else if (attacker_type >= U::battleship && attacker_type <= U::destroyer) {
        // Only a submarine as target brings depth charges. Any other target, also -1 for none,
        // gives the naval attack sound.
        target_type == U::sub ? play_depth_charge_attack_sound() : play_naval_attack_sound();
    } else if (attacker_type == U::sub) {
        play_torpedo_attack_sound();
    }
    // HQ, anti-air, partisans, transports and unknown types attack in silence.
}

} // namespace qvk
