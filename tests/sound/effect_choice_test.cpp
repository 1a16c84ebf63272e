// Which effect each chooser plays, and how long it holds the game, as tables of cases.
#include <memory>

#include "model/paratroops.h"
#include "model/resource.h"
#include "model/unit.h"
#include "sound_fixture.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace effect_choice_test {

using U = UnitIdConstants;

// Builds the minimal unit a sound choice looks at, setting the fields directly, so ids outside the
// unit types such as 22, 30 or -1 work as well. The defaults keep clear of the special cases
// below: level 0 lies under the jets' level 5, and strength 10 over the mark of 5 where an air
// fleet changes its sound.
std::unique_ptr<Unit> unit_of(int id, int level_1 = 0, int strength = 10)
{
    auto unit = std::make_unique<Unit>();
    unit->id = id;
    unit->level_1 = level_1;
    unit->strength = strength;
    return unit;
}

class EffectChoice : public SoundTest {
protected:
    // Runs before each test on a fresh sound object. With every buffer loaded, silence in a result
    // comes from the choice or from a loss the test makes; a buffer that was never loaded is
    // skipped silently and would look the same.
    void SetUp() override { load_everything(); }
};

struct AttackCase {
    // A target of -1 stands for no particular unit type, for the cases where the target makes no
    // difference or is not the special one. The roll must lie within 1 to 100, or set_roll() fails
    // the test.
    int attacker, target, roll;
    const char* effect;
    // Milliseconds by which the call itself moves the test clock, not the length of the effect:
    // the wave files here last longer than any of these pauses.
    uint32_t held;
};

// The rolls sit on both sides of each boundary. Foot units choose among three effects, changing
// between 33 and 34 and between 66 and 67; artillery, rockets, tanks, aircraft and bombers choose
// between two, changing between 50 and 51. The target matters to foot units and tanks facing a
// tank group, where paratroops rolling 34 play battle5 instead of battle2, and to a destroyer
// facing a sub.
TEST_F(EffectChoice, AttackSoundByAttackerAndTarget)
{
    const AttackCase cases[] = {
        {U::paratroops, U::tank_group, 33, "battle4", 300},
        {U::paratroops, U::tank_group, 34, "battle5", 300},
        {U::paratroops, U::tank_group, 66, "battle5", 300},
        {U::paratroops, U::tank_group, 67, "battle6", 200},
        {U::corps, -1, 33, "battle1", 300},
        {U::army, U::sub, 34, "battle2", 400},
        {U::engineers, -1, 67, "battle3", 300},
        {U::anti_tank, -1, 90, "anti_tank_attack", 0},
        {U::artillery, -1, 50, "artillery_attack1", 800},
        {U::artillery, -1, 51, "artillery_attack2", 800},
        {U::rockets, -1, 50, "rocket_attack1", 800},
        {U::rockets, -1, 51, "rocket_attack2", 800},
        {U::tank_group, U::tank_group, 50, "battle9", 200},
        {U::tank_group, U::tank_group, 51, "battle10", 200},
        {U::tank_group, -1, 50, "battle7", 200},
        {U::tank_group, -1, 51, "battle8", 200},
        {U::air_fleet, -1, 50, "air_fleet_attack1", 800},
        {U::carrier, -1, 51, "air_fleet_attack2", 800},
        {U::tactical_bombers, -1, 50, "tactical_bomber_attack1", 600},
        {U::tactical_bombers, -1, 51, "tactical_bomber_attack2", 600},
        {U::strategic_bombers, -1, 50, "bomber_attack1", 600},
        {U::strategic_bombers, -1, 51, "bomber_attack2", 600},
        {U::destroyer, U::sub, 1, "depth_charge_attack", 1000},
        {U::destroyer, -1, 1, "naval_attack", 800},
        {U::battleship, U::tank_group, 1, "naval_attack", 800},
        {U::sub, -1, 1, "torpedo_attack", 1000},
        {U::hq, -1, 1, "", 0},
        {U::anti_air, -1, 1, "", 0},
        {U::partisans, -1, 1, "", 0},
        {U::transport, -1, 1, "", 0},
        {22, -1, 1, "", 0},
        {-1, -1, 1, "", 0},
    };
    for (const AttackCase& c : cases) {
        auto attacker = unit_of(c.attacker);
        // hear() silences everything and sets the roll before the call, then reloads what sounded,
        // so no case depends on the one before it and rows can be added or moved freely.
        Heard heard = hear([&] { sound.play_attack_sound(c.attacker, c.target, *attacker); }, c.roll);
        EXPECT_EQ(heard.effects, only(c.effect)) << c.attacker << " on " << c.target << " roll " << c.roll;
        EXPECT_EQ(heard.held, c.held) << c.attacker << " on " << c.target << " roll " << c.roll;
    }
}

// The counterpart of the carrier row in the table above: with the same roll of 51, level 0 gives
// air_fleet_attack2 and 800 ms, while level 5 gives jet_attack and 1000 ms. The level is read from
// the attacker handed over, so that argument must be the carrier itself.
TEST_F(EffectChoice, ACarrierAttacksWithJetsFromItsOwnLevel)
{
    auto carrier = unit_of(U::carrier, 5);
    Heard heard = hear([&] { sound.play_attack_sound(U::carrier, -1, *carrier); }, 51);
    EXPECT_EQ(heard.effects, only("jet_attack"));
    EXPECT_EQ(heard.held, 1000u);
}

struct MovementCase {
    // The strength decides only in the air fleet rows, and the level only for aircraft; the other
    // rows carry neutral values for both.
    int id, strength, level_1;
    bool transported;
    int roll;
    const char* effect;
    uint32_t held;
};

// No movement in this table holds the game. The air fleet rows share roll 1 on purpose: strength 5
// plays air_fleet_movement1 and strength 4 air_fleet_movement2, so strength and not the coin
// decides, and level 5 overrides both with jet_movement. Transport turns foot units, artillery,
// rockets and partisans to motorized_movement but leaves tanks and carriers with their own sound.
TEST_F(EffectChoice, MovementSoundByUnitType)
{
    const MovementCase cases[] = {
        {U::hq, 10, 0, false, 50, "hq_movement1", 0},
        {U::hq, 10, 0, false, 51, "hq_movement2", 0},
        {U::corps, 10, 0, false, 50, "corps_army_movement1", 0},
        {U::commando, 10, 0, false, 51, "corps_army_movement2", 0},
        {U::army, 10, 0, true, 51, "motorized_movement", 0},
        {U::paratroops, 10, 0, true, 1, "motorized_movement", 0}, // a Unit, not prepared paratroops
        {U::artillery, 10, 0, false, 1, "artillery_movement", 0},
        {U::artillery, 10, 0, true, 1, "motorized_movement", 0},
        {U::rockets, 10, 0, false, 1, "rocket_movement", 0},
        {U::rockets, 10, 0, true, 1, "motorized_movement", 0},
        {U::partisans, 10, 0, false, 1, "partisans_movement", 0},
        {U::partisans, 10, 0, true, 1, "motorized_movement", 0},
        {U::tank_group, 10, 0, false, 50, "tank_movement1", 0},
        {U::tank_group, 10, 0, true, 51, "tank_movement2", 0},
        {U::air_fleet, 5, 0, false, 1, "air_fleet_movement1", 0},
        {U::air_fleet, 4, 0, false, 1, "air_fleet_movement2", 0},
        {U::air_fleet, 4, 5, false, 1, "jet_movement", 0},
        {U::tactical_bombers, 10, 4, false, 50, "tactical_bomber_movement1", 0},
        {U::tactical_bombers, 10, 4, false, 51, "tactical_bomber_movement2", 0},
        {U::tactical_bombers, 10, 5, false, 51, "jet_bomber", 0},
        {U::strategic_bombers, 10, 0, false, 50, "bomber_movement1", 0},
        {U::strategic_bombers, 10, 0, false, 51, "bomber_movement2", 0},
        {U::strategic_bombers, 10, 7, false, 50, "jet_bomber", 0},
        {U::battleship, 10, 0, false, 1, "naval_movement", 0},
        {U::carrier, 10, 0, true, 1, "naval_movement", 0},
        {U::sub, 10, 0, false, 1, "sub_movement", 0},
        {U::transport, 10, 0, false, 1, "transport_movement", 0},
        {U::amphibious_transport, 10, 0, false, 1, "amphibious_transport", 0},
        {30, 10, 0, false, 1, "transport_movement", 0},
        {-1, 10, 0, false, 1, "", 0},
    };
    for (const MovementCase& c : cases) {
        auto unit = unit_of(c.id, c.level_1, c.strength);
        Heard heard = hear([&] { sound.play_movement_sound(*unit, c.transported); }, c.roll);
        EXPECT_EQ(heard.effects, only(c.effect)) << "type " << c.id << " roll " << c.roll;
        EXPECT_EQ(heard.held, c.held) << "type " << c.id;
    }
}

// Both conditions are needed for the flight sound: the paratroops are prepared and the move is a
// transported one. The same object moved without transport falls back to the foot units' coin
// toss, where 51 gives corps_army_movement2, and a plain Unit with the paratroops' id gets
// motorized_movement in the table above.
TEST_F(EffectChoice, PreparedParatroopsFlyWithTheirOwnSoundAndItsPause)
{
    Paratroops paratroops;
    paratroops.id = U::paratroops;
    paratroops.prepared = true;
    Heard heard = hear([&] { sound.play_movement_sound(paratroops, true); });
    EXPECT_EQ(heard.effects, only("paratroops_transport"));
    EXPECT_EQ(heard.held, 200u);
    heard = hear([&] { sound.play_movement_sound(paratroops, false); }, 51);
    EXPECT_EQ(heard.effects, only("corps_army_movement2"));
}

// The own buffer decides: lost, nothing sounds and nothing pauses, even for a jet with its buffer ready.
TEST_F(EffectChoice, JetRuleOfTheAirPlayers)
{
    struct Case {
        // A pointer to a member function lets one table drive players that share a signature; it
        // is called below as (sound.*c.player)(*unit).
        void (Sound::*player)(const Unit&);
        int level_1;
        const char* lost; // the buffer whose memory is lost, or ""
        const char* effect;
        uint32_t held;
    };
    // Level 4 is the last with the propeller sound and level 5 the first with the jet's. The two
    // kinds of loss differ: with bomber_attack1 lost nothing is held, while with only jet_bomber
    // lost the level 5 attack is silent yet still holds 1000 ms, because the pause hangs on the
    // player's own buffer.
    const Case cases[] = {
        {&Sound::play_air_fleet_attack1_sound, 4, "", "air_fleet_attack1", 800},
        {&Sound::play_air_fleet_attack2_sound, 5, "", "jet_attack", 1000},
        {&Sound::play_carrier_attack_sound, 4, "", "carrier_attack", 800},
        {&Sound::play_carrier_attack_sound, 5, "", "jet_attack", 1000},
        {&Sound::play_tactical_bomber_attack1_sound, 4, "", "tactical_bomber_attack1", 600},
        {&Sound::play_bomber_attack2_sound, 4, "", "bomber_attack2", 600},
        {&Sound::play_bomber_attack1_sound, 6, "", "jet_bomber", 1000},
        {&Sound::play_escorts1_sound, 4, "", "escorts1", 0},
        {&Sound::play_escorts2_sound, 5, "", "jet_escorts", 0},
        {&Sound::play_interceptors1_sound, 5, "", "jet_interceptors", 0},
        {&Sound::play_interceptors2_sound, 4, "", "interceptors2", 0},
        {&Sound::play_air_fleet_attack1_sound, 5, "air_fleet_attack1", "", 0},
        {&Sound::play_bomber_attack1_sound, 4, "bomber_attack1", "", 0},
        {&Sound::play_bomber_attack1_sound, 5, "jet_bomber", "", 1000}, // silent, but the strike still pauses
        {&Sound::play_bomber_movement1_sound, 5, "bomber_movement1", "", 0},
        {&Sound::play_air_fleet_movement1_sound, 5, "", "jet_movement", 0},
    };
    for (const Case& c : cases) {
        // Stays at click when no table name matches the case, so the reload at the end of the loop
        // needs no condition; it then merely loads click afresh.
        SoundEffect lost = SoundEffect::click;
        for (const SoundEffectInfo& info : sound_effect_table)
            if (info.name == c.lost) {
                // The distance from the start of the table is the effect's number, as the table
                // stands in the order of the enumeration. This works only while info is a
                // reference into the table; a copy would have an unrelated address.
                lost = static_cast<SoundEffect>(&info - sound_effect_table.data());
                sound.buffer(lost)->simulate_loss();
            }
        // The unit is an air fleet even for the bomber and carrier players, so the differences
        // between the cases come from the player called, the level and the lost buffer.
        auto unit = unit_of(U::air_fleet, c.level_1);
        Heard heard = hear([&] { (sound.*c.player)(*unit); });
        EXPECT_EQ(heard.effects, only(c.effect)) << "level " << c.level_1 << " lost " << c.lost;
        EXPECT_EQ(heard.held, c.held) << "level " << c.level_1 << " lost " << c.lost;
        // hear() reloads only what it heard, and a lost buffer is never among that, so it has to
        // be restored here or it would stay lost for the following cases.
        sound.initialize_effect_buffer(lost); // the lost buffer back
        // Reloading an effect empties its place in the buffer list. Without this rebuild the next
        // stop_all_sounds() would pass the new buffer by.
        sound.make_buffer_list();
    }
}

// At level 0 the jet rule stays out of the way, so the roll alone decides: 50 is the last value
// for the first effect and 51 the first for the second. The air fleet's movement has no row here
// because it goes by strength.
TEST_F(EffectChoice, AirChoosersTossACoin)
{
    auto unit = unit_of(U::air_fleet);
    const struct {
        void (Sound::*chooser)(const Unit&);
        const char* first;
        const char* second;
    } choosers[] = {
        {&Sound::play_air_fleet_attack_sound, "air_fleet_attack1", "air_fleet_attack2"},
        {&Sound::play_bomber_attack_sound, "bomber_attack1", "bomber_attack2"},
        {&Sound::play_escorts_sound, "escorts1", "escorts2"},
        {&Sound::play_interceptors_sound, "interceptors1", "interceptors2"},
        {&Sound::play_bomber_movement_sound, "bomber_movement1", "bomber_movement2"},
        {&Sound::play_tactical_bomber_movement_sound, "tactical_bomber_movement1", "tactical_bomber_movement2"},
    };
    for (const auto& c : choosers) {
        EXPECT_EQ(hear([&] { (sound.*c.chooser)(*unit); }, 50).effects, only(c.first));
        EXPECT_EQ(hear([&] { (sound.*c.chooser)(*unit); }, 51).effects, only(c.second));
    }
}

// These choosers take no unit. Where there is a toss, both sides of it are listed, since the pause
// can differ too: a destroyed fortification holds 1400 ms with its first effect but 1250 ms with
// its second. Roll 1 marks the choosers with a single effect.
TEST_F(EffectChoice, PlainChoosersOfCombatWeatherAndMusic)
{
    const struct {
        void (Sound::*chooser)();
        int roll;
        const char* effect;
        uint32_t held;
    } cases[] = {
        {&Sound::play_fortification_destroyed_sound, 50, "fortification_destroyed1", 1400},
        {&Sound::play_fortification_destroyed_sound, 51, "fortification_destroyed2", 1250},
        {&Sound::play_landing_casualty_sound, 50, "landing_casualty1", 0},
        {&Sound::play_landing_casualty_sound, 51, "landing_casualty2", 0},
        {&Sound::play_storm_sound, 50, "storm1", 600},
        {&Sound::play_storm_sound, 51, "storm2", 600},
        {&Sound::play_war_sound, 50, "war1", 0},
        {&Sound::play_war_sound, 51, "war2", 0},
        {&Sound::play_button_click_sound, 1, "button_click", 200},
        {&Sound::play_paratroops_deployment_sound, 1, "paratroops_deployment", 0},
        {&Sound::play_surface_raiders_sound, 1, "surface_raiders", 0},
    };
    for (const auto& c : cases) {
        Heard heard = hear([&] { (sound.*c.chooser)(); }, c.roll);
        EXPECT_EQ(heard.effects, only(c.effect)) << c.effect;
        EXPECT_EQ(heard.held, c.held) << c.effect;
    }
}

TEST_F(EffectChoice, WeatherChangeByNewState)
{
    // Indexed by the weather state, so it needs one entry for each state the loop visits, 0 to 4.
    const char* effects[] = {"", "rain", "winter", "sandstorm", ""};
    for (int state = 0; state <= 4; ++state) {
        bool played = false;
        // hear() takes a call without a result, so the answer comes out through the captured
        // variable. It must agree with what was heard: true exactly when an effect belongs to the
        // state.
        Heard heard = hear([&] { played = sound.play_weather_change_sound(state); });
        EXPECT_EQ(heard.effects, only(effects[state])) << state;
        EXPECT_EQ(played, std::string(effects[state]) != "") << state;
    }
}

// Calls the player directly, because hear() would stop the first explosion before asking for the
// second.
TEST_F(EffectChoice, SecondExplosionWhileTheFirstSounds)
{
    sound.stop_all_sounds();
    sound.play_explosion_sound();
    EXPECT_EQ(sounding(), std::vector<std::string>{"explosion1"});
    sound.play_explosion_sound();
    // The names come in the order of the effect table, not in the order the effects were started.
    EXPECT_EQ(sounding(), (std::vector<std::string>{"explosion1", "explosion2"}));
    // Both hold two seconds of the half-second file; once the first has ended it is used again.
    clock::advance(1999);
    EXPECT_EQ(sounding(), (std::vector<std::string>{"explosion1", "explosion2"}));
    // One millisecond more makes 2000 and ends both at once, which also shows that neither call
    // held the clock: a pause in the first would have let the first explosion end earlier.
    clock::advance(1);
    EXPECT_TRUE(sounding().empty());
    sound.play_explosion_sound();
    EXPECT_EQ(sounding(), std::vector<std::string>{"explosion1"});
}

// The stop comes before the look at the own buffer. So the chat and the rain go silent although
// artillery_attack1 is lost, but the 800 ms that go with a heard attack are left out.
TEST_F(EffectChoice, ArtilleryStopsEverySoundFirstEvenWhenItsOwnIsLost)
{
    sound.play_chat_sound();
    sound.play_rain_sound();
    sound.buffer(SoundEffect::artillery_attack1)->simulate_loss();
    // Taken after the two other sounds were started, so that only the artillery call is measured.
    // hear() would not do here, as it silences everything itself.
    uint32_t start = clock::tick_count();
    sound.play_artillery_attack1_sound();
    EXPECT_TRUE(sounding().empty());
    EXPECT_EQ(clock::tick_count() - start, 0u);
}

struct ResourceCase {
    // The index is the number of the resource's picture, which tells the regions and the single
    // capitals apart.
    int id, index;
    bool occupied;
    const char* effect;
};

// Ports, oil, mines and villages go by kind alone. Cities sound for pictures 17 to 19 only, with
// 16 and 20 as the silent neighbours. Capital pictures 23 to 28 have an effect of their own,
// numbered picture minus 22, so 25 gives capital3, but only while unoccupied. Once occupied they
// play capital_western, as do capital pictures outside the known range, such as 0 and 29.
TEST_F(EffectChoice, ResourceSoundByKindPictureAndHolder)
{
    using R = ResourceIdConstants;
    const ResourceCase cases[] = {
        {R::port, 3, true, "port"},
        {R::oil, 40, false, "oil"},
        {R::mine, 0, true, "mine"},
        {R::village, 17, false, "village"},
        {R::city, 17, true, "city_western"},
        {R::city, 18, false, "city_eastern"},
        {R::city, 19, true, "city_middle_eastern"},
        {R::city, 16, false, ""},
        {R::city, 20, false, ""},
        {R::capital, 20, true, "capital_western"},
        {R::capital, 21, true, "capital_eastern"},
        {R::capital, 22, true, "capital_middle_eastern"},
        {R::capital, 23, false, "capital1"},
        {R::capital, 25, false, "capital3"},
        {R::capital, 28, false, "capital6"},
        {R::capital, 25, true, "capital_western"},
        {R::capital, 28, true, "capital_western"},
        {R::capital, 29, false, "capital_western"},
        {R::capital, 0, false, "capital_western"},
        {R::fortification, 0, false, ""},
        {R::fortress, 0, true, ""},
        {9, 0, false, ""},
    };
    for (const ResourceCase& c : cases) {
        Resource resource;
        resource.id = c.id;
        resource.index = c.index;
        Heard heard = hear([&] { sound.play_resource_sound(resource, c.occupied); });
        EXPECT_EQ(heard.effects, only(c.effect)) << c.id << " picture " << c.index << " occupied " << c.occupied;
    }
}

} // namespace effect_choice_test
} // namespace qvk::testing
