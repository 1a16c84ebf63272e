// The game's sound effects, one table: each effect's name, its wave file in the Sound folder, how its
// buffer is made, and how long its player holds the game after starting it.
//
// The order is the order of the sound object's buffers and of its buffer list: alphabetical, numbered
// effects in numeric order, the two tank movements before the tactical bombers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/sound_device.h"

namespace qvk {

// Buffer kinds: a plain static buffer, one whose volume can be set, one heard also when the game window
// is not in front.
inline constexpr uint32_t plain_effect = SoundBufferFlags::static_buffer;
// The kinds are bit sets joined with |, so this one keeps the static_buffer bit and adds
// control_volume to it. Three rows use it: intro, load and timer. A row of kind plain_effect does
// not carry the control_volume bit, so an effect whose volume must change while the game runs has
// to be given this kind in the table.
inline constexpr uint32_t volume_effect = SoundBufferFlags::static_buffer | SoundBufferFlags::control_volume;
// Used by the chat and notify rows. It has no control_volume bit, just as volume_effect has no
// global_focus bit; an effect that needs both properties needs a further constant that joins all
// three flags, since a row takes a single kind.
inline constexpr uint32_t focus_effect = SoundBufferFlags::static_buffer | SoundBufferFlags::global_focus;

// X(effect, wave file, buffer kind, two-second buffer, pause after play in ms)
#define QVK_SOUND_EFFECTS(X)                                                                                           \
    X(air_fleet_attack1, "air_fleet_attack1.wav", plain_effect, false, 800)                                            \
    X(air_fleet_attack2, "air_fleet_attack2.wav", plain_effect, false, 800)                                            \
    X(air_fleet_movement1, "air_fleet_movement1.wav", plain_effect, false, 0)                                          \
    X(air_fleet_movement2, "air_fleet_movement2.wav", plain_effect, false, 0)                                          \
    X(amphibious_transport, "amphibious_transport.wav", plain_effect, false, 0)                                        \
    X(anti_air_attack, "anti_air_attack.wav", plain_effect, false, 0)                                                  \
    X(anti_tank_attack, "anti_tank_attack.wav", plain_effect, false, 0)                                                \
    X(artillery_attack1, "artillery_attack1.wav", plain_effect, false, 800)                                            \
    X(artillery_attack2, "artillery_attack2.wav", plain_effect, false, 800)                                            \
    X(artillery_movement, "artillery_movement.wav", plain_effect, false, 0)                                            \
    X(battle1, "battle1.wav", plain_effect, false, 300)                                                                \
    X(battle2, "battle2.wav", plain_effect, false, 400)                                                                \
    X(battle3, "battle3.wav", plain_effect, false, 300)                                                                \
    X(battle4, "battle4.wav", plain_effect, false, 300)                                                                \
    X(battle5, "battle5.wav", plain_effect, false, 300)                                                                \
    X(battle6, "battle6.wav", plain_effect, false, 200)                                                                \
    X(battle7, "battle7.wav", plain_effect, false, 200)                                                                \
    X(battle8, "battle8.wav", plain_effect, false, 200)                                                                \
    X(battle9, "battle9.wav", plain_effect, false, 200)                                                                \
    X(battle10, "battle10.wav", plain_effect, false, 200)                                                              \
    X(bomber_attack1, "bomber_attack1.wav", plain_effect, false, 600)                                                  \
    X(bomber_attack2, "bomber_attack2.wav", plain_effect, false, 600)                                                  \
    X(bomber_movement1, "bomber_movement1.wav", plain_effect, false, 0)                                                \
    X(bomber_movement2, "bomber_movement2.wav", plain_effect, false, 0)                                                \
    X(button_click, "button_click.wav", plain_effect, false, 200)                                                      \
    X(capital1, "capital1.wav", plain_effect, false, 0)                                                                \
    X(capital2, "capital2.wav", plain_effect, false, 0)                                                                \
    X(capital3, "capital3.wav", plain_effect, false, 0)                                                                \
    X(capital4, "capital4.wav", plain_effect, false, 0)                                                                \
    X(capital5, "capital5.wav", plain_effect, false, 0)                                                                \
    X(capital6, "capital6.wav", plain_effect, false, 0)                                                                \
    X(capital_eastern, "capital_eastern.wav", plain_effect, false, 0)                                                  \
    X(capital_middle_eastern, "capital_middle_eastern.wav", plain_effect, false, 0)                                    \
    X(capital_western, "capital_western.wav", plain_effect, false, 0)                                                  \
    X(carrier_attack, "carrier_attack.wav", plain_effect, false, 800)                                                  \
    X(chat, "chat.wav", focus_effect, false, 0)                                                                        \
    X(city_eastern, "city_eastern.wav", plain_effect, false, 0)                                                        \
    X(city_middle_eastern, "city_middle_eastern.wav", plain_effect, false, 0)                                          \
    X(city_western, "city_western.wav", plain_effect, false, 0)                                                        \
    X(click, "click.wav", plain_effect, false, 0)                                                                      \
    X(corps_army_movement1, "corps_army_movement1.wav", plain_effect, false, 0)                                        \
    X(corps_army_movement2, "corps_army_movement2.wav", plain_effect, false, 0)                                        \
    X(coup, "coup.wav", plain_effect, false, 0)                                                                        \
    X(credits, "credits.wav", plain_effect, false, 0)                                                                  \
    X(depth_charge_attack, "depth_charge_attack.wav", plain_effect, false, 1000)                                       \
    X(escorts1, "escorts1.wav", plain_effect, false, 0)                                                                \
    X(escorts2, "escorts2.wav", plain_effect, false, 0)                                                                \
    X(explosion1, "explosion.wav", plain_effect, true, 0)                                                              \
    X(explosion2, "explosion.wav", plain_effect, true, 0)                                                              \
    X(fortification_destroyed1, "fortification_destroyed1.wav", plain_effect, false, 1400)                             \
    X(fortification_destroyed2, "fortification_destroyed2.wav", plain_effect, false, 1250)                             \
    X(game_over, "game_over.wav", plain_effect, false, 0)                                                              \
    X(hover_click, "hover_click.wav", plain_effect, false, 0)                                                          \
    X(hq_movement1, "hq_movement1.wav", plain_effect, false, 0)                                                        \
    X(hq_movement2, "hq_movement2.wav", plain_effect, false, 0)                                                        \
    X(interceptors1, "interceptors1.wav", plain_effect, false, 0)                                                      \
    X(interceptors2, "interceptors2.wav", plain_effect, false, 0)                                                      \
    X(intro, "intro.wav", volume_effect, false, 0)                                                                     \
    X(jet_attack, "jet_attack.wav", plain_effect, false, 0)                                                            \
    X(jet_bomber, "jet_bomber.wav", plain_effect, false, 0)                                                            \
    X(jet_escorts, "jet_escorts.wav", plain_effect, false, 0)                                                          \
    X(jet_interceptors, "jet_interceptors.wav", plain_effect, false, 0)                                                \
    X(jet_movement, "jet_movement.wav", plain_effect, false, 0)                                                        \
    X(landing_casualty1, "landing_casualty1.wav", plain_effect, false, 0)                                              \
    X(landing_casualty2, "landing_casualty2.wav", plain_effect, false, 0)                                              \
    X(liberation, "liberation.wav", plain_effect, false, 0)                                                            \
    X(load, "load.wav", volume_effect, false, 0)                                                                       \
    X(menu_selection, "menu_selection.wav", plain_effect, false, 0)                                                    \
    X(mine, "mine.wav", plain_effect, false, 0)                                                                        \
    X(motorized_movement, "motorized_movement.wav", plain_effect, false, 0)                                            \
    X(mpp_collection, "mpp_collection.wav", plain_effect, false, 0)                                                    \
    X(naval_attack, "naval_attack.wav", plain_effect, false, 800)                                                      \
    X(naval_movement, "naval_movement.wav", plain_effect, false, 0)                                                    \
    X(notify, "notify.wav", focus_effect, false, 0)                                                                    \
    X(oil, "oil.wav", plain_effect, false, 0)                                                                          \
    X(operational_movement, "operational_movement.wav", plain_effect, false, 0)                                        \
    X(paratroops_deployment, "paratroops_deployment.wav", plain_effect, false, 0)                                      \
    X(paratroops_transport, "paratroops_transport.wav", plain_effect, false, 200)                                      \
    X(partisans_movement, "partisans_movement.wav", plain_effect, false, 0)                                            \
    X(port, "port.wav", plain_effect, false, 0)                                                                        \
    X(rain, "rain.wav", plain_effect, false, 0)                                                                        \
    X(report, "report.wav", plain_effect, false, 0)                                                                    \
    X(rocket_attack1, "rocket_attack1.wav", plain_effect, false, 800)                                                  \
    X(rocket_attack2, "rocket_attack2.wav", plain_effect, false, 800)                                                  \
    X(rocket_movement, "rocket_movement.wav", plain_effect, false, 0)                                                  \
    X(sandstorm, "sandstorm.wav", plain_effect, false, 0)                                                              \
    X(storm1, "storm1.wav", plain_effect, false, 600)                                                                  \
    X(storm2, "storm2.wav", plain_effect, false, 600)                                                                  \
    X(sub_dives, "sub_dives.wav", plain_effect, false, 0)                                                              \
    X(sub_movement, "sub_movement.wav", plain_effect, false, 0)                                                        \
    X(surface_raiders, "surface_raiders.wav", plain_effect, false, 0)                                                  \
    X(tank_movement1, "tank_movement1.wav", plain_effect, false, 0)                                                    \
    X(tank_movement2, "tank_movement2.wav", plain_effect, false, 0)                                                    \
    X(tactical_bomber_attack1, "tactical_bomber_attack1.wav", plain_effect, false, 600)                                \
    X(tactical_bomber_attack2, "tactical_bomber_attack2.wav", plain_effect, false, 600)                                \
    X(tactical_bomber_movement1, "tactical_bomber_movement1.wav", plain_effect, false, 0)                              \
    X(tactical_bomber_movement2, "tactical_bomber_movement2.wav", plain_effect, false, 0)                              \
    X(timer, "timer.wav", volume_effect, false, 0)                                                                     \
    X(torpedo_attack, "torpedo_attack.wav", plain_effect, false, 1000)                                                 \
    X(transport_movement, "transport_movement.wav", plain_effect, false, 0)                                            \
    X(village, "village.wav", plain_effect, false, 0)                                                                  \
    X(war1, "war1.wav", plain_effect, false, 0)                                                                        \
    X(war2, "war2.wav", plain_effect, false, 0)                                                                        \
    X(winter, "winter.wav", plain_effect, false, 0)

// The enumerators are numbered by their row in the list, from 0: air_fleet_attack1 is 0, battle1
// is 10, battle10 is 19 and winter, the last, is 103. The value is therefore also the index into
// sound_effect_table. A row put in before battle1 moves battle1 to 11 and shifts each effect after
// it, so code should hold the enumerator and not its number. Because the enum is scoped, turning
// it into an index takes an explicit cast, as in sound_effect_info.
enum class SoundEffect : int {
// Takes all five columns of a row because the list passes all five, but keeps just the first. The
// comma belongs to the expansion, since the rows themselves have no separator; the one left after
// winter is allowed in an enum.
#define QVK_EFFECT_ENUM(effect, file, kind, two_seconds, pause) effect,
    // Expands the list with the macro above standing in for X, one enumerator per row. Two rows
    // with the same effect name would define an enumerator twice and stop the build here, so names
    // are unique, while wave files may repeat. The helper macro is undefined right after, but
    // QVK_SOUND_EFFECTS stays defined for whoever includes this header and wants another expansion
    // of the same rows.
    QVK_SOUND_EFFECTS(QVK_EFFECT_ENUM)
#undef QVK_EFFECT_ENUM
};

// One row of the list as data. It is an aggregate filled by position, so the members must stay in
// the order of the macro's columns. The compiler catches just some mix-ups: a pause of 800 landing
// in the bool is a narrowing error, but name and wave_file have the same type and could change
// places unnoticed.
struct SoundEffectInfo {
    // Made from the effect column by the # operator, so it always has the enumerator's spelling.
    // It views a string literal, which lives as long as the program, and copying the struct copies
    // no text.
    std::string_view name;      // "battle10": its buffer is battle10_buffer, its loader initialize_battle10_buffer
    // Carries the extension but no folder. It can't be worked out from the name, nor the effect
    // from it: explosion1 and explosion2 both use explosion.wav, so the 104 effects share 103
    // files. In the other rows it is the name followed by .wav.
    std::string_view wave_file; // looked up by file name in the sound path list
    // One of the three kinds defined at the top. The static_buffer bit is set in each of them, so
    // to ask for one property, mask its bit; comparing the whole value with a single flag such as
    // global_focus would never match.
    uint32_t buffer_flags;
    // True for explosion1 and explosion2 alone, the two rows that share a wave file.
    bool two_second_buffer; // the buffer holds two seconds of the file, cut or filled with silence
    // Written by hand for each row, from 200 to 1400 where it isn't 0. Effects of one family can
    // differ: battle1 has 300, battle2 400 and battle6 200, and the two fortification_destroyed
    // effects have 1400 and 1250. When a variant is picked, the pause has to come from that same
    // variant's row.
    int pause_after_play;   // ms the player holds the game after starting the sound; 0 for none
};

// The second expansion of the same list, so entry i describes the effect whose enumerator has the
// value i; neither side can gain or lose a row alone. The array's element type and length are both
// deduced from the initializers, which is why each one names SoundEffectInfo in full. For example,
// the battle2 row becomes entry 11: "battle2", "battle2.wav", plain_effect, false, 400. The whole
// table is built at compile time, and as an inline variable it is one object shared by all the
// sources that include this header.
inline constexpr std::array sound_effect_table{
#define QVK_EFFECT_INFO(effect, file, kind, two_seconds, pause)                                                        \
    SoundEffectInfo{#effect, file, kind, two_seconds, pause},
    QVK_SOUND_EFFECTS(QVK_EFFECT_INFO)
#undef QVK_EFFECT_INFO
};

// Taken from the table, so it follows the list by itself. The cast from size_t gives it the same
// type as the enum's underlying int, which keeps loops over effect numbers free of signed and
// unsigned comparisons. Valid numbers run from 0 to sound_effect_count - 1, that is 103.
inline constexpr int sound_effect_count = static_cast<int>(sound_effect_table.size());
// Adding or removing a row stops the build until this number is changed too, a reminder that the
// sound object's buffers go by the same list. It checks the count alone: two rows that change
// places still pass, so their order has to be kept by hand.
static_assert(sound_effect_count == 104, "one buffer per effect");

// Finds an effect's row by direct indexing, with no search. The reference points into the table
// itself, so it stays valid for the whole run and the caller owns nothing. Being constexpr, it can
// also be used in compile-time checks, for instance that
// sound_effect_info(SoundEffect::chat).buffer_flags equals focus_effect.
constexpr const SoundEffectInfo& sound_effect_info(SoundEffect effect)
{
    // The index is not range-checked, so the effect must be one of the enumerators. A number cast
    // to SoundEffect has to be tested against 0 and sound_effect_count first; -1, for one, would
    // become a huge size_t here.
    return sound_effect_table[static_cast<size_t>(effect)];
}

} // namespace qvk
