// The sound object: the game's one sound device and one sound buffer per effect, loaded from the wave files
// of the Sound folder and played on request.
//
// The main window makes it, keeps it and is its only client. Whether anything is heard is the callers'
// choice: they ask for a sound only while the window's sound_effects is on. The object itself plays what
// it is asked to play, unless the buffer is missing, released or its memory was lost.
//
// A player starts its buffer once from where it stands and, for some effects, holds the game for a short
// pause (a busy wait that takes no message) that the animations count on for their pacing. A chooser
// picks one of two or three effects from the unit, the target or a coin toss drawn from the clock.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound_device.h"
#include "sound/sound_effects.h"

namespace qvk {

class StrategyGameWindow;
class Unit;
class Resource;

class Sound {
public:
    // ---- creation and loading (sound.cpp) ----

    // Opens the device. The window, when given, reports failures of the sound routines and ends the
    // program; the sound path list (of the window, kept by reference) names every wave file relative to
    // the program folder. A machine without a sound device gets a silent one: the game goes on without
    // sound and says so once on the error output, in the running program's name, and enabled stays false.
    void make(StrategyGameWindow* window, const std::vector<std::string>& sound_path_list, std::string program_folder,
              std::unique_ptr<SoundDevice> device = SoundDevice::open());

    // The six buffers of the main screen and its buttons: button click, click, hover click, intro, load,
    // menu selection.
    void initialize_interface_sound_buffers();
    // Every effect but credits, intro and load, when a game starts or is loaded with sound effects on, or
    // when they are switched on during a game that was loaded without them.
    void initialize_all_sound_buffers();
    bool all_sound_buffers_made() const { return all_sound_buffers_made_; }
    // (Re)loads one effect's buffer from its wave file; a buffer it held is stopped and let go first.
    void initialize_effect_buffer(SoundEffect effect);
    // (Re)loads the popup buffer from a wave file named by its full game path.
    void initialize_sound_buffer(const std::string& path);
    // The buffer list anew: the 104 effect buffers in effect order, empty ones included.
    void make_buffer_list();

#define QVK_EFFECT_LOADER(effect, file, kind, two_seconds, pause)                                                      \
    void initialize_##effect##_buffer() { initialize_effect_buffer(SoundEffect::effect); }                             \
    const SoundBufferPtr& effect##_buffer() const { return buffer(SoundEffect::effect); }
    QVK_SOUND_EFFECTS(QVK_EFFECT_LOADER)
#undef QVK_EFFECT_LOADER

    const SoundBufferPtr& buffer(SoundEffect effect) const { return effect_buffers[static_cast<size_t>(effect)]; }

    // ---- stopping, fading, queries and releases (sound.cpp) ----

    void stop_all_sounds(); // every playing buffer of the buffer list
    void stop_intro_sound();
    void fade_out_load_sound(); // a playing load piece fades to silence over 110 steps and stops
    // A whole number from low to high taken from the clock's milliseconds: with (1, 100) above 50 exactly
    // when the millisecond is 500 or more.
    int random_sound_choice(int low, int high) const;

    bool is_intro_playing() const { return is_playing(SoundEffect::intro); }
    bool is_load_playing() const { return is_playing(SoundEffect::load); }
    bool is_timer_playing() const { return is_playing(SoundEffect::timer); }
    bool has_no_intro_buffer() const { return !buffer(SoundEffect::intro); }
    bool has_no_load_buffer() const { return !buffer(SoundEffect::load); }

    // Stop when playing, let go, and take the buffer out of the buffer list.
    void release_credits_buffer() { release_effect_buffer(SoundEffect::credits); }
    void release_intro_buffer() { release_effect_buffer(SoundEffect::intro); }
    void release_load_buffer() { release_effect_buffer(SoundEffect::load); }
    void release_sound_buffer();

    // ---- interface, music and events ----

    void play_click_sound() { play_effect(SoundEffect::click); }
    void play_button_click_sound() { play_unguarded(SoundEffect::button_click); } // pauses 200 ms
    void play_hover_click_sound() { play_effect(SoundEffect::hover_click); }
    void play_menu_selection_sound() { play_effect(SoundEffect::menu_selection); }
    void play_intro_sound() { play_unguarded(SoundEffect::intro); }
    void play_load_sound() { play_unguarded(SoundEffect::load); }
    void play_credits_sound() { play_effect(SoundEffect::credits); }
    void play_game_over_sound() { play_effect(SoundEffect::game_over); }
    void play_war1_sound() { play_effect(SoundEffect::war1); }
    void play_war2_sound() { play_effect(SoundEffect::war2); }
    void play_war_sound(); // coin toss between the two
    void play_liberation_sound() { play_effect(SoundEffect::liberation); }
    void play_mpp_collection_sound() { play_effect(SoundEffect::mpp_collection); }
    void play_chat_sound() { play_effect(SoundEffect::chat); }
    void play_report_sound() { play_effect(SoundEffect::report); }
    void play_sound_buffer(); // the popup sound

    // ---- unit movement (movement_effects.cpp) ----

    void play_amphibious_transport_sound() { play_effect(SoundEffect::amphibious_transport); }
    void play_artillery_movement_sound() { play_effect(SoundEffect::artillery_movement); }
    void play_corps_army_movement1_sound() { play_effect(SoundEffect::corps_army_movement1); }
    void play_corps_army_movement2_sound() { play_effect(SoundEffect::corps_army_movement2); }
    void play_hq_movement1_sound() { play_effect(SoundEffect::hq_movement1); }
    void play_hq_movement2_sound() { play_effect(SoundEffect::hq_movement2); }
    void play_jet_movement_sound() { play_effect(SoundEffect::jet_movement); }
    void play_motorized_movement_sound() { play_effect(SoundEffect::motorized_movement); }
    void play_naval_movement_sound() { play_effect(SoundEffect::naval_movement); }
    void play_operational_movement_sound() { play_effect(SoundEffect::operational_movement); }
    void play_paratroops_transport_sound() { play_effect(SoundEffect::paratroops_transport); } // 200 ms
    void play_partisans_movement_sound() { play_effect(SoundEffect::partisans_movement); }
    void play_rocket_movement_sound() { play_effect(SoundEffect::rocket_movement); }
    void play_sub_dives_sound() { play_effect(SoundEffect::sub_dives); }
    void play_sub_movement_sound() { play_effect(SoundEffect::sub_movement); }
    void play_tank_movement1_sound() { play_effect(SoundEffect::tank_movement1); }
    void play_tank_movement2_sound() { play_effect(SoundEffect::tank_movement2); }
    void play_transport_movement_sound() { play_effect(SoundEffect::transport_movement); }
    // Air units of level_1 5 or more sound as jets.
    void play_air_fleet_movement1_sound(const Unit& unit);
    void play_air_fleet_movement2_sound(const Unit& unit);
    void play_bomber_movement1_sound(const Unit& unit);
    void play_bomber_movement2_sound(const Unit& unit);
    void play_tactical_bomber_movement1_sound(const Unit& unit);
    void play_tactical_bomber_movement2_sound(const Unit& unit);
    void play_air_fleet_movement_sound(const Unit& unit); // the second variant below strength 5
    void play_bomber_movement_sound(const Unit& unit);
    void play_tactical_bomber_movement_sound(const Unit& unit);
    // The effect of a unit's move by its type; transported: a land unit carried (motorised, or flown as
    // paratroops).
    void play_movement_sound(const Unit& unit, bool transported);

    // ---- weather (movement_effects.cpp) ----

    void play_rain_sound() { play_effect(SoundEffect::rain); }
    void play_winter_sound() { play_effect(SoundEffect::winter); }
    void play_sandstorm_sound() { play_effect(SoundEffect::sandstorm); }
    void play_storm1_sound() { play_effect(SoundEffect::storm1); } // 600 ms
    void play_storm2_sound() { play_effect(SoundEffect::storm2); } // 600 ms
    void play_storm_sound();
    // The effect of a new dominant weather state of the visible map: 1 rain, 2 winter, 3 sandstorm, none
    // for clear weather. True when the state has an effect (the caller then pauses).
    bool play_weather_change_sound(int weather_state);

    // ---- ground and naval combat (combat_effects.cpp) ----

    void play_anti_tank_attack_sound() { play_effect(SoundEffect::anti_tank_attack); }
    void play_artillery_attack1_sound(); // stops every other sound first; 800 ms
    void play_artillery_attack2_sound();
    void play_battle1_sound() { play_effect(SoundEffect::battle1); }
    void play_battle2_sound() { play_effect(SoundEffect::battle2); }
    void play_battle3_sound() { play_effect(SoundEffect::battle3); }
    void play_battle4_sound() { play_effect(SoundEffect::battle4); }
    void play_battle5_sound() { play_effect(SoundEffect::battle5); }
    void play_battle6_sound() { play_effect(SoundEffect::battle6); }
    void play_battle7_sound() { play_effect(SoundEffect::battle7); }
    void play_battle8_sound() { play_effect(SoundEffect::battle8); }
    void play_battle9_sound() { play_effect(SoundEffect::battle9); }
    void play_battle10_sound() { play_effect(SoundEffect::battle10); }
    void play_depth_charge_attack_sound() { play_effect(SoundEffect::depth_charge_attack); }
    void play_explosion1_sound() { play_effect(SoundEffect::explosion1); }
    void play_explosion2_sound() { play_effect(SoundEffect::explosion2); }
    void play_fortification_destroyed1_sound() { play_effect(SoundEffect::fortification_destroyed1); }
    void play_fortification_destroyed2_sound() { play_effect(SoundEffect::fortification_destroyed2); }
    void play_landing_casualty1_sound() { play_effect(SoundEffect::landing_casualty1); }
    void play_landing_casualty2_sound() { play_effect(SoundEffect::landing_casualty2); }
    void play_naval_attack_sound() { play_effect(SoundEffect::naval_attack); }
    void play_paratroops_deployment_sound() { play_effect(SoundEffect::paratroops_deployment); }
    void play_rocket_attack1_sound() { play_effect(SoundEffect::rocket_attack1); }
    void play_rocket_attack2_sound() { play_effect(SoundEffect::rocket_attack2); }
    void play_surface_raiders_sound() { play_effect(SoundEffect::surface_raiders); }
    void play_torpedo_attack_sound() { play_effect(SoundEffect::torpedo_attack); }
    // The second explosion buffer while the first still sounds, so two explosions overlap.
    void play_explosion_sound();
    void play_fortification_destroyed_sound();
    void play_landing_casualty_sound();
    // The sound of one attack by the attacker's and the target's unit types (target −1: none).
    void play_attack_sound(int attacker_type, int target_type, const Unit& attacker);

    // ---- air combat (air_combat_effects.cpp) ----

    void play_anti_air_attack_sound() { play_effect(SoundEffect::anti_air_attack); }
    void play_jet_attack_sound() { play_effect(SoundEffect::jet_attack); }
    void play_jet_bomber_sound() { play_effect(SoundEffect::jet_bomber); }
    void play_jet_escorts_sound() { play_effect(SoundEffect::jet_escorts); }
    void play_jet_interceptors_sound() { play_effect(SoundEffect::jet_interceptors); }
    void play_air_fleet_attack1_sound(const Unit& unit);
    void play_air_fleet_attack2_sound(const Unit& unit);
    void play_carrier_attack_sound(const Unit& unit);
    void play_tactical_bomber_attack1_sound(const Unit& unit);
    void play_tactical_bomber_attack2_sound(const Unit& unit);
    void play_bomber_attack1_sound(const Unit& unit);
    void play_bomber_attack2_sound(const Unit& unit);
    void play_escorts1_sound(const Unit& unit);
    void play_escorts2_sound(const Unit& unit);
    void play_interceptors1_sound(const Unit& unit);
    void play_interceptors2_sound(const Unit& unit);
    void play_air_fleet_attack_sound(const Unit& unit);
    void play_bomber_attack_sound(const Unit& unit);
    void play_escorts_sound(const Unit& unit);
    void play_interceptors_sound(const Unit& unit);

    // ---- resources and capitals (resource_effects.cpp) ----

    void play_port_sound() { play_effect(SoundEffect::port); }
    void play_oil_sound() { play_effect(SoundEffect::oil); }
    void play_mine_sound() { play_effect(SoundEffect::mine); }
    void play_village_sound() { play_effect(SoundEffect::village); }
    void play_city_western_sound() { play_effect(SoundEffect::city_western); }
    void play_city_eastern_sound() { play_effect(SoundEffect::city_eastern); }
    void play_city_middle_eastern_sound() { play_effect(SoundEffect::city_middle_eastern); }
    void play_capital_western_sound() { play_effect(SoundEffect::capital_western); }
    void play_capital_eastern_sound() { play_effect(SoundEffect::capital_eastern); }
    void play_capital_middle_eastern_sound() { play_effect(SoundEffect::capital_middle_eastern); }
    void play_capital1_sound() { play_effect(SoundEffect::capital1); }
    void play_capital2_sound() { play_effect(SoundEffect::capital2); }
    void play_capital3_sound() { play_effect(SoundEffect::capital3); }
    void play_capital4_sound() { play_effect(SoundEffect::capital4); }
    void play_capital5_sound() { play_effect(SoundEffect::capital5); }
    void play_capital6_sound() { play_effect(SoundEffect::capital6); }
    // The greeting of a selected resource; occupied: its tile is held by the other alignment than its
    // owner's.
    void play_resource_sound(const Resource& resource, bool occupied);

    // ---- state ----

    std::unique_ptr<SoundDevice> ds;
    std::array<SoundBufferPtr, sound_effect_count> effect_buffers;
    SoundBufferPtr sound_buffer;             // the popup sound; not in the buffer list
    std::vector<SoundBufferPtr> buffer_list; // what stop_all_sounds reaches
    bool all_sound_buffers_made_ = false;
    StrategyGameWindow* parent_window = nullptr;
    std::string execution_path;
    bool enabled = false; // a real sound device was opened

private:
    // Starts the buffer once unless it is missing, released or lost, then pauses for the effect's pause.
    // True when it was started. The guarded form reports a failure as "play_sound".
    bool play_effect(SoundEffect effect);
    bool play_unguarded(SoundEffect effect);
    bool play_buffer(const SoundBufferPtr& buffer, int pause_after_play);
    // An air unit's effect, or its jet effect from level_1 5 on; the jet effect is followed by jet_pause.
    void play_jet_rule(SoundEffect own, SoundEffect jet, const Unit& unit, int jet_pause);
    bool is_playing(SoundEffect effect) const;
    bool coin_toss_won() const { return random_sound_choice(1, 100) > 50; }
    void release_effect_buffer(SoundEffect effect);
    // Stops, lets go and forgets a buffer, also in the buffer list, so no dangling handle stays there.
    void discard(SoundBufferPtr& buffer);
    SoundBufferPtr load_buffer_from_file(const std::string& path, uint32_t flags, bool two_second_buffer);
    std::string sound_file_path(std::string_view wave_file) const;
    template <class Body>
    decltype(auto) guarded(std::string_view routine, Body&& body);

    const std::vector<std::string>* sound_path_list_ = nullptr;
};

} // namespace qvk
