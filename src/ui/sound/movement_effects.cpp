// The sounds of moving units and of the weather.
#include "model/paratroops.h"
#include "model/unit.h"
#include "sound/sound.h"
#include "support/failure.h"
#include "support/unit_ids.h"
#include "support/vorn_delay.h"

namespace qvk {

namespace {
constexpr int jet_level = 5; // the first research level from which air units are jets
}

// The shared path of the air unit sounds, for movement here and for combat: test the own buffer,
// choose by level, then wait if asked.
void Sound::play_jet_rule(SoundEffect own, SoundEffect jet, const Unit& unit, int jet_pause)
{
    // The own buffer decides whether anything happens at all, also when the jet plays in its stead.
    const SoundBufferPtr& b = buffer(own);
    // Leaving here skips the jet effect and its pause too, so a missing own buffer costs the game
    // no time.
    if (!b || b->released() || b->status() == SoundStatus::lost) return;
    // Level 4 still plays the own effect, level 5 the jet. The own effect keeps just the pause
    // from its effect entry; jet_pause does not apply to it.
    if (unit.level_1 < jet_level) {
        play_effect(own);
        return;
    }
    play_effect(jet);
    if (jet_pause > 0) wait_milliseconds(jet_pause);
}

void Sound::play_air_fleet_movement1_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::air_fleet_movement1, SoundEffect::jet_movement, unit, 0);
}
void Sound::play_air_fleet_movement2_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::air_fleet_movement2, SoundEffect::jet_movement, unit, 0);
}
// Both kinds of bomber share jet_bomber, the same effect as in their attacks, but without the
// extra pause that follows a strike.
void Sound::play_bomber_movement1_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::bomber_movement1, SoundEffect::jet_bomber, unit, 0);
}
void Sound::play_bomber_movement2_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::bomber_movement2, SoundEffect::jet_bomber, unit, 0);
}
void Sound::play_tactical_bomber_movement1_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::tactical_bomber_movement1, SoundEffect::jet_bomber, unit, 0);
}
void Sound::play_tactical_bomber_movement2_sound(const Unit& unit)
{
    play_jet_rule(SoundEffect::tactical_bomber_movement2, SoundEffect::jet_bomber, unit, 0);
}

void Sound::play_air_fleet_movement_sound(const Unit& unit)
{
    // The unit's strength decides here, not a toss: 4 takes the second variant, 5 the first.
    unit.strength < 5 ? play_air_fleet_movement2_sound(unit) : play_air_fleet_movement1_sound(unit);
}
void Sound::play_bomber_movement_sound(const Unit& unit)
{
    coin_toss_won() ? play_bomber_movement2_sound(unit) : play_bomber_movement1_sound(unit);
}
void Sound::play_tactical_bomber_movement_sound(const Unit& unit)
{
    coin_toss_won() ? play_tactical_bomber_movement2_sound(unit) : play_tactical_bomber_movement1_sound(unit);
}

void Sound::play_movement_sound(const Unit& unit, bool transported)
{
    using U = UnitIdConstants;
    const int id = unit.id;
    // Without this test a negative id would fall through to the last branch and sound like a
    // transport.
    if (id < 0) return;
    if (id == U::hq) {
        coin_toss_won() ? play_hq_movement2_sound() : play_hq_movement1_sound();
    } else if ((id >= U::corps && id <= U::rockets) || id == U::partisans) {
        // Partisans are named separately because the id range does not cover them. Being carried
        // is tested before the type, so transported artillery sounds like a motor column and not
        // like moving guns.
        if (transported) {
            // The cast gives null for a unit of another class, and the test of the pointer keeps
            // prepared from being read then. Paratroops that are not prepared travel by road like
            // the rest.
            auto paratroops = dynamic_cast<const Paratroops*>(&unit);
            paratroops && paratroops->prepared ? play_paratroops_transport_sound() : play_motorized_movement_sound();
        } else if (id == U::artillery) {
            play_artillery_movement_sound();
        } else if (id == U::rockets) {
            play_rocket_movement_sound();
        } else if (id == U::partisans) {
            play_partisans_movement_sound();
        } else {
            // Takes what the range has left after artillery and rockets, not only corps.
            coin_toss_won() ? play_corps_army_movement2_sound() : play_corps_army_movement1_sound();
        }
    } else if (id == U::tank_group) {
        coin_toss_won() ? play_tank_movement2_sound() : play_tank_movement1_sound();
    } else if (id == U::air_fleet) {
        play_air_fleet_movement_sound(unit);
    } else if (id == U::tactical_bombers) {
        play_tactical_bomber_movement_sound(unit);
    } else if (id == U::strategic_bombers) {
        play_bomber_movement_sound(unit);
    } else if (id >= U::battleship && id <= U::carrier) {
        // The range reaches up to the carrier, further than in play_attack_sound, where carriers
        // sound like air fleets.
        play_naval_movement_sound();
    } else if (id == U::sub) {
        play_sub_movement_sound();
    } else if (id == U::amphibious_transport) {
        play_amphibious_transport_sound();
    } else {
        play_transport_movement_sound(); // transports, and any type above the known ones
    }
}

void Sound::play_storm_sound() { coin_toss_won() ? play_storm2_sound() : play_storm1_sound(); }

// True means that the state has an effect, not that it was heard: the result of playing is not
// looked at.
bool Sound::play_weather_change_sound(int weather_state)
{
    switch (weather_state) {
    case 1: play_rain_sound(); return true;
    case 2: play_winter_sound(); return true;
    case 3: play_sandstorm_sound(); return true;
    default: return false;
    }
}

} // namespace qvk
