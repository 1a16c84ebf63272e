// A sound object over the silent device, its wave files in a temporary program folder, and the test clock:
// a test asks for a sound and reads back which effects sound now and how long the call held the game.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/wave_format.h"
#include "sound/sound.h"
#include "temporary_folder.h"

namespace qvk::testing {

// Two seconds of a square wave: longer than any pause, so the effect a player started still sounds when
// the call returns.
inline std::string wave_bytes(int milliseconds)
{
    WaveFormat format{1, 1, 11025, 11025, 1, 8};
    std::vector<uint8_t> data(static_cast<size_t>(11025) * milliseconds / 1000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = (i / 25) % 2 ? 0x30 : 0xD0;
    std::vector<uint8_t> file = make_wave_file(format, data);
    return std::string(file.begin(), file.end());
}

struct Heard {
    std::vector<std::string> effects; // what sounds after the call, in effect order
    uint32_t held = 0;                // ms the call held the game
};

class SoundTest : public ::testing::Test {
protected:
    SoundTest()
    {
        std::set<std::string> written;
        for (const SoundEffectInfo& info : sound_effect_table) {
            std::string file(info.wave_file);
            if (written.insert(file).second) {
                folder.write("Sound\\" + file, wave_bytes(file == "explosion.wav" ? 500 : 2000));
                sound_path_list.push_back("Sound\\" + file);
            }
        }
        sound.make(nullptr, sound_path_list, folder.game_path(), SoundDevice::open_null());
    }

    // Every effect a game plays, loaded; nothing sounding.
    void load_everything()
    {
        sound.initialize_interface_sound_buffers();
        sound.initialize_all_sound_buffers();
        sound.initialize_credits_buffer();
        sound.make_buffer_list();
    }

    // The clock's millisecond that gives the coin toss `roll` (1 to 100).
    void set_roll(int roll)
    {
        for (int m = 0; m < 1000; ++m)
            if (std::lround(99.0 * m * 0.001 + 1) == roll) {
                uint32_t now = static_cast<uint32_t>(clock::local_time().millisecond);
                clock::advance((static_cast<uint32_t>(m) + 1000 - now) % 1000);
                ASSERT_EQ(sound.random_sound_choice(1, 100), roll);
                return;
            }
        FAIL() << "no millisecond gives " << roll;
    }

    int ds_playing() const { return sound.ds->playing_count(); }

    std::vector<std::string> sounding() const
    {
        std::vector<std::string> names;
        for (const SoundEffectInfo& info : sound_effect_table) {
            const SoundBufferPtr& b = sound.effect_buffers[&info - sound_effect_table.data()];
            if (b && b->status() == SoundStatus::playing) names.emplace_back(info.name);
        }
        return names;
    }

    // Silence first, the roll, then the call. What sounded is loaded again afterwards, so the next call
    // starts it from its beginning.
    Heard hear(const std::function<void()>& call, int roll = 1)
    {
        sound.stop_all_sounds();
        set_roll(roll);
        uint32_t start = clock::tick_count();
        call();
        Heard heard{sounding(), clock::tick_count() - start};
        for (const SoundEffectInfo& info : sound_effect_table)
            for (const std::string& name : heard.effects)
                if (name == info.name)
                    sound.initialize_effect_buffer(static_cast<SoundEffect>(&info - sound_effect_table.data()));
        sound.make_buffer_list();
        return heard;
    }

    clock::ScopedTestClock test_clock{1000};
    TemporaryFolder folder;
    std::vector<std::string> sound_path_list;
    Sound sound;
};

inline std::vector<std::string> only(const std::string& effect)
{
    return effect.empty() ? std::vector<std::string>{} : std::vector<std::string>{effect};
}

} // namespace qvk::testing
