// The splash base and the splash message: the timed close in ticks, the close on input, the strip with its
// flags, the event's picture and sound from the Media folder, and the campaign name that may not lead
// out of the campaigns folder.
#include "dialogs/splash/splash_message_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/splash/media_folder.h"
#include "platform/keys.h"
#include "sound/sound.h"
#include "splash_fixture.h"

namespace qvk::testing {
namespace splash_message_dialog_test {

using Splash = ScriptedSplash<SplashMessageDialog>;

class SplashMessageTest : public SplashTest {
protected:
    Splash splash{window};
};

TEST_F(SplashMessageTest, ClosesOnTheTickPastItsDelay)
{
    const struct {
        int delay, ticks;
    } cases[] = {{55, 2}, {1000, 19}, {1500, 28}, {3000, 55}, {5000, 91}};
    for (const auto& c : cases) {
        splash.shown = false;
        splash.ticks = 0;
        splash.activate_dialog(c.delay, "Tick tock", 0, "", "");
        EXPECT_EQ(splash.ticks, c.ticks) << c.delay;
        EXPECT_EQ(splash.result_id(), 1);
        EXPECT_EQ(splash.delay_ticks, 55 * c.ticks);
    }
}

TEST_F(SplashMessageTest, WithoutDelayItWaitsForAKeyAClickOrEnter)
{
    const struct {
        const char* how;
        std::function<void()> input;
        int result;
    } cases[] = {
        {"a key without a character", [] { test_input::key_press(VirtualKey::f4); }, 1},
        {"a letter", [] { test_input::key_press('A', 'a'); }, 1},
        {"a press of the left button", [] { test_input::left_button_down(500, 400); }, 1},
        {"Enter", [] { test_input::key_press(VirtualKey::enter, CharacterCode::enter); }, 1},
        {"Escape", [] { test_input::key_press(VirtualKey::escape, CharacterCode::escape); }, 2},
    };
    for (const auto& c : cases) {
        splash.shown = false;
        splash.when_shown = [&](Splash& s) {
            EXPECT_FALSE(s.has_timer(SplashDialog::splash_timer));
            s.on_menu_command(40005); // not a closing command: the splash stays
            s.on_timer(2);            // nor is another timer's tick
            EXPECT_TRUE(s.exists() && !s.ending());
            c.input();
        };
        splash.activate_dialog(0, "Waiting", 0, "", "");
        EXPECT_EQ(splash.result_id(), c.result) << c.how;
        EXPECT_EQ(splash.ticks, 0);
        // Every DC and bitmap went when the splash closed, whichever way.
        EXPECT_FALSE(splash.client_dc || splash.client_buffer_dc || splash.dialog_bitmap || splash.client_buffer_bitmap)
            << c.how;
    }
    EXPECT_TRUE(window.dialog_popped_up);
}

TEST_F(SplashMessageTest, TheStripCentredBetweenTwoFlagsOfTheCountry)
{
    const struct {
        int country_id;
        bool flags;
    } cases[] = {{5, true}, {12, true}, {0, false}, {7, false}};
    for (const auto& c : cases) {
        splash.shown = false;
        Rect strip;
        splash.when_shown = [&](Splash& s) {
            strip = s.strip_rectangle();
            test_input::key_press(VirtualKey::space, ' ');
        };
        splash.activate_dialog(0, "Germany declares war on Poland", c.country_id, "", "");
        EXPECT_EQ(strip.width(), 620);
        EXPECT_EQ(strip.left, width / 2 - 310);
        EXPECT_EQ(strip.top, height / 2 - 60);
        const int id = c.country_id ? c.country_id : 7;
        const Rect left_flag{strip.left + 25, strip.top + 26, strip.left + 60, strip.top + 48};
        const Rect right_flag{strip.right - 60, strip.top + 26, strip.right - 25, strip.top + 48};
        EXPECT_EQ(count_of(splash.seen, left_flag, flag_color(id)), c.flags ? 35 * 22 : 0) << c.country_id;
        EXPECT_EQ(count_of(splash.seen, right_flag, flag_color(id)), c.flags ? 35 * 22 : 0) << c.country_id;
        EXPECT_GT(count_of(splash.seen, strip, black_color), 0); // the message's letters
        EXPECT_EQ(splash.seen.pixel(0, 0), backdrop);
    }
    keep_picture(splash.seen, "splash_message_dialog");
}

TEST_F(SplashMessageTest, AnEventsPictureOnlyWhenEveryNameIsInTheMediaFolder)
{
    const struct {
        const char* images;
        bool picture;
    } cases[] = {
        {"  tanks.bmp ,  ships.bmp ", true},
        {"ships.bmp", true},
        {"tanks.bmp, missing.bmp", false}, // one missing name: none at all
        {"tanks.bmp,", false},             // the empty last name never matches
        {"tanks", false},
        {"TANKS.BMP", false},
        {"", false},
        {"../Media/tanks.bmp", false},
    };
    for (const auto& c : cases) {
        splash.shown = false;
        bool had_picture = false;
        Rect strip;
        splash.when_shown = [&](Splash& s) {
            had_picture = s.image_bitmap != nullptr;
            strip = s.strip_rectangle();
            test_input::key_press(VirtualKey::space, ' ');
        };
        splash.activate_dialog(5000, "Operation Sealion", 5, c.images, "");
        EXPECT_EQ(had_picture, c.picture) << c.images;
        EXPECT_EQ(splash.delay, c.picture ? 20000 : 5000) << c.images;
        EXPECT_EQ(strip.top, c.picture ? height / 2 - 272 : height / 2 - 60) << c.images;
        if (c.picture) keep_picture(splash.seen, "splash_message_dialog_with_picture");
        EXPECT_FALSE(splash.image_bitmap || splash.dialog_media_bitmap); // let go at the close
    }
}

TEST_F(SplashMessageTest, TheCampaignsNameMayNotLeadOutOfTheCampaignsFolder)
{
    // A folder that a name with "..", or one with a separator, would reach.
    const std::string elsewhere = folder.game_path("Elsewhere\\Media");
    file_system::make_folder(elsewhere);
    save_bmp(*make_bitmap(30, 20), file_system::native_path(elsewhere + "\\tanks.bmp"));
    file_system::make_folder(folder.game_path("Campaigns\\_x"));
    const struct {
        const char* name;
        bool safe;
    } cases[] = {{"Test", true},
                 {"Fall of France", true},
                 {"x\\..\\..\\Elsewhere", false},
                 {"x/../../Elsewhere", false},
                 {"..", false},
                 {"a..b", false},
                 {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(is_safe_campaign_name(c.name), c.safe) << c.name;
        window.game->campaign->name = c.name;
        splash.shown = false;
        bool had_picture = false;
        splash.when_shown = [&](Splash& s) {
            had_picture = s.image_bitmap != nullptr;
            test_input::key_press(VirtualKey::space, ' ');
        };
        splash.activate_dialog(0, "News", 0, "tanks.bmp", "");
        EXPECT_EQ(had_picture, std::string(c.name) == "Test") << c.name;
    }
}

TEST_F(SplashMessageTest, ThePickOfASoundIsDrawnWhetherSoundIsOnOrOff)
{
    // The next draw after the splash, with the sound switched off, on, and with no sound named.
    auto draw_after_splash = [&](bool sound_effects, const char* sounds) {
        window.set_game(fixtures::game_of([] {
            auto campaign = fixtures::small_campaign();
            campaign->name = "Test";
            return campaign;
        }()));
        window.sound = std::make_shared<Sound>();
        window.sound->make(&window, window.sound_path_list, folder.game_path(), SoundDevice::open_null());
        window.sound_effects = sound_effects;
        splash.shown = false;
        splash.when_shown = [](Splash&) { test_input::key_press(VirtualKey::space, ' '); };
        splash.activate_dialog(0, "News", 0, "", sounds);
        return window.game->random_integer(1, 1000000);
    };
    const int32_t off = draw_after_splash(false, "horn.wav");
    EXPECT_EQ(draw_after_splash(true, "horn.wav"), off);
    EXPECT_NE(draw_after_splash(false, ""), off); // no sound named: no draw
}

TEST_F(SplashMessageTest, ASplashWaitsForAndStopsOnlyItsOwnSound)
{
    window.sound = std::make_shared<Sound>();
    // The silent device plays a sound until it is stopped: a sound longer than any delay.
    window.sound->make(&window, window.sound_path_list, folder.game_path(), SoundDevice::open_null());
    window.sound_effects = true;

    // Another user's sound in the shared buffer: the splash closes on its own tick and leaves it playing.
    window.sound->initialize_sound_buffer(folder.game_path("Campaigns\\_Test\\Media\\horn.wav"));
    window.sound->play_sound_buffer();
    const SoundBufferPtr other = window.sound->sound_buffer;
    splash.activate_dialog(1000, "No sound of its own", 0, "", "");
    EXPECT_EQ(splash.ticks, 19);
    EXPECT_EQ(window.sound->sound_buffer, other);
    EXPECT_EQ(other->status(), SoundStatus::playing);

    // Its own sound keeps it up past the delay; a key closes it and stops that sound.
    splash.shown = false;
    splash.ticks = 0;
    bool playing_past_delay = false;
    splash.after_tick = [&](Splash& s) {
        if (s.ticks == 40) {
            playing_past_delay = window.sound->sound_buffer->status() == SoundStatus::playing;
            test_input::key_press(VirtualKey::space, ' ');
        }
    };
    splash.activate_dialog(1000, "With its horn", 0, "", "horn.wav");
    EXPECT_EQ(splash.ticks, 40);
    EXPECT_TRUE(playing_past_delay);
    EXPECT_FALSE(window.sound->sound_buffer); // its own sound stopped and let go
}

} // namespace splash_message_dialog_test
} // namespace qvk::testing
