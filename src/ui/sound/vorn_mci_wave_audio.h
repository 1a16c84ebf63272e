// The wave-audio device through which the sound loader learns a wave file's format before it makes the
// file's sound buffer: open the file, ask five status items, close.
//
// It never fails: a file that cannot be opened leaves the device closed, every status item then reads 0,
// and the last command's result stays in `error` for whoever wants it (the loader does not).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/wave_format.h"

namespace qvk {

class VornMciWaveAudio {
public:
    // The status items of a wave-audio device.
    static constexpr int32_t status_channels = 0x4002;
    static constexpr int32_t status_samples_per_second = 0x4003;
    static constexpr int32_t status_average_bytes_per_second = 0x4004;
    static constexpr int32_t status_block_align = 0x4005;
    static constexpr int32_t status_bits_per_sample = 0x4006;
    // The device's answer when no file is open or the file is no wave file.
    static constexpr int32_t error_no_device = 0x101;

    VornMciWaveAudio() = default;
    ~VornMciWaveAudio() { mci_close(); }
    VornMciWaveAudio(const VornMciWaveAudio&) = delete;
    VornMciWaveAudio& operator=(const VornMciWaveAudio&) = delete;

    void mci_open_wave_file(std::string_view path);
    void mci_close();
    int32_t mci_wave_status(int32_t item);

    int32_t mci_wave_channels() { return mci_wave_status(status_channels); }
    int32_t mci_wave_samples_per_second() { return mci_wave_status(status_samples_per_second); }
    int32_t mci_wave_average_bytes_per_second() { return mci_wave_status(status_average_bytes_per_second); }
    int32_t mci_wave_block_align() { return mci_wave_status(status_block_align); }
    int32_t mci_wave_bits_per_sample() { return mci_wave_status(status_bits_per_sample); }

    bool opened = false;
    int32_t error = 0; // result of the last command, 0 for success
    int32_t item = 0;  // the open device's identifier; 0 while none is open

private:
    WaveFormat format_; // of the open file
};

// The wave format of a file as the sound loader fills it from the device: PCM, then the five status items
// (the five read 0 when the file cannot be opened; making its buffer then fails).
WaveFormat probe_wave_format(std::string_view path);

} // namespace qvk
