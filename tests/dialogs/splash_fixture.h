// The splashes over a main window that holds a small game: a campaign named "Test" with a Media folder of
// two pictures and a sound, a flag sheet whose flag n is the colour flag_color(n), and a way to play input
// to a splash once it is on screen.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "dialog_fixture.h"
#include "dialogs/splash/splash_dialog.h"
#include "fixtures/build_folders.h"
#include "fixtures/rules_game.h"
#include "platform/bmp_io.h"
#include "platform/png_io.h"
#include "platform/wave_format.h"
#include "support/draw_text_routines.h"
#include "support/drawn_texts.h"

namespace qvk::testing {

// A splash that plays the test's input once it is first on screen, and counts its ticks.
template <class Splash>
class ScriptedSplash : public Splash {
public:
    explicit ScriptedSplash(Window& owner) : Splash(owner) {}
    std::function<void(ScriptedSplash&)> when_shown;
    std::function<void(ScriptedSplash&)> after_tick; // after each tick that left the splash up
    bool shown = false;
    int ticks = 0;
    Bitmap seen{0, 0};            // the screen as first shown
    std::vector<DrawnText> texts; // the texts the splash wrote as it was first drawn (not the screen's behind)

    void on_timer(int timer_id) override
    {
        if (timer_id == SplashDialog::splash_timer) ++ticks;
        Splash::on_timer(timer_id);
        if (after_tick && this->exists() && !this->ending()) after_tick(*this);
    }

protected:
    void draw_splash_to_screen() override
    {
        if (!shown) watch_drawn_texts([this](const DrawnText& t) { texts.push_back(t); });
        Splash::draw_splash_to_screen();
        if (!shown) watch_drawn_texts({});
        if (!shown) {
            shown = true;
            seen = *this->screen();
            if (when_shown) when_shown(*this);
        }
    }
};

inline constexpr ColorRef flag_color(int id) { return rgb(uint8_t(id * 5), 200, 100); }

template <class TestWindow = ReportingMainWindow>
class SplashTestWith : public DialogTestWith<TestWindow> {
protected:
    using DialogTestWith<TestWindow>::window;
    using DialogTestWith<TestWindow>::folder;

    void SetUp() override
    {
        DialogTestWith<TestWindow>::SetUp();
        auto campaign = fixtures::small_campaign();
        campaign->name = "Test";
        window.set_game(fixtures::game_of(campaign));
        window.game_rect = Rect{7, 30, 1017, 600};
        const std::string media = folder.game_path("Campaigns\\_Test\\Media");
        file_system::make_folder(media);
        for (const char* picture : {"tanks.bmp", "ships.bmp"})
            save_bmp(*make_bitmap(300, 200), file_system::native_path(media + "\\" + picture));
        // Half a minute of sound: longer than any splash stays.
        const std::vector<uint8_t> horn =
            make_wave_file(WaveFormat{1, 1, 11025, 11025, 1, 8}, std::vector<uint8_t>(11025 * 30, 0x80));
        file_system::write_file(media + "\\horn.wav", std::string(horn.begin(), horn.end()));
        window.flag_sprite_bitmap = make_bitmap(35 * 46, 22);
        window.flag_sprite_dc = DeviceContext(window.flag_sprite_bitmap);
        for (int id = 1; id <= 45; ++id)
            window.flag_sprite_dc->fill_rect(Rect{35 * (id - 1), 0, 35 * id, 22}, flag_color(id));
        window.flag_sprite_array = SpriteArray(35 * 46, 22, 35, 22);
        // What the window shows, which a splash captures as its backdrop.
        window.get_dc().fill_rect(Rect{0, 0, this->width, this->height}, this->backdrop);
    }

    static void keep_picture(const Bitmap& shot, const std::string& name)
    {
        std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
        save_png(shot, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / (name + ".png"));
    }
    static int count_of(const Bitmap& shot, const Rect& r, ColorRef color)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += shot.pixel(x, y) == color;
        return n;
    }
};

using SplashTest = SplashTestWith<>;

} // namespace qvk::testing
