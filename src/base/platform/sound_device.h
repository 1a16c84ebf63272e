// The sound device: static buffers made from wave data, played once or looping, any number mixed at once.
//
// Over SDL audio when the machine has a sound device; otherwise (or when asked) a null device that plays
// nothing but keeps time on the game clock, so buffers start, run and end as they would and the game goes on.
// Calls answer the result codes the game's sound code compares and logs (0 = success).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/wave_format.h"

namespace qvk {

struct SoundResult {
    static constexpr int32_t ok = 0;
    static constexpr int32_t control_unavailable = static_cast<int32_t>(0x8878001E);
    static constexpr int32_t invalid_parameter = static_cast<int32_t>(0x80070057);
    static constexpr int32_t invalid_call = static_cast<int32_t>(0x88780032);
    static constexpr int32_t bad_format = static_cast<int32_t>(0x88780064);
    static constexpr int32_t buffer_lost = static_cast<int32_t>(0x88780096);
};

// Buffer capabilities, play flags and status values as the game passes and compares them.
struct SoundBufferFlags {
    static constexpr uint32_t static_buffer = 0x0002;
    static constexpr uint32_t control_volume = 0x0080;
    static constexpr uint32_t global_focus = 0x8000;
};
struct SoundPlay {
    static constexpr uint32_t once = 0;
    static constexpr uint32_t looping = 1;
};
struct SoundStatus {
    static constexpr uint32_t stopped = 0;
    static constexpr uint32_t playing = 1;
    static constexpr uint32_t lost = 2;
};
struct SoundVolume {
    static constexpr int32_t full = 0; // hundredths of a decibel
    static constexpr int32_t silence = -10000;
};

struct SoundBufferDescription {
    uint32_t flags = SoundBufferFlags::static_buffer;
    uint32_t buffer_bytes = 0; // 0: the size of the wave data; else the data cut or filled with silence
};

class SoundMixer;

class SoundBuffer {
public:
    SoundBuffer(std::shared_ptr<SoundMixer> mixer, int id, uint32_t flags);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // From the current position; a buffer that plays already goes on where it is (its looping as asked).
    int32_t play(uint32_t flags = SoundPlay::once);
    // Stops and keeps the position, so the next play goes on from there. A buffer that played to its end
    // stands at its start again.
    int32_t stop();
    uint32_t status() const;                           // stopped, playing, or lost
    int32_t set_volume(int32_t hundredths_of_decibel); // needs control_volume; -10000 to 0
    int32_t volume() const;                            // exactly what was set
    // Lets the buffer go, also while it plays; a second release does nothing.
    void release();
    bool released() const;

    void simulate_loss();       // test hook: the buffer memory counts as lost from now on
    bool holds_samples() const; // whether its samples for the device are made and held

private:
    std::shared_ptr<SoundMixer> mixer_;
    int id_;
    uint32_t flags_;
};

using SoundBufferPtr = std::shared_ptr<SoundBuffer>;

class SoundDevice {
public:
    // The default audio device, or the null device when none can be opened (or one is open already).
    static std::unique_ptr<SoundDevice> open();
    static std::unique_ptr<SoundDevice> open_null();
    ~SoundDevice();

    bool is_null() const;

    // A buffer holding the wave data. Throws PlatformError with bad_format for data that is no PCM of 8 or
    // 16 bits, or invalid_parameter for an empty buffer.
    SoundBufferPtr create_buffer(const WaveFormat& format, std::vector<uint8_t> data,
                                 const SoundBufferDescription& description);
    // The same from a wave file named by a game path; its format must match the given one.
    SoundBufferPtr create_buffer_from_file(std::string_view game_path, const SoundBufferDescription& description,
                                           const WaveFormat& format);

    int playing_count() const;
    // The bytes of the samples made for the device that the buffers hold: those of the sounds that play,
    // and of others played before while no more than 4 MB are held in all.
    size_t held_sample_bytes() const;

private:
    explicit SoundDevice(std::shared_ptr<SoundMixer> mixer);
    std::shared_ptr<SoundMixer> mixer_;
};

} // namespace qvk
