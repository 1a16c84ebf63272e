// The window takes the sound setting again after the settings dialog changed it.
#include "sound_fixture.h"
#include "window/main_window.h"

namespace qvk::testing {
namespace change_sound_mode_test {

TEST_F(SoundTest, ChangeSoundModeTakesTheSettingAndStopsSoundsWhenOff)
{
    MainWindow window(folder.game_path());
    window.sound = std::make_shared<Sound>();
    window.sound->make(&window, sound_path_list, folder.game_path(), SoundDevice::open_null());
    window.sound->initialize_interface_sound_buffers();

    folder.write("qvk.ini", "#SOUND_EFFECTS= 1\n");
    window.change_sound_mode();
    EXPECT_FALSE(window.sound_effects); // no sound device: off, whatever the setting

    window.sound->enabled = true;
    window.change_sound_mode();
    EXPECT_TRUE(window.sound_effects);
    window.sound->play_click_sound();

    folder.write("qvk.ini", "#SOUND_EFFECTS= 0\n");
    window.change_sound_mode();
    EXPECT_FALSE(window.sound_effects);
    EXPECT_EQ(window.sound->ds->playing_count(), 0);
    EXPECT_TRUE(window.sound->click_buffer()); // nothing is let go
    EXPECT_EQ(folder.read("qvk.ini"), "#SOUND_EFFECTS= 0\n");
}

// A game started or loaded with sound effects off makes none of their buffers; switched on during it, the
// options make them.
TEST_F(SoundTest, TheEffectsBuffersAreMadeWhenTheEffectsAreHeard)
{
    MainWindow window(folder.game_path());
    window.sound = std::make_shared<Sound>();
    window.sound->make(&window, sound_path_list, folder.game_path(), SoundDevice::open_null());
    window.sound->enabled = true;
    window.initialized = true;

    folder.write("qvk.ini", "#SOUND_EFFECTS= 0\n");
    window.change_sound_mode();
    EXPECT_FALSE(window.sound->explosion1_buffer());
    EXPECT_FALSE(window.sound->all_sound_buffers_made());

    folder.write("qvk.ini", "#SOUND_EFFECTS= 1\n");
    window.change_sound_mode();
    EXPECT_TRUE(window.sound->explosion1_buffer());
    EXPECT_TRUE(window.sound->all_sound_buffers_made());
    EXPECT_FALSE(window.sound->credits_buffer()) << "the effects of the game only";
}

} // namespace change_sound_mode_test
} // namespace qvk::testing
