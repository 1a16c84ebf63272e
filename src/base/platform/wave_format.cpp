#include "platform/wave_format.h"

#include <cstring>
#include <string>

#include "platform/file_system.h"

namespace qvk {
namespace {

uint32_t read32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

} // namespace

std::optional<WaveFile> read_wave_file(std::string_view game_path)
{
    std::string bytes;
    try {
        bytes = file_system::read_file(game_path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t size = bytes.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return std::nullopt;
    WaveFile wave;
    bool have_format = false;
    bool have_data = false;
    // Chunks follow one another, each padded to an even size.
    for (size_t at = 12; at + 8 <= size;) {
        uint32_t length = read32(p + at + 4);
        const uint8_t* body = p + at + 8;
        size_t available = std::min<size_t>(length, size - at - 8);
        if (std::memcmp(p + at, "fmt ", 4) == 0 && available >= 16) {
            wave.format.format_tag = read16(body);
            wave.format.channels = read16(body + 2);
            wave.format.samples_per_second = read32(body + 4);
            wave.format.average_bytes_per_second = read32(body + 8);
            wave.format.block_align = read16(body + 12);
            wave.format.bits_per_sample = read16(body + 14);
            have_format = true;
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            wave.data.assign(body, body + available);
            have_data = true;
        }
        at += 8 + size_t(length) + (length & 1);
    }
    if (!have_format || !have_data) return std::nullopt;
    return wave;
}

WaveFormat read_wave_format(std::string_view game_path)
{
    std::optional<WaveFile> wave = read_wave_file(game_path);
    return wave ? wave->format : WaveFormat{};
}

std::vector<uint8_t> make_wave_file(const WaveFormat& format, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, uint32_t(4 + 8 + 16 + 8 + data.size() + (data.size() & 1)));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, format.format_tag);
    put16(out, format.channels);
    put32(out, format.samples_per_second);
    put32(out, format.average_bytes_per_second);
    put16(out, format.block_align);
    put16(out, format.bits_per_sample);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) out.push_back(0);
    return out;
}

} // namespace qvk
