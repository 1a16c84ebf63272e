#include "platform/sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/clock.h"
#include "platform/platform_error.h"

namespace qvk {

namespace {
constexpr int device_rate = 44100;
constexpr int device_channels = 2;
} // namespace

// The voices of all buffers, mixed by the audio thread, or moved on by the game clock on the null device.
class SoundMixer {
public:
    struct Voice {
        std::vector<int16_t> samples; // stereo at the device rate, made at the first play
        size_t frames = 0;
        // The wave as the buffer was made from it, until its samples are made.
        std::vector<uint8_t> wave;
        WaveFormat format;
        size_t position = 0;
        bool playing = false;
        bool looping = false;
        bool lost = false;
        int32_t volume = SoundVolume::full;
        int32_t gain = 65536; // 16.16 fixed point
    };

    explicit SoundMixer(bool null) : null_(null), last_tick_(clock::tick_count()) {}

    std::unique_lock<std::mutex> lock()
    {
        std::unique_lock<std::mutex> guard(mutex_);
        if (null_) keep_time();
        return guard;
    }

    // Call with the lock held.
    Voice* voice(int id)
    {
        auto it = voices_.find(id);
        return it == voices_.end() ? nullptr : &it->second;
    }
    int add(Voice voice)
    {
        int id = next_id_++;
        voices_.emplace(id, std::move(voice));
        return id;
    }
    void remove(int id) { voices_.erase(id); }
    int playing_count() const
    {
        return static_cast<int>(
            std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v.second.playing; }));
    }
    bool is_null() const { return null_; }

    // The device is gone: time goes on by the clock from now.
    void become_null()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        null_ = true;
        last_tick_ = clock::tick_count();
        remainder_ = 0;
    }

    // The audio thread's call: adds every playing voice into the output.
    void mix(int16_t* out, int frames)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        std::vector<int32_t>& sum = mix_buffer_;
        sum.assign(static_cast<size_t>(frames) * device_channels, 0);
        for (auto& [id, v] : voices_) {
            if (!v.playing) continue;
            for (int f = 0; f < frames && v.playing; ++f) {
                for (int c = 0; c < device_channels; ++c)
                    sum[static_cast<size_t>(f) * device_channels + c] +=
                        static_cast<int32_t>((int64_t(v.samples[v.position * device_channels + c]) * v.gain) >> 16);
                step(v, 1);
            }
        }
        for (size_t i = 0; i < sum.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(sum[i], -32768, 32767));
    }

private:
    static void step(Voice& v, size_t frames)
    {
        v.position += frames;
        if (v.position < v.frames) return;
        if (v.looping && v.frames > 0) {
            v.position %= v.frames;
        } else {
            v.playing = false; // played to its end: stopped, at its start again
            v.position = 0;
        }
    }

    void keep_time()
    {
        uint32_t now = clock::tick_count();
        uint64_t elapsed = static_cast<uint32_t>(now - last_tick_);
        last_tick_ = now;
        uint64_t scaled = elapsed * device_rate + remainder_;
        size_t frames = static_cast<size_t>(scaled / 1000);
        remainder_ = scaled % 1000;
        if (frames == 0) return;
        for (auto& [id, v] : voices_)
            if (v.playing) step(v, v.looping ? frames % std::max<size_t>(v.frames, 1) : std::min(frames, v.frames));
    }

    std::mutex mutex_;
    std::map<int, Voice> voices_;
    std::vector<int32_t> mix_buffer_; // kept, so the audio thread does not allocate at every call
    int next_id_ = 1;
    bool null_;
    uint32_t last_tick_;
    uint64_t remainder_ = 0;
};

namespace {

void audio_callback(void* user, Uint8* stream, int length)
{
    static_cast<SoundMixer*>(user)->mix(reinterpret_cast<int16_t*>(stream), length / (2 * device_channels));
}

bool valid(const WaveFormat& f)
{
    return f.format_tag == 1 && (f.channels == 1 || f.channels == 2) &&
           (f.bits_per_sample == 8 || f.bits_per_sample == 16) && f.samples_per_second > 0 &&
           f.block_align == f.channels * f.bits_per_sample / 8;
}

// The samples of a wave as stereo 16-bit at the device rate.
std::vector<int16_t> convert(const WaveFormat& format, std::vector<uint8_t> data)
{
    data.resize(data.size() - data.size() % format.block_align);
    SDL_AudioCVT cvt;
    SDL_AudioFormat source = format.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, source, static_cast<Uint8>(format.channels),
                          static_cast<int>(format.samples_per_second), AUDIO_S16SYS, device_channels, device_rate) < 0)
        throw PlatformError(std::string("The sound format cannot be played: ") + SDL_GetError(),
                            SoundResult::bad_format);
    std::vector<uint8_t> work(data.size() * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), data.data(), data.size());
    cvt.buf = work.data();
    cvt.len = static_cast<int>(data.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        throw PlatformError(std::string("The sound could not be converted: ") + SDL_GetError(),
                            SoundResult::bad_format);
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : data.size();
    std::vector<int16_t> samples(bytes / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    return samples;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

SoundBuffer::SoundBuffer(std::shared_ptr<SoundMixer> mixer, int id, uint32_t flags)
    : mixer_(std::move(mixer)), id_(id), flags_(flags)
{}

SoundBuffer::~SoundBuffer() { release(); }

int32_t SoundBuffer::play(uint32_t flags)
{
    if (!mixer_) return SoundResult::invalid_call;
    auto guard = mixer_->lock();
    SoundMixer::Voice* v = mixer_->voice(id_);
    if (v->lost) return SoundResult::buffer_lost;
    // The null device plays no samples.
    if (!v->wave.empty() && !mixer_->is_null()) {
        v->samples = convert(v->format, std::move(v->wave));
        v->wave = {};
    }
    v->looping = (flags & SoundPlay::looping) != 0;
    v->playing = v->frames > 0;
    return SoundResult::ok;
}

int32_t SoundBuffer::stop()
{
    if (!mixer_) return SoundResult::invalid_call;
    auto guard = mixer_->lock();
    mixer_->voice(id_)->playing = false;
    return SoundResult::ok;
}

uint32_t SoundBuffer::status() const
{
    if (!mixer_) return SoundStatus::stopped;
    auto guard = mixer_->lock();
    const SoundMixer::Voice* v = mixer_->voice(id_);
    if (v->lost) return SoundStatus::lost;
    return v->playing ? SoundStatus::playing : SoundStatus::stopped;
}

int32_t SoundBuffer::set_volume(int32_t hundredths_of_decibel)
{
    if (!mixer_) return SoundResult::invalid_call;
    if (!(flags_ & SoundBufferFlags::control_volume)) return SoundResult::control_unavailable;
    if (hundredths_of_decibel > SoundVolume::full || hundredths_of_decibel < SoundVolume::silence)
        return SoundResult::invalid_parameter;
    auto guard = mixer_->lock();
    SoundMixer::Voice* v = mixer_->voice(id_);
    v->volume = hundredths_of_decibel;
    double amplitude =
        hundredths_of_decibel <= SoundVolume::silence ? 0.0 : std::pow(10.0, hundredths_of_decibel / 2000.0);
    v->gain = static_cast<int32_t>(std::lround(amplitude * 65536.0));
    return SoundResult::ok;
}

int32_t SoundBuffer::volume() const
{
    if (!mixer_) return SoundVolume::full;
    auto guard = mixer_->lock();
    return mixer_->voice(id_)->volume;
}

void SoundBuffer::release()
{
    if (!mixer_) return;
    {
        auto guard = mixer_->lock();
        mixer_->remove(id_);
    }
    mixer_.reset();
}

bool SoundBuffer::released() const { return !mixer_; }

void SoundBuffer::simulate_loss()
{
    if (!mixer_) return;
    auto guard = mixer_->lock();
    SoundMixer::Voice* v = mixer_->voice(id_);
    v->lost = true;
    v->playing = false;
}

// ---------------------------------------------------------------------------------------------------------

namespace {
SDL_AudioDeviceID& open_device_id()
{
    static SDL_AudioDeviceID id = 0;
    return id;
}
} // namespace

SoundDevice::SoundDevice(std::shared_ptr<SoundMixer> mixer) : mixer_(std::move(mixer)) {}

std::unique_ptr<SoundDevice> SoundDevice::open()
{
    if (open_device_id() != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return open_null();
    auto mixer = std::make_shared<SoundMixer>(false);
    SDL_AudioSpec want{};
    want.freq = device_rate;
    want.format = AUDIO_S16SYS;
    want.channels = device_channels;
    want.samples = 1024;
    want.callback = audio_callback;
    want.userdata = mixer.get();
    SDL_AudioSpec have{};
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) return open_null();
    open_device_id() = id;
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<SoundDevice>(new SoundDevice(mixer));
}

std::unique_ptr<SoundDevice> SoundDevice::open_null()
{
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::make_shared<SoundMixer>(true)));
}

SoundDevice::~SoundDevice()
{
    if (!mixer_->is_null()) {
        SDL_CloseAudioDevice(open_device_id());
        open_device_id() = 0;
        mixer_->become_null(); // buffers still held keep their state and time
    }
}

bool SoundDevice::is_null() const { return mixer_->is_null(); }

SoundBufferPtr SoundDevice::create_buffer(const WaveFormat& format, std::vector<uint8_t> data,
                                          const SoundBufferDescription& description)
{
    if (!valid(format))
        throw PlatformError("The sound buffer's format is not one of 8 or 16-bit PCM", SoundResult::bad_format);
    if (description.buffer_bytes > 0) data.resize(description.buffer_bytes, format.bits_per_sample == 8 ? 128 : 0);
    if (data.size() < format.block_align)
        throw PlatformError("The sound buffer is empty", SoundResult::invalid_parameter);
    SoundMixer::Voice voice;
    // Converted here to know its length and to refuse what cannot be played, and again at its first play,
    // to the same samples: until then the buffer holds its wave, a quarter of their size or less.
    voice.frames = convert(format, data).size() / device_channels;
    voice.wave = std::move(data);
    voice.format = format;
    auto guard = mixer_->lock();
    int id = mixer_->add(std::move(voice));
    return std::make_shared<SoundBuffer>(mixer_, id, description.flags);
}

SoundBufferPtr SoundDevice::create_buffer_from_file(std::string_view game_path,
                                                    const SoundBufferDescription& description, const WaveFormat& format)
{
    std::optional<WaveFile> wave = read_wave_file(game_path);
    if (!wave)
        throw PlatformError("Could not read the wave file " + std::string(game_path), SoundResult::invalid_parameter);
    if (!(wave->format == format))
        throw PlatformError("The wave file " + std::string(game_path) + " does not have the given format",
                            SoundResult::bad_format);
    return create_buffer(format, std::move(wave->data), description);
}

int SoundDevice::playing_count() const
{
    auto guard = mixer_->lock();
    return mixer_->playing_count();
}

} // namespace qvk
