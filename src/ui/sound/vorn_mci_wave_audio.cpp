/*
 * Answers questions about a wave file's format from a copy read once at opening. Opening stores
 * the format, status queries pick single fields from it, and closing clears it; probe_wave_format
 * runs that whole sequence on a temporary device.
 */
#include "sound/vorn_mci_wave_audio.h"

namespace qvk {

void VornMciWaveAudio::mci_open_wave_file(std::string_view path)
{
    WaveFormat format = read_wave_format(path);
    // A tag of 0 is taken as the sign that no format could be read.
    if (format.format_tag == 0) {
        error = error_no_device;
        return;
    }
    // Shared by all devices and started at 1, so 0 can mean none open.
    static int32_t next_device = 1;
    format_ = format;
    item = next_device++;
    opened = true;
    error = 0;
}

void VornMciWaveAudio::mci_close()
{
    if (!opened) {
        error = error_no_device;
        return;
    }
    opened = false;
    item = 0;
    format_ = WaveFormat{};
    error = 0;
}

int32_t VornMciWaveAudio::mci_wave_status(int32_t status_item)
{
    error = opened ? 0 : error_no_device;
    // A closed device turns any item into 0, which matches no case and so returns 0.
    switch (opened ? status_item : 0) {
    case status_channels: return format_.channels;
    case status_samples_per_second: return static_cast<int32_t>(format_.samples_per_second);
    case status_average_bytes_per_second: return static_cast<int32_t>(format_.average_bytes_per_second);
    case status_block_align: return format_.block_align;
    case status_bits_per_sample: return format_.bits_per_sample;
    default: return 0;
    }
}

WaveFormat probe_wave_format(std::string_view path)
{
    VornMciWaveAudio device;
    device.mci_open_wave_file(path);
    WaveFormat format;
    format.format_tag = 1;
    format.channels = static_cast<uint16_t>(device.mci_wave_channels());
    format.samples_per_second = static_cast<uint32_t>(device.mci_wave_samples_per_second());
    format.bits_per_sample = static_cast<uint16_t>(device.mci_wave_bits_per_sample());
    format.block_align = static_cast<uint16_t>(device.mci_wave_block_align());
    format.average_bytes_per_second = static_cast<uint32_t>(device.mci_wave_average_bytes_per_second());
    // The destructor closes again, which then changes only error.
    device.mci_close();
    return format;
}

} // namespace qvk
