/*
 * Loads, plays, stops and releases the sound buffers. make() has to run first, since loading needs
 * its device and its path list. Each effect owns one slot in effect_buffers, while buffer_list
 * holds further handles to the same buffers for stop_all_sounds; it is rebuilt after a batch of
 * loads and after a release. Playing goes through play_buffer, which passes over an unusable
 * buffer. Loading and play_effect run inside guarded(), which involves the window if there is one.
 */
#include "sound/sound.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iostream>

#include "platform/clock.h"
#include "sound/vorn_mci_wave_audio.h"
#include "support/application_support.h"
#include "support/failure.h"
#include "support/vorn_delay.h"
#include "window/strategy_game_window.h"

namespace qvk {

// Without a window (tests, tools) a failure simply passes on.
template <class Body>
decltype(auto) Sound::guarded(std::string_view routine, Body&& body)
{
    // decltype(auto) hands on the body's own result type, so the same wrapper serves bodies that
    // return bool and bodies that return nothing.
    if (!parent_window) return std::forward<Body>(body)();
    return guarded_window(*parent_window, routine, std::forward<Body>(body));
}

void Sound::make(StrategyGameWindow* window, const std::vector<std::string>& sound_path_list,
                 std::string program_folder, std::unique_ptr<SoundDevice> device)
{
    guarded("sound: make", [&] {
        parent_window = window;
        sound_path_list_ = &sound_path_list;
        execution_path = std::move(program_folder);
        ds = std::move(device);
        // Decided before the silent device is put in, so that fallback never counts as enabled.
        // Afterwards ds is set in either case, and the loaders use it without a test.
        enabled = ds && !ds->is_null();
        if (!ds) ds = SoundDevice::open_null();
        if (!enabled)
            std::cerr << program_invocation_short_name
                      << ": no sound device could be opened; it goes on without sound.\n";
    });
}

// ---- loading ----------------------------------------------------------------------------------------------

void Sound::initialize_interface_sound_buffers()
{
    for (SoundEffect effect : {SoundEffect::button_click, SoundEffect::click, SoundEffect::hover_click,
                               SoundEffect::intro, SoundEffect::load, SoundEffect::menu_selection})
        initialize_effect_buffer(effect);
    make_buffer_list();
}

void Sound::initialize_all_sound_buffers()
{
    for (int i = 0; i < sound_effect_count; ++i) {
        auto effect = static_cast<SoundEffect>(i);
        // These three are loaded and released on their own. Passing over them leaves their slots
        // untouched, so a load piece that is playing is not cut off.
        if (effect != SoundEffect::credits && effect != SoundEffect::intro && effect != SoundEffect::load)
            initialize_effect_buffer(effect);
    }
    make_buffer_list();
    all_sound_buffers_made_ = true;
}

void Sound::make_buffer_list() { buffer_list.assign(effect_buffers.begin(), effect_buffers.end()); }

std::string Sound::sound_file_path(std::string_view wave_file) const
{
    // A missing list and a name not found in it end in the same Failure. The entry is appended to
    // execution_path as it stands, with no separator added.
    std::optional<std::string> entry =
        sound_path_list_ ? path_with_file_name(*sound_path_list_, wave_file) : std::nullopt;
    if (!entry) throw Failure("No sound file " + std::string(wave_file) + " in the Sound folder");
    return execution_path + *entry;
}

SoundBufferPtr Sound::load_buffer_from_file(const std::string& path, uint32_t flags, bool two_second_buffer)
{
    WaveFormat format = probe_wave_format(path);
    // For 16-bit stereo at 44100 Hz the average is 176400 bytes a second, so the two-second buffer
    // gets 352800 bytes.
    SoundBufferDescription description{flags, two_second_buffer ? 2 * format.average_bytes_per_second : 0};
    return ds->create_buffer_from_file(path, description, format);
}

void Sound::initialize_effect_buffer(SoundEffect effect)
{
    const SoundEffectInfo& info = sound_effect_info(effect);
    guarded("sound: initialize_" + std::string(info.name) + "_buffer", [&] {
        // The old buffer goes before the new one is loaded, so a failed load leaves an empty slot
        // and not a released buffer. stop_all_sounds reaches the new buffer only after the next
        // make_buffer_list.
        discard(effect_buffers[static_cast<size_t>(effect)]);
        effect_buffers[static_cast<size_t>(effect)] =
            load_buffer_from_file(sound_file_path(info.wave_file), info.buffer_flags, info.two_second_buffer);
    });
}

void Sound::initialize_sound_buffer(const std::string& path)
{
    guarded("sound: initialize_sound_buffer", [&] {
        discard(sound_buffer);
        sound_buffer = load_buffer_from_file(path, plain_effect, false);
    });
}

// ---- playing ----------------------------------------------------------------------------------------------

bool Sound::play_buffer(const SoundBufferPtr& buffer, int pause_after_play)
{
    // An unusable buffer is no failure: the caller gets false at once and no pause is made. Only a
    // refused play reaches check_result.
    if (!buffer || buffer->released() || buffer->status() == SoundStatus::lost) return false;
    check_result(buffer->play(SoundPlay::once), "The sound buffer could not be played");
    if (pause_after_play > 0) wait_milliseconds(pause_after_play);
    return true;
}

bool Sound::play_unguarded(SoundEffect effect)
{
    // A failure passes on to the caller from here; play_effect wraps this call to have it
    // reported.
    return play_buffer(buffer(effect), sound_effect_info(effect).pause_after_play);
}

bool Sound::play_effect(SoundEffect effect)
{
    return guarded("play_sound", [&] { return play_unguarded(effect); });
}

void Sound::play_sound_buffer()
{
    guarded("play_sound", [&] { play_buffer(sound_buffer, 0); });
}

void Sound::play_war_sound() { coin_toss_won() ? play_war2_sound() : play_war1_sound(); }

int Sound::random_sound_choice(int low, int high) const
{
    int millisecond = clock::local_time().millisecond;
    // With (1, 100), millisecond 0 gives 1, 250 gives 25.75 and so 26, and 999 gives 99.901 and so
    // 100. Two calls within one millisecond return the same number.
    double value = static_cast<double>(high - low) * millisecond * 0.001 + low;
    return static_cast<int>(std::round(value));
}

// ---- stopping and fading ----------------------------------------------------------------------------------

bool Sound::is_playing(SoundEffect effect) const
{
    const SoundBufferPtr& b = buffer(effect);
    return b && b->status() == SoundStatus::playing;
}

void Sound::stop_all_sounds()
{
    for (const SoundBufferPtr& b : buffer_list)
        if (b && b->status() == SoundStatus::playing) b->stop();
}

void Sound::stop_intro_sound()
{
    if (is_intro_playing()) buffer(SoundEffect::intro)->stop();
}

void Sound::fade_out_load_sound()
{
    if (!is_load_playing()) return;
    const SoundBufferPtr& load = buffer(SoundEffect::load);
    // Each stage ends when the volume reaches or passes its mark, so no set volume can make it run on.
    auto fade_to = [&](int32_t mark, int32_t step) {
        while (load->volume() > mark) {
            // The step is clamped to the mark: from -4980 a step of 50 would reach -5030, and
            // -5000 is set. From 0 the first stage takes 100 steps; a volume already at or below
            // the mark skips the stage.
            check_result(load->set_volume(std::max(load->volume() - step, mark)), "The load sound could not fade");
            wait_milliseconds(1);
        }
    };
    fade_to(-5000, 50);
    fade_to(SoundVolume::silence, 500);
    // At silence the piece is still running, so it has to be stopped as well.
    load->stop();
}

// ---- releasing --------------------------------------------------------------------------------------------

void Sound::discard(SoundBufferPtr& buffer)
{
    if (!buffer) return;
    if (buffer->status() == SoundStatus::playing) buffer->stop();
    buffer->release();
    // The handle is reset only after this, as it is what the list entries are compared with. It
    // must not itself be an element of buffer_list, since std::replace overwrites matching
    // elements while it still reads it. The list keeps its length, with an empty entry in place of
    // the buffer.
    std::replace(buffer_list.begin(), buffer_list.end(), buffer, SoundBufferPtr());
    buffer.reset();
}

void Sound::release_effect_buffer(SoundEffect effect)
{
    // A reference into the array, so that discard empties the slot itself and not a copy of the
    // handle.
    SoundBufferPtr& b = effect_buffers[static_cast<size_t>(effect)];
    if (!b) return;
    discard(b);
    make_buffer_list();
}

void Sound::release_sound_buffer() { discard(sound_buffer); }

} // namespace qvk
