#include "platform/sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/platform_error.h"

namespace qvk {

namespace {
constexpr int device_rate = 44100;
constexpr int device_channels = 2;
// The samples made for the device that are held at most, beyond those of the sounds that play: a sound
// played again after its samples were let go has them made anew.
constexpr size_t held_samples_cap = size_t(4) << 20;

std::vector<int16_t> convert(const WaveFormat& format, const std::vector<uint8_t>& data);
uint8_t silence(const WaveFormat& format) { return format.bits_per_sample == 8 ? 128 : 0; }
} // namespace

// The voices of all buffers, mixed by the audio thread, or moved on by the game clock on the null device.
class SoundMixer {
public:
    struct Voice {
        // The wave as the buffer was made from it, held, or read again from its file (named by its game
        // path) when it plays; `bytes` long, cut or filled with silence. Its samples for the device (stereo
        // at the device rate, `frames` long) are made from it when it plays and may be let go again while
        // it is stopped.
        std::vector<uint8_t> wave;
        std::string file;
        size_t bytes = 0;
        WaveFormat format;
        std::vector<int16_t> samples;
        size_t frames = 0;
        uint64_t last_play = 0; // the mixer's count of plays when it last started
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
    void remove(int id)
    {
        if (Voice* v = voice(id)) held_sample_bytes_ -= v->samples.size() * sizeof(int16_t);
        voices_.erase(id);
    }
    size_t held_sample_bytes() const { return held_sample_bytes_; }

    // A voice about to play: its samples for the device, made now if they are not held, and then the
    // samples of the voices played longest ago let go while more than the cap is held. The null device
    // plays no samples and makes none.
    void start(Voice& v)
    {
        v.last_play = ++plays_;
        if (null_ || !v.samples.empty()) return;
        v.samples = convert(v.format, wave_of(v));
        v.samples.resize(v.frames * device_channels); // the length it was given, whatever the converter made
        held_sample_bytes_ += v.samples.size() * sizeof(int16_t);
        while (held_sample_bytes_ > held_samples_cap) {
            Voice* oldest = nullptr;
            for (auto& [id, other] : voices_)
                if (!other.playing && &other != &v && !other.samples.empty() &&
                    (!oldest || other.last_play < oldest->last_play))
                    oldest = &other;
            if (!oldest) break;
            held_sample_bytes_ -= oldest->samples.size() * sizeof(int16_t);
            oldest->samples = {};
        }
    }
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

    // A file gone since the buffer was made plays silence.
    static std::vector<uint8_t> wave_of(const Voice& v)
    {
        std::vector<uint8_t> wave = v.wave;
        if (!v.file.empty()) {
            std::optional<WaveFile> read = read_wave_file(v.file);
            wave = read ? std::move(read->data) : std::vector<uint8_t>();
        }
        wave.resize(v.bytes, silence(v.format));
        return wave;
    }

    std::mutex mutex_;
    std::map<int, Voice> voices_;
    size_t held_sample_bytes_ = 0;
    uint64_t plays_ = 0;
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

// The converter of a wave's format to the device's; throws for one that cannot be played.
SDL_AudioCVT converter(const WaveFormat& format)
{
    SDL_AudioCVT cvt;
    SDL_AudioFormat source = format.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, source, static_cast<Uint8>(format.channels),
                          static_cast<int>(format.samples_per_second), AUDIO_S16SYS, device_channels, device_rate) < 0)
        throw PlatformError(std::string("The sound format cannot be played: ") + SDL_GetError(),
                            SoundResult::bad_format);
    return cvt;
}

// The length in device frames of a wave's samples: its own frames at the device rate, as the converter
// resamples them (whole frames, the part of one dropped).
size_t device_frames(const WaveFormat& format, size_t bytes)
{
    const size_t frames = bytes / format.block_align;
    if (format.samples_per_second == device_rate) return frames;
    return static_cast<size_t>(static_cast<double>(frames) * (double(device_rate) / format.samples_per_second));
}

// The samples of a wave as stereo 16-bit at the device rate.
std::vector<int16_t> convert(const WaveFormat& format, const std::vector<uint8_t>& wave)
{
    const size_t bytes = wave.size() - wave.size() % format.block_align;
    SDL_AudioCVT cvt = converter(format);
    std::vector<uint8_t> work(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), wave.data(), bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        throw PlatformError(std::string("The sound could not be converted: ") + SDL_GetError(),
                            SoundResult::bad_format);
    std::vector<int16_t> samples((cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes) / 2);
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
    if (!v->playing) mixer_->start(*v);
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

bool SoundBuffer::holds_samples() const
{
    if (!mixer_) return false;
    auto guard = mixer_->lock();
    return !mixer_->voice(id_)->samples.empty();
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

namespace {
// A buffer of the voice's wave, `data_bytes` long before the description cuts or fills it.
SoundBufferPtr add_buffer(const std::shared_ptr<SoundMixer>& mixer, const WaveFormat& format, SoundMixer::Voice voice,
                          size_t data_bytes, const SoundBufferDescription& description)
{
    if (!valid(format))
        throw PlatformError("The sound buffer's format is not one of 8 or 16-bit PCM", SoundResult::bad_format);
    voice.bytes = description.buffer_bytes > 0 ? description.buffer_bytes : data_bytes;
    if (voice.bytes < format.block_align)
        throw PlatformError("The sound buffer is empty", SoundResult::invalid_parameter);
    converter(format); // refuses what cannot be played
    voice.wave.resize(voice.file.empty() ? voice.bytes : 0, silence(format));
    voice.format = format;
    // Its samples are made when it plays: until then the buffer holds its wave, a quarter of their size or
    // less, or only its file's name.
    voice.frames = device_frames(format, voice.bytes);
    auto guard = mixer->lock();
    int id = mixer->add(std::move(voice));
    return std::make_shared<SoundBuffer>(mixer, id, description.flags);
}
} // namespace

SoundBufferPtr SoundDevice::create_buffer(const WaveFormat& format, std::vector<uint8_t> data,
                                          const SoundBufferDescription& description)
{
    SoundMixer::Voice voice;
    const size_t bytes = data.size();
    voice.wave = std::move(data);
    return add_buffer(mixer_, format, std::move(voice), bytes, description);
}

SoundBufferPtr SoundDevice::create_buffer_from_file(std::string_view game_path,
                                                    const SoundBufferDescription& description, const WaveFormat& format)
{
    std::optional<WaveHeader> header = read_wave_header(game_path);
    if (!header)
        throw PlatformError("Could not read the wave file " + std::string(game_path), SoundResult::invalid_parameter);
    if (!(header->format == format))
        throw PlatformError("The wave file " + std::string(game_path) + " does not have the given format",
                            SoundResult::bad_format);
    SoundMixer::Voice voice;
    voice.file = std::string(game_path);
    return add_buffer(mixer_, format, std::move(voice), header->data_bytes, description);
}

int SoundDevice::playing_count() const
{
    auto guard = mixer_->lock();
    return mixer_->playing_count();
}

size_t SoundDevice::held_sample_bytes() const
{
    auto guard = mixer_->lock();
    return mixer_->held_sample_bytes();
}

} // namespace qvk
