// The sound object: loading, the buffer list, playing, stopping, fading, releasing, the coin toss, a
// machine without sound, and failures.
#include <cerrno>

#include <gmock/gmock.h>

#include "sound/vorn_mci_wave_audio.h"
#include "sound_fixture.h"
#include "support/failure.h"
#include "window/strategy_game_window.h"

namespace qvk::testing {
namespace sound_object_test {

// Counts the places that hold a buffer, each comparison adding 0 or 1. It says nothing of whether
// a buffer plays or stands in the buffer list.
int count_loaded(const Sound& sound)
{
    int loaded = 0;
    for (const SoundBufferPtr& b : sound.effect_buffers) loaded += b != nullptr;
    return loaded;
}

TEST_F(SoundTest, InterfaceBuffersAtStartUpAndAllButThreeAtAGameStart)
{
    sound.initialize_interface_sound_buffers();
    EXPECT_EQ(count_loaded(sound), 6);
    EXPECT_TRUE(sound.click_buffer() && sound.button_click_buffer() && sound.hover_click_buffer() &&
                sound.intro_buffer() && sound.load_buffer() && sound.menu_selection_buffer());
    // The list has a place for each of the 104 effects, loaded or not, so an effect's number is
    // also its index. The size is asserted because the next line indexes the list.
    ASSERT_EQ(sound.buffer_list.size(), 104u);
    EXPECT_EQ(sound.buffer_list[static_cast<size_t>(SoundEffect::intro)], sound.intro_buffer());

    // Released first, so that the count below shows that the game's loader leaves these two alone:
    // 104 effects less intro, load and credits make 101.
    sound.release_intro_buffer();
    sound.release_load_buffer();
    sound.initialize_all_sound_buffers();
    EXPECT_EQ(count_loaded(sound), 101);
    EXPECT_FALSE(sound.credits_buffer() || sound.intro_buffer() || sound.load_buffer());
    EXPECT_TRUE(sound.has_no_intro_buffer());
    for (size_t i = 0; i < sound.buffer_list.size(); ++i)
        EXPECT_EQ(sound.buffer_list[i], sound.effect_buffers[i]) << sound_effect_table[i].name;
}

// The order of the table is relied on wherever a position is turned into an effect. It is not
// plain string order: that would put battle10 straight after battle1 and the tactical bombers
// before the tanks.
TEST_F(SoundTest, EffectOrderAndFiles)
{
    EXPECT_EQ(sound_effect_table.front().name, "air_fleet_attack1");
    EXPECT_EQ(sound_effect_table.back().name, "winter");
    EXPECT_EQ(sound_effect_info(SoundEffect::battle10).wave_file, "battle10.wav");
    EXPECT_EQ(static_cast<int>(SoundEffect::battle10), static_cast<int>(SoundEffect::battle9) + 1);
    EXPECT_EQ(static_cast<int>(SoundEffect::tactical_bomber_attack1),
              static_cast<int>(SoundEffect::tank_movement2) + 1);
    // Two effects can share one wave file, which is why the fixture writes each file name only
    // once.
    EXPECT_EQ(sound_effect_info(SoundEffect::explosion2).wave_file, "explosion.wav");
    EXPECT_EQ(sound_effect_info(SoundEffect::load).buffer_flags, 0x82u);
    EXPECT_EQ(sound_effect_info(SoundEffect::notify).buffer_flags, 0x8002u);
    EXPECT_EQ(sound_effect_info(SoundEffect::click).buffer_flags, 2u);
}

TEST_F(SoundTest, PlayRuleSkipsLostMissingAndReleasedBuffersWithoutPausing)
{
    sound.initialize_interface_sound_buffers();
    sound.button_click_buffer()->simulate_loss();
    uint32_t start = clock::tick_count();
    sound.play_button_click_sound(); // lost: no sound, no 200 ms
    sound.play_report_sound();       // not loaded
    EXPECT_EQ(clock::tick_count() - start, 0u);
    EXPECT_TRUE(sounding().empty());

    // A playing buffer asked again goes on where it is.
    sound.play_click_sound();
    clock::advance(1500);
    // The click file lasts 2000 ms. Asked again after 1500 ms it goes on, so 500 ms later it is
    // over; a restart would leave it sounding for another 1500 ms.
    sound.play_click_sound();
    clock::advance(500);
    EXPECT_TRUE(sounding().empty());
}

// Stopping walks the buffer list and not the effect buffers. Loading the interface sounds builds
// that list, so the credits loaded after it keep playing until make_buffer_list() takes them in.
TEST_F(SoundTest, StopAllSoundsReachesTheListedBuffersOnly)
{
    sound.initialize_interface_sound_buffers();
    sound.initialize_credits_buffer(); // loaded alone: not listed until the next rebuild
    sound.play_click_sound();
    sound.play_intro_sound();
    sound.play_credits_sound();
    sound.stop_all_sounds();
    EXPECT_EQ(sounding(), std::vector<std::string>{"credits"});
    sound.make_buffer_list();
    sound.stop_all_sounds();
    EXPECT_TRUE(sounding().empty());
}

TEST_F(SoundTest, AReloadStopsTheBufferItLetsGoAndTakesItOutOfTheList)
{
    sound.initialize_interface_sound_buffers();
    // A handle of the test's own, so that the old buffer can still be asked for its state after
    // the reload has replaced it.
    SoundBufferPtr old_click = sound.click_buffer();
    sound.play_click_sound();
    sound.initialize_click_buffer();
    EXPECT_TRUE(old_click->released());
    EXPECT_EQ(old_click->status(), SoundStatus::stopped);
    EXPECT_NE(sound.click_buffer(), old_click);
    // The list holds no dangling handle until it is rebuilt; stopping everything is safe meanwhile.
    EXPECT_EQ(sound.buffer_list[static_cast<size_t>(SoundEffect::click)], nullptr);
    sound.stop_all_sounds();
    // The device's count also covers buffers that no longer belong to an effect, so an old click
    // left playing would show here, where sounding() would miss it.
    EXPECT_EQ(ds_playing(), 0);
}

TEST_F(SoundTest, ReleasesStopWhatPlaysAndLeaveTheListAloneWhenNothingIsThere)
{
    sound.initialize_interface_sound_buffers();
    sound.play_intro_sound();
    ASSERT_TRUE(sound.is_intro_playing());
    sound.release_intro_buffer();
    EXPECT_TRUE(sound.has_no_intro_buffer());
    EXPECT_FALSE(sound.is_intro_playing());
    EXPECT_EQ(ds_playing(), 0);
    EXPECT_EQ(sound.buffer_list[static_cast<size_t>(SoundEffect::intro)], nullptr);

    // Shortens the list from 104 to 103 as a marker: any rebuild would bring it back to 104, so an
    // unchanged 103 proves that the second release did not touch it.
    sound.buffer_list.pop_back(); // a list a release without a buffer must not rebuild
    sound.release_intro_buffer();
    EXPECT_EQ(sound.buffer_list.size(), 103u);

    // This buffer is loaded by path and stands outside the effect table, so sounding() cannot see
    // it and the checks go by the device's count.
    sound.initialize_sound_buffer(folder.game_path("Sound\\chat.wav"));
    sound.play_sound_buffer();
    EXPECT_EQ(ds_playing(), 1);
    sound.release_sound_buffer();
    EXPECT_EQ(sound.sound_buffer, nullptr);
    EXPECT_EQ(ds_playing(), 0);
}

// The fade waits on the clock inside the call, so its length can be read as ticks. From volume 0
// it goes to -5000 in fine steps and from there to -10000 in coarse ones, then stops the piece. A
// piece that is not playing keeps its volume and costs no time.
TEST_F(SoundTest, FadeOutOfTheLoadPiece)
{
    sound.initialize_interface_sound_buffers();
    uint32_t start = clock::tick_count();
    sound.fade_out_load_sound(); // not playing: nothing
    EXPECT_EQ(sound.load_buffer()->volume(), 0);
    EXPECT_EQ(clock::tick_count() - start, 0u);

    sound.play_load_sound();
    start = clock::tick_count();
    sound.fade_out_load_sound();
    EXPECT_EQ(clock::tick_count() - start, 110u); // 100 steps of 50, 10 of 500, 1 ms each
    EXPECT_EQ(sound.load_buffer()->volume(), SoundVolume::silence);
    EXPECT_FALSE(sound.is_load_playing());
}

// Starting at -5025, the fade is already past the mark of -5000 and takes coarse steps only. Nine
// of them reach -9525; a full tenth would give -10025, below the lowest volume, so the last one
// ends at -10000. Ten steps of 1 ms make the 10 ticks.
TEST_F(SoundTest, FadeEndsAtItsMarksFromAnyVolume)
{
    sound.initialize_interface_sound_buffers();
    sound.play_load_sound();
    ASSERT_EQ(sound.load_buffer()->set_volume(-5025), SoundResult::ok);
    uint32_t start = clock::tick_count();
    sound.fade_out_load_sound();
    EXPECT_EQ(clock::tick_count() - start, 10u); // -5525 ... -9525, then -10000
    EXPECT_EQ(sound.load_buffer()->volume(), SoundVolume::silence);
    EXPECT_FALSE(sound.is_load_playing());
}

// The toss is 1 + 99 * millisecond / 1000, rounded. So 5 gives 1.495 and thus 1, 6 gives 1.594 and
// thus 2, and 500 gives 50.5, which rounds up to 51. The fixture's set_roll() searches with the
// same formula, so a change to it must be made in both places.
TEST_F(SoundTest, CoinTossFromTheClocksMillisecond)
{
    const struct {
        int millisecond, roll;
    } cases[] = {{0, 1}, {5, 1}, {6, 2}, {499, 50}, {500, 51}, {999, 100}};
    for (const auto& c : cases) {
        clock::set_test_clock(1000, clock::LocalTime{2000, 1, 1, 12, 0, 0, c.millisecond});
        EXPECT_EQ(sound.random_sound_choice(1, 100), c.roll) << c.millisecond;
    }
    // The single results are not equally frequent, but the halves are: milliseconds 0 to 499 give
    // at most 50 and 500 to 999 give more, so a choice between two effects is even.
    for (int m = 0; m < 1000; ++m) {
        clock::set_test_clock(1000, clock::LocalTime{2000, 1, 1, 12, 0, 0, m});
        EXPECT_EQ(sound.random_sound_choice(1, 100) > 50, m >= 500) << m;
    }
}

TEST_F(SoundTest, AMachineWithoutSoundPlaysSilentlyAndSaysSoOnce)
{
    Sound silent;
    ::testing::internal::CaptureStderr();
    silent.make(nullptr, sound_path_list, folder.game_path(), SoundDevice::open_null());
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(silent.enabled);
    EXPECT_THAT(said, ::testing::HasSubstr("without sound"));
    // One line break means the notice is a single line; a second message would raise the count.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    // In the name of the program that runs it (the game, sound-check, here the test program).
    EXPECT_EQ(said.rfind(std::string(program_invocation_short_name) + ": no sound device", 0), 0u) << said;
    EXPECT_THAT(said, ::testing::Not(::testing::HasSubstr("game")));
    // Everything still loads and plays on the silent device, so the game goes on as it would.
    silent.initialize_interface_sound_buffers();
    silent.play_click_sound();
    // The device still counts the click as playing although enabled is false: the flag does not
    // keep buffers from being loaded or started.
    EXPECT_EQ(silent.ds->playing_count(), 1);

    Sound heard;
    ::testing::internal::CaptureStderr();
    heard.make(nullptr, sound_path_list, folder.game_path(), SoundDevice::open()); // the dummy driver
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(heard.enabled);
}

// A window whose logger writes down what failed instead of ending the program.
class LoggingWindow : public StrategyGameWindow {
public:
    // Returns normally, so the Failure thrown by a loader reaches the test's EXPECT_THROW. The
    // optional number is not kept.
    void log_error(const std::string& routine, const std::string& text, std::optional<int32_t>) override
    {
        logged.push_back(routine + ": " + text);
    }
    std::vector<std::string> logged;
};

TEST_F(SoundTest, ALoaderThatFindsNoFileReportsItsOwnName)
{
    LoggingWindow window;
    // Only the list lacks the click; the fixture did write the file to the folder. The loader
    // therefore goes by the list it was given and not by what is on the disk.
    std::vector<std::string> without_click;
    for (const std::string& entry : sound_path_list)
        if (entry != "Sound\\click.wav") without_click.push_back(entry);
    Sound s;
    s.make(&window, without_click, folder.game_path(), SoundDevice::open_null());
    EXPECT_THROW(s.initialize_click_buffer(), Failure);
    // Asserted because the next line reads the first entry, and exactly one because a failure is
    // to be reported once.
    ASSERT_EQ(window.logged.size(), 1u);
    EXPECT_EQ(window.logged[0], "sound: initialize_click_buffer: No sound file click.wav in the Sound folder");

    // A file that is no wave file: the probe reads zeros and making the buffer fails with a sound code.
    file_system::write_file(folder.game_path("Sound\\hover_click.wav"), "not a wave");
    EXPECT_THROW(s.initialize_hover_click_buffer(), Failure);
    EXPECT_THAT(window.logged.back(), ::testing::StartsWith("sound: initialize_hover_click_buffer: "));
    // A failed load leaves the effect without a buffer, the state in which playing it is simply
    // skipped.
    EXPECT_EQ(s.hover_click_buffer(), nullptr);
}

// Needs no sound object, hence a plain TEST with its own folder. The expected numbers follow from
// wave_bytes(): one channel of 8 bits makes blocks of 1 byte, and 11025 samples a second are then
// 11025 bytes a second.
TEST(WaveAudioDevice, ReadsTheFormatOfAWaveFileAndNeverFails)
{
    TemporaryFolder folder;
    file_system::write_file(folder.game_path("a.wav"), wave_bytes(100));
    VornMciWaveAudio device;
    device.mci_open_wave_file(folder.game_path("a.wav"));
    EXPECT_TRUE(device.opened);
    EXPECT_NE(device.item, 0);
    EXPECT_EQ(device.mci_wave_channels(), 1);
    EXPECT_EQ(device.mci_wave_samples_per_second(), 11025);
    EXPECT_EQ(device.mci_wave_average_bytes_per_second(), 11025);
    EXPECT_EQ(device.mci_wave_block_align(), 1);
    EXPECT_EQ(device.mci_wave_bits_per_sample(), 8);
    device.mci_close();
    EXPECT_FALSE(device.opened);
    EXPECT_EQ(device.item, 0);
    EXPECT_EQ(device.error, 0);

    // The same device is used again after its close. A missing file is told by the error field and
    // not by an exception, and the format queries then answer zero.
    device.mci_open_wave_file(folder.game_path("missing.wav"));
    EXPECT_FALSE(device.opened);
    EXPECT_NE(device.error, 0);
    EXPECT_EQ(device.mci_wave_channels() + device.mci_wave_samples_per_second() +
                  device.mci_wave_average_bytes_per_second() + device.mci_wave_block_align() +
                  device.mci_wave_bits_per_sample(),
              0);
    // The probe of a missing file still gives a format: the first field is 1, as in the fixture's
    // own waves, and the rest are zeros. A caller learns of the failure only when it makes a
    // buffer from it.
    EXPECT_EQ(probe_wave_format(folder.game_path("missing.wav")), (WaveFormat{1, 0, 0, 0, 0, 0}));
}

} // namespace sound_object_test
} // namespace qvk::testing
