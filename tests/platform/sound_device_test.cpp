/*
 * Checks sound buffers on two kinds of device and the reading of wave files. On the null device,
 * playback follows the test clock, so a sound's end can be tested to the millisecond by advancing
 * that clock. The SDL tests run in real time with an audio thread, so they poll with a deadline or
 * check state right after a call. Both kinds take their input from the same two helpers, one
 * building a format and the other sound data of a given length in it.
 */
#include "platform/sound_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/platform_error.h"
#include "platform/wave_format.h"

namespace qvk {
namespace sound_device_test {

WaveFormat pcm(uint16_t channels, uint32_t rate, uint16_t bits)
{
    // Bytes in one frame, all channels together: 2 channels of 16 bits give 4, and at 44100 Hz
    // that makes 176400 bytes a second. Tag 1 in the format is PCM.
    uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return WaveFormat{1, channels, rate, rate * align, align, bits};
}

// A tone of the given length in the device's own format (16-bit stereo at 44100 Hz): no resampling, so
// its length in frames is exact.
std::vector<uint8_t> tone(const WaveFormat& format, int milliseconds)
{
    // Multiplied before dividing, so fractions of a second survive: 176400 * 300 / 1000 = 52920
    // bytes for 300 ms. The result is not rounded to whole frames.
    size_t bytes = static_cast<size_t>(format.average_bytes_per_second) * milliseconds / 1000;
    std::vector<uint8_t> data(bytes);
    for (size_t i = 0; i < bytes; ++i) data[i] = static_cast<uint8_t>((i / 64) % 2 ? 0x40 : 0xC0);
    return data;
}

// Fixture for tests that move time by hand. Nothing plays on by itself: a buffer's status changes
// only when a test calls it or advances the clock.
class NullSound : public ::testing::Test {
protected:
    // Declared before the device, so the test clock is in force when the device opens and is still
    // there when the device is destroyed.
    clock::ScopedTestClock test_clock{1000};
    std::unique_ptr<SoundDevice> device = SoundDevice::open_null();
    WaveFormat format = pcm(2, 44100, 16);
    SoundBufferPtr make(int milliseconds, uint32_t flags = SoundBufferFlags::static_buffer)
    {
        // With 0 as the description's size the buffer is as long as its data;
        // BufferBytesCutOrFillTheData covers the other case.
        return device->create_buffer(format, tone(format, milliseconds), SoundBufferDescription{flags, 0});
    }
};

TEST_F(NullSound, StatusFollowsPlaybackAndStopKeepsThePosition)
{
    ASSERT_TRUE(device->is_null());
    SoundBufferPtr b = make(300);
    EXPECT_EQ(b->status(), SoundStatus::stopped);
    EXPECT_EQ(b->play(), SoundResult::ok);
    EXPECT_EQ(b->status(), SoundStatus::playing);
    clock::advance(100);
    EXPECT_EQ(b->stop(), SoundResult::ok);
    EXPECT_EQ(b->status(), SoundStatus::stopped);
    clock::advance(5000); // time passes while stopped
    b->play();
    clock::advance(199);
    EXPECT_EQ(b->status(), SoundStatus::playing);
    clock::advance(1); // 100 + 200: the end
    EXPECT_EQ(b->status(), SoundStatus::stopped);
    // Played to its end, it starts from the beginning again.
    b->play();
    clock::advance(299);
    EXPECT_EQ(b->status(), SoundStatus::playing);
    clock::advance(1);
    EXPECT_EQ(b->status(), SoundStatus::stopped);
}

TEST_F(NullSound, PlayingAPlayingBufferDoesNotRestartIt)
{
    SoundBufferPtr b = make(300);
    b->play();
    clock::advance(200);
    // Leaves the position at 200 ms, so the next 100 ms reach the end. Had it restarted, 200 ms
    // would still be left and the status would be playing.
    b->play();
    clock::advance(100);
    EXPECT_EQ(b->status(), SoundStatus::stopped);
}

TEST_F(NullSound, ALoopingBufferPlaysUntilStopped)
{
    SoundBufferPtr b = make(100);
    b->play(SoundPlay::looping);
    // Ten and a half rounds of the 100 ms sound, so the check falls in the middle of a round and
    // not on its edge.
    clock::advance(1050);
    EXPECT_EQ(b->status(), SoundStatus::playing);
    b->stop();
    EXPECT_EQ(b->status(), SoundStatus::stopped);
}

TEST_F(NullSound, VolumeReadsBackExactlyAsSetWithTheFadeOutSteps)
{
    SoundBufferPtr plain = make(100);
    // Volume can be set only on a buffer created with control_volume, which make() leaves out by
    // default.
    EXPECT_EQ(plain->set_volume(-100), SoundResult::control_unavailable);
    SoundBufferPtr b = make(100, SoundBufferFlags::static_buffer | SoundBufferFlags::control_volume);
    EXPECT_EQ(b->volume(), SoundVolume::full);
    int steps = 0;
    // The loops end only if each value reads back exactly as set; a rounded one could step past
    // the target until set_volume refuses it and the ASSERT stops the test. Going from 0 to -5000
    // by 50 takes 100 steps, and from there to -10000 by 500 takes 10, hence 110.
    while (b->volume() != -5000) {
        ASSERT_EQ(b->set_volume(b->volume() - 50), SoundResult::ok);
        ++steps;
    }
    while (b->volume() != SoundVolume::silence) {
        ASSERT_EQ(b->set_volume(b->volume() - 500), SoundResult::ok);
        ++steps;
    }
    EXPECT_EQ(steps, 110);
    EXPECT_EQ(b->set_volume(-10001), SoundResult::invalid_parameter);
    EXPECT_EQ(b->set_volume(1), SoundResult::invalid_parameter);
    // The two refused values have left the volume as it was.
    EXPECT_EQ(b->volume(), SoundVolume::silence);
}

TEST_F(NullSound, ReleaseIsSafeWhilePlayingAndWhenRepeated)
{
    SoundBufferPtr b = make(300);
    SoundBufferPtr other = make(300);
    b->play();
    other->play();
    EXPECT_EQ(device->playing_count(), 2);
    b->release();
    // A second release does nothing more. The object itself lives on through its pointer and still
    // answers calls: status is stopped and play is refused, while the other buffer plays on
    // undisturbed.
    b->release();
    EXPECT_TRUE(b->released());
    EXPECT_EQ(b->status(), SoundStatus::stopped);
    EXPECT_EQ(b->play(), SoundResult::invalid_call);
    EXPECT_EQ(device->playing_count(), 1);
    EXPECT_EQ(other->status(), SoundStatus::playing);
}

TEST_F(NullSound, AnyNumberPlayAtOnce)
{
    std::vector<SoundBufferPtr> buffers;
    for (int i = 0; i < 40; ++i) {
        // Lengths run from 100 to 139 ms. After 120 ms the sound of exactly 120 ms has ended as
        // well, which leaves 121 to 139, or 19.
        buffers.push_back(make(100 + i));
        buffers.back()->play();
    }
    EXPECT_EQ(device->playing_count(), 40);
    clock::advance(120);
    EXPECT_EQ(device->playing_count(), 19); // those of 121 ms and more
}

TEST_F(NullSound, ALostBufferReportsItAndDoesNotPlay)
{
    SoundBufferPtr b = make(100);
    b->play();
    // Loss overrides playing: the status becomes lost, not stopped, and play reports the loss with
    // a code of its own.
    b->simulate_loss();
    EXPECT_EQ(b->status(), SoundStatus::lost);
    EXPECT_EQ(b->play(), SoundResult::buffer_lost);
}

TEST_F(NullSound, BufferBytesCutOrFillTheData)
{
    // Two seconds of buffer for half a second of sound: the rest is silence, but it plays two seconds.
    SoundBufferDescription two_seconds{SoundBufferFlags::static_buffer, 2 * format.average_bytes_per_second};
    // The buffer holds 352800 bytes and the tone fills 88200 of them. Further down, 529200 bytes
    // are cut to the same size, so that sound ends after two seconds and not three.
    SoundBufferPtr b = device->create_buffer(format, tone(format, 500), two_seconds);
    b->play();
    clock::advance(1999);
    EXPECT_EQ(b->status(), SoundStatus::playing);
    clock::advance(1);
    EXPECT_EQ(b->status(), SoundStatus::stopped);
    SoundBufferPtr cut = device->create_buffer(format, tone(format, 3000), two_seconds);
    cut->play();
    clock::advance(2000);
    EXPECT_EQ(cut->status(), SoundStatus::stopped);
}

TEST_F(NullSound, OtherRatesAndDepthsPlayForTheirLength)
{
    WaveFormat mono8 = pcm(1, 22050, 8);
    SoundBufferPtr b = device->create_buffer(mono8, tone(mono8, 400), SoundBufferDescription{});
    b->play();
    // The 400 ms end is checked with 10 ms to spare on each side, because converting to another
    // rate may change the length by a few frames.
    clock::advance(390);
    EXPECT_EQ(b->status(), SoundStatus::playing);
    clock::advance(20);
    EXPECT_EQ(b->status(), SoundStatus::stopped);
}

TEST_F(NullSound, FormatsThatAreNotPcmOrEmptyDataAreRefused)
{
    struct Case {
        WaveFormat format;
        size_t bytes;
        int32_t code;
    };
    // The first three cases have a bad format with data present: all zero, tag 3 for floating
    // point, and a block size of 3 where 2 channels of 16 bits need 4. The last has a good format
    // and no data, and so gets a different code.
    WaveFormat zero{};
    WaveFormat float32 = pcm(2, 44100, 16);
    float32.format_tag = 3;
    WaveFormat bad_align = pcm(2, 44100, 16);
    bad_align.block_align = 3;
    for (const Case& c :
         {Case{zero, 100, SoundResult::bad_format}, Case{float32, 100, SoundResult::bad_format},
          Case{bad_align, 100, SoundResult::bad_format}, Case{format, 0, SoundResult::invalid_parameter}}) {
        try {
            device->create_buffer(c.format, std::vector<uint8_t>(c.bytes), SoundBufferDescription{});
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no failure for code " << c.code;
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.result_code(), c.code);
        }
    }
}

TEST(WaveFormat, TheFormatIsReadFromTheFileAndZeroWhenUnreadable)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "qvk_wave_test";
    std::filesystem::create_directories(folder);
    WaveFormat format = pcm(1, 11025, 16);
    std::vector<uint8_t> data = tone(format, 100);
    std::vector<uint8_t> bytes = make_wave_file(format, data);
    std::string good = (folder / "click.wav").string();
    file_system::write_file(good, std::string(bytes.begin(), bytes.end()));
    std::string junk = (folder / "junk.wav").string();
    // Begins like a wave file but lacks the WAVE mark at byte 8, so looking at the first four
    // bytes is not enough to refuse it.
    file_system::write_file(junk, "RIFF....not a wave");

    // The same wave with a chunk of odd length (padded) before its format.
    std::vector<uint8_t> listed(bytes.begin(), bytes.begin() + 12);
    // Goes in after the 12 bytes of RIFF, size and WAVE. The chunk's size says 3 and leaves out
    // the padding zero, so a reader that skips 3 bytes and not 4 would look for the next chunk one
    // byte too early.
    listed.insert(listed.end(), {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0});
    listed.insert(listed.end(), bytes.begin() + 12, bytes.end());
    std::string with_list = (folder / "listed.wav").string();
    file_system::write_file(with_list, std::string(listed.begin(), listed.end()));

    for (const std::string& file : {good, with_list}) {
        EXPECT_EQ(read_wave_format(file), format) << file;
        EXPECT_EQ(read_wave_file(file)->data, data) << file;
        // The tone is 22050 * 100 / 1000 = 2205 bytes, an odd number, which has to be reported
        // without any padding.
        EXPECT_EQ(read_wave_header(file)->data_bytes, data.size()) << file;
    }
    EXPECT_EQ(read_wave_format(junk), WaveFormat{});
    EXPECT_FALSE(read_wave_header(junk));
    EXPECT_EQ(read_wave_format((folder / "missing.wav").string()), WaveFormat{});

    clock::ScopedTestClock test_clock(0);
    auto device = SoundDevice::open_null();
    SoundBufferPtr b = device->create_buffer_from_file(with_list, SoundBufferDescription{}, format);
    b->play();
    // The tone's whole length, as its data chunk gives it.
    clock::advance(99);
    EXPECT_EQ(b->status(), SoundStatus::playing);
    clock::advance(1);
    EXPECT_EQ(b->status(), SoundStatus::stopped);
    // The zero format is what read_wave_format returns for an unreadable file; passing it on is
    // refused even though this file is good.
    EXPECT_THROW(device->create_buffer_from_file(good, SoundBufferDescription{}, WaveFormat{}), PlatformError);
    EXPECT_THROW(device->create_buffer_from_file(junk, SoundBufferDescription{}, format), PlatformError);
    std::filesystem::remove_all(folder);
}

TEST(SdlSound, TheDeviceMixesInRealTimeAndStatusFollowsIt)
{
    auto device = SoundDevice::open();
    ASSERT_FALSE(device->is_null()) << "no audio device, not even the dummy driver";
    WaveFormat format = pcm(2, 44100, 16);
    SoundBufferPtr a = device->create_buffer(format, tone(format, 60), SoundBufferDescription{});
    SoundBufferPtr b = device->create_buffer(format, tone(format, 60), SoundBufferDescription{});
    // One of another rate and size, whose samples for the device are made as it first plays.
    const WaveFormat small = pcm(1, 11025, 8);
    SoundBufferPtr c = device->create_buffer(small, tone(small, 60), SoundBufferDescription{});
    a->play();
    b->play();
    c->play();
    // Holds only if the calls since play took less than the 60 ms that the sounds last.
    EXPECT_EQ(a->status(), SoundStatus::playing);
    EXPECT_EQ(c->status(), SoundStatus::playing);
    // The sounds need some 60 ms; the deadline turns a device that never moves on into a failed
    // check and not an endless loop.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while ((a->status() == SoundStatus::playing || b->status() == SoundStatus::playing ||
            c->status() == SoundStatus::playing) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(a->status(), SoundStatus::stopped);
    EXPECT_EQ(b->status(), SoundStatus::stopped);
    EXPECT_EQ(c->status(), SoundStatus::stopped);
    c->play(); // again, from the samples made
    EXPECT_EQ(c->status(), SoundStatus::playing);
    c->stop();
    a->play();
    a->release(); // while the audio thread mixes it
    // Nothing is left to compare: the test passes if releasing a buffer in the middle of mixing
    // does not bring the process down.
    SUCCEED();
}

TEST(SdlSound, SamplesAreMadeAsASoundPlaysAndTheOldestLetGoOverFourMegabytes)
{
    auto device = SoundDevice::open();
    ASSERT_FALSE(device->is_null()) << "no audio device, not even the dummy driver";
    // The sample data's own format: each second makes 44100 stereo frames of 16 bits for the device.
    const WaveFormat format = pcm(1, 22050, 16);
    // One second is 176400 bytes and the cap 4194304, so 23 whole seconds fit.
    constexpr size_t second_of_samples = 44100 * 4, cap = size_t(4) << 20;
    SoundBufferPtr playing = device->create_buffer(format, tone(format, 3000), SoundBufferDescription{});
    std::vector<SoundBufferPtr> played;
    for (int i = 0; i < 30; ++i)
        played.push_back(device->create_buffer(format, tone(format, 1000), SoundBufferDescription{}));
    // Creating buffers converts nothing; the samples are made in play().
    EXPECT_EQ(device->held_sample_bytes(), 0u) << "samples made before any sound played";
    playing->play();
    EXPECT_TRUE(playing->holds_samples());
    EXPECT_EQ(device->held_sample_bytes(), 3 * second_of_samples);
    // Thirty seconds of sound, each started and stopped in turn: more than the cap.
    for (const SoundBufferPtr& b : played) {
        // Stopping each sound before the next one plays leaves its samples free to be let go,
        // whereas those of the sound still playing must stay.
        b->play();
        EXPECT_TRUE(b->holds_samples());
        b->stop();
    }
    EXPECT_LE(device->held_sample_bytes(), cap);
    // Shows that no more is let go than needed: the 3 playing seconds and the last 20 of the
    // others make 4057200 bytes, less than one second below the cap.
    EXPECT_GT(device->held_sample_bytes(), cap - second_of_samples);
    EXPECT_TRUE(playing->holds_samples()) << "the samples of a sound that plays were let go";
    EXPECT_EQ(playing->status(), SoundStatus::playing);
    EXPECT_FALSE(played.front()->holds_samples());
    EXPECT_TRUE(played.back()->holds_samples());
    // The first played longest ago: played again, its samples are made anew and it plays its whole length.
    played.front()->play();
    // Another second on top of the 23 held would pass the cap, so older samples must give way to
    // these.
    EXPECT_TRUE(played.front()->holds_samples());
    EXPECT_EQ(played.front()->status(), SoundStatus::playing);
    EXPECT_LE(device->held_sample_bytes(), cap);
    playing->release();
    for (const SoundBufferPtr& b : played) b->release();
    // Releasing gives back held samples, and buffers whose samples had already gone are not
    // subtracted twice.
    EXPECT_EQ(device->held_sample_bytes(), 0u);
}

} // namespace sound_device_test
} // namespace qvk
