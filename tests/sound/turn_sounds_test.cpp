// The sounds of the turn's phases reach the game's sound object through the window; a window without a sound
// object stays silent.
#include <memory>

#include "fixtures/recording_windows.h"
#include "sound_fixture.h"

namespace qvk::testing {
namespace turn_sounds_test {

class TurnSounds : public SoundTest {
protected:
    void SetUp() override
    {
        load_everything();
        window.sound = std::shared_ptr<Sound>(std::shared_ptr<Sound>(), &sound); // the fixture owns it
    }
    fixtures::RecordingWindow window;
};

TEST_F(TurnSounds, EachPhaseSoundPlaysThroughTheSoundObject)
{
    // The window's own routines, past the recording window's overrides.
    const struct {
        std::function<void()> play;
        int roll;
        const char* effect;
    } cases[] = {
        {[&] { window.GameWindow::play_game_over_sound(); }, 1, "game_over"},
        {[&] { window.GameWindow::play_storm_sound(); }, 50, "storm1"},
        {[&] { window.GameWindow::play_storm_sound(); }, 51, "storm2"},
        {[&] { window.GameWindow::play_report_sound(); }, 1, "report"},
        {[&] { window.GameWindow::play_mpp_collection_sound(); }, 1, "mpp_collection"},
        {[&] { window.GameWindow::play_liberation_sound(); }, 1, "liberation"},
        {[&] { window.GameWindow::play_corps_army_movement2_sound(); }, 1, "corps_army_movement2"},
        {[&] { EXPECT_TRUE(window.GameWindow::play_weather_change_sound(2)); }, 1, "winter"},
    };
    for (const auto& c : cases) EXPECT_EQ(hear(c.play, c.roll).effects, std::vector<std::string>{c.effect}) << c.effect;
}

TEST_F(TurnSounds, NoWeatherSoundWhenTheWeatherClears)
{
    bool played = true;
    EXPECT_TRUE(hear([&] { played = window.GameWindow::play_weather_change_sound(0); }).effects.empty());
    EXPECT_FALSE(played);
}

TEST_F(TurnSounds, AWindowWithoutSoundStaysSilent)
{
    window.sound.reset();
    Heard heard = hear([&] {
        window.GameWindow::play_game_over_sound();
        window.GameWindow::play_storm_sound();
        EXPECT_FALSE(window.GameWindow::play_weather_change_sound(1));
    });
    EXPECT_TRUE(heard.effects.empty());
}

} // namespace turn_sounds_test
} // namespace qvk::testing
