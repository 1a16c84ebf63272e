// The production dialogs over a main window that holds the small campaign, with sprite sheets drawn in code
// so that a test can tell every sprite by its colour: flag n of the flag sheet and sprite n of the counter,
// level mark, activation and unit sheets are each one colour of their own, with a key-coloured top-left
// pixel that a transparent copy leaves out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "fixtures/build_folders.h"
#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "platform/png_io.h"
#include "rules/game.h"

namespace qvk::testing {

// A main window whose surfaces are lost only when a test says so.
class ProductionTestWindow : public ReportingMainWindow {
public:
    using ReportingMainWindow::ReportingMainWindow;
    bool lost_surfaces() override { return surfaces_lost; }
    void restore_lost_surfaces() override
    {
        ++restorations;
        surfaces_lost = false;
    }
    void reset_war_map_surface() override {}
    void reset_map_surface() override {}
    // What the game screen's message line was given.
    void draw_message_text_to_screen(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
    bool surfaces_lost = false;
    int restorations = 0;
};

inline constexpr ColorRef sheet_key = rgb(255, 0, 255);
// The one colour of sprite n of each drawn sheet.
inline constexpr ColorRef flag_colour(int n) { return rgb(uint8_t(n * 5), 200, 100); }
inline constexpr ColorRef counter_colour(int n) { return rgb(uint8_t(n * 10), 40, 1); }
inline constexpr ColorRef level_colour(int n) { return rgb(uint8_t(n), 90, 2); }
inline constexpr ColorRef activation_colour(int n) { return rgb(uint8_t(n * 4), 140, 3); }
inline constexpr ColorRef unit_colour(int n) { return rgb(uint8_t(n % 256), uint8_t(n / 256), 4); }

// A sheet of `count` cells of w × h in rows of `per_row`; cell n filled with colour(n), its top-left pixel
// the key colour.
template <class Colour>
SurfacePtr drawn_sheet(int32_t count, int32_t per_row, int32_t w, int32_t h, SpriteArray& sprites, Colour colour)
{
    const int32_t rows = (count + per_row - 1) / per_row;
    auto surface = std::make_shared<Surface>(w * per_row, h * rows);
    DeviceContext dc = surface->get_dc();
    for (int32_t n = 1; n <= count; ++n) {
        const int32_t x = w * ((n - 1) % per_row), y = h * ((n - 1) / per_row);
        dc.fill_rect(Rect{x, y, x + w, y + h}, colour(n));
        dc.set_pixel(x, y, sheet_key);
    }
    sprites = SpriteArray(w * per_row, h * rows, w, h);
    return surface;
}

template <class TestWindow = ProductionTestWindow>
class ProductionTestWith : public DialogTestWith<TestWindow> {
protected:
    using DialogTestWith<TestWindow>::window;

    void SetUp() override
    {
        DialogTestWith<TestWindow>::SetUp();
        window.set_game(fixtures::game_of(fixtures::small_campaign()));
        window.dd = std::make_shared<DirectDraw>();
        window.flag_sprite_bitmap = make_bitmap(35 * 46, 22);
        window.flag_sprite_dc = DeviceContext(window.flag_sprite_bitmap);
        for (int id = 1; id <= 45; ++id)
            window.flag_sprite_dc->fill_rect(Rect{35 * (id - 1), 0, 35 * id, 22}, flag_colour(id));
        window.flag_sprite_array = SpriteArray(35 * 46, 22, 35, 22);
        window.counter_surface = drawn_sheet(16, 8, 128, 64, window.counter_sprite_array, counter_colour);
        window.unit_level_surface = drawn_sheet(120, 8, 10, 9, window.unit_level_sprite_array, level_colour);
        window.activation_surface = drawn_sheet(45, 45, 18, 21, window.activation_sprite_array, activation_colour);
        window.unit_surface = drawn_sheet(360, 45, 77, 71, window.unit_sprite_array, unit_colour);
    }

    Campaign& campaign() { return *window.game->campaign; }

    static void keep_picture(const Bitmap& shot, const std::string& name)
    {
        std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
        save_png(shot, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / (name + ".png"));
    }
};

using ProductionTest = ProductionTestWith<>;

} // namespace qvk::testing
