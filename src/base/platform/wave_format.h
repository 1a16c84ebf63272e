// Wave files: the format block and the sample data of a RIFF WAVE file of PCM samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qvk {

struct WaveFormat {
    uint16_t format_tag = 0; // 1 = PCM
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    uint32_t average_bytes_per_second = 0;
    uint16_t block_align = 0;
    uint16_t bits_per_sample = 0;
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

struct WaveFile {
    WaveFormat format;
    std::vector<uint8_t> data; // the samples of the data chunk
};

// Reads a wave file named by a game path. Empty when the file cannot be read or is no wave file.
std::optional<WaveFile> read_wave_file(std::string_view game_path);

// A wave file's format and the length of its sample data, read from its chunks' headers alone.
struct WaveHeader {
    WaveFormat format;
    size_t data_bytes = 0;
};
std::optional<WaveHeader> read_wave_header(std::string_view game_path);

// The format of a wave file, as the game probes it before making a sound buffer: all zeros when the file
// cannot be opened or read, never a failure.
WaveFormat read_wave_format(std::string_view game_path);

// A PCM wave file's bytes: for tests and for the sample data.
std::vector<uint8_t> make_wave_file(const WaveFormat& format, const std::vector<uint8_t>& data);

} // namespace qvk
