/*
 * Reads RIFF WAVE files by stepping from chunk header to chunk header, and builds such files in
 * memory. read_wave does the reading for the three public readers: read_wave_file asks for the
 * samples, read_wave_header only for their length, and read_wave_format turns a failure into an
 * all-zero format. Numbers are put together byte by byte in little-endian order, so the result
 * does not depend on the machine's own byte order.
 */
#include "platform/wave_format.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/file_system.h"

namespace qvk {
namespace {

// The lowest byte comes first: 44 AC 00 00 in hex reads as 0xAC44, which is 44100.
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

namespace {

// The chunks of a wave file, each padded to an even size, walked by their headers: the format's body is
// read, the sample data only when asked; its length is given either way.
std::optional<WaveFile> read_wave(std::string_view game_path, bool with_data, size_t& data_bytes)
{
    std::ifstream in(file_system::native_path(game_path), std::ios::binary);
    in.seekg(0, std::ios::end);
    // A file that did not open counts as size 0 and is turned away by the length check below.
    const std::streamoff file_size = in ? std::streamoff(in.tellg()) : 0;
    in.seekg(0);
    uint8_t riff[12];
    if (file_size < 12 || !in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    const auto size = size_t(file_size);
    WaveFile wave;
    bool have_format = false;
    bool have_data = false;
    // At least a whole chunk header must remain, so a shorter scrap at the end is ignored and size
    // - at - 8 cannot wrap around.
    for (size_t at = 12; at + 8 <= size;) {
        uint8_t header[8];
        in.seekg(std::streamoff(at));
        if (!in.read(reinterpret_cast<char*>(header), 8)) return std::nullopt;
        const uint32_t length = read32(header + 4);
        // A chunk may claim more bytes than the file holds; the length is cut to what is there, so
        // a truncated file still yields its remaining samples.
        const size_t available = std::min<size_t>(length, size - at - 8);
        if (std::memcmp(header, "fmt ", 4) == 0 && available >= 16) {
            uint8_t body[16];
            if (!in.read(reinterpret_cast<char*>(body), 16)) return std::nullopt;
            wave.format.format_tag = read16(body);
            wave.format.channels = read16(body + 2);
            wave.format.samples_per_second = read32(body + 4);
            wave.format.average_bytes_per_second = read32(body + 8);
            wave.format.block_align = read16(body + 12);
            wave.format.bits_per_sample = read16(body + 14);
            have_format = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            data_bytes = available;
            if (with_data) {
                wave.data.resize(available);
                if (!in.read(reinterpret_cast<char*>(wave.data.data()), std::streamsize(available)))
                    return std::nullopt;
            }
            have_data = true;
        }
        // The step uses the claimed length plus a pad byte when that is odd: a 5-byte chunk at 12
        // is followed by one at 12 + 8 + 5 + 1 = 26. The seek at the top of the loop makes it
        // irrelevant how much of the body was read.
        at += 8 + size_t(length) + (length & 1);
    }
    if (!have_format || !have_data) return std::nullopt;
    return wave;
}

} // namespace

std::optional<WaveFile> read_wave_file(std::string_view game_path)
{
    size_t data_bytes = 0;
    return read_wave(game_path, true, data_bytes);
}

std::optional<WaveHeader> read_wave_header(std::string_view game_path)
{
    size_t data_bytes = 0;
    const std::optional<WaveFile> wave = read_wave(game_path, false, data_bytes);
    if (!wave) return std::nullopt;
    return WaveHeader{wave->format, data_bytes};
}

WaveFormat read_wave_format(std::string_view game_path)
{
    const std::optional<WaveHeader> header = read_wave_header(game_path);
    return header ? header->format : WaveFormat{};
}

std::vector<uint8_t> make_wave_file(const WaveFormat& format, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header but counts the pad byte: 5 bytes of data give
    // 36 + 6 = 42, in a file of 50 bytes.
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
    // The chunk's length is that of the samples alone; the pad byte appended below is not part of
    // it.
    put32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() & 1) out.push_back(0);
    return out;
}

} // namespace qvk
