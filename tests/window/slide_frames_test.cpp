// The frames of a move on the real window: a German corps slides three tiles east over a friendly army, with
// the fog of war, unit strengths and research levels shown. The window's picture halfway through each slide
// is held to the one kept in tests/window/pictures/, drawn by the game before the slides drew their unit off
// the unit map; the frames this run showed are kept in build/screens/ for a person to compare.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "fixtures/attack_window.h"
#include "fixtures/build_folders.h"
#include "model/campaign.h"
#include "platform/png_io.h"
#include "rules/engine/position_lists.h"
#include "support/country_ids.h"
#include "support/fog_states.h"
#include "support/options.h"
#include "support/unit_ids.h"
#include "window/map_geometry.h"

namespace qvk {
namespace slide_frames_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// The window keeps a copy of what it shows at each of its waits (a slide waits before each of its steps).
struct FramesWindow : fixtures::PlayerWindow {
    using PlayerWindow::PlayerWindow;
    std::vector<Bitmap> frames;
    void wait_milliseconds(int32_t) override { frames.push_back(*client_dc->bitmap()); }
};

struct SlideFrames : testing::ProgramWindowTest<FramesWindow> {
    void SetUp() override
    {
        ProgramWindowTest::SetUp();
        ASSERT_TRUE(start_game_from_main_menu(window)) << "no game was started";
        const std::optional<MapPosition> found = fixtures::open_land(*window.game->campaign, 7, 3);
        ASSERT_TRUE(found) << "the sample map has no open land";
        corner = *found;
    }
    // The part of the window's picture over the tiles from `first` to `last` of a row, with the room a
    // counter takes above them.
    Rect row_box(const MapPosition& first, const MapPosition& last)
    {
        const MapView view = window.map_view();
        const Point a = tile_origin(view, first.x, first.y), b = tile_origin(view, last.x, last.y);
        const int32_t left = window.map_rect.left - 64 + a.x, top = window.map_rect.top - 32 + a.y - 29;
        return Rect::from_size(left, top, b.x - a.x + 128, 112);
    }
    MapPosition corner;
};

// The boxes of the pictures one under the other, in one picture.
Bitmap stacked(const std::vector<const Bitmap*>& pictures, const Rect& box)
{
    Bitmap out(box.width(), box.height() * int32_t(pictures.size()));
    for (size_t i = 0; i < pictures.size(); ++i)
        for (int32_t y = 0; y < box.height(); ++y)
            for (int32_t x = 0; x < box.width(); ++x)
                out.set_pixel(x, int32_t(i) * box.height() + y, pictures[i]->pixel(box.left + x, box.top + y));
    return out;
}

TEST_F(SlideFrames, HalfwayThroughEachSlideTheWindowShowsWhatItAlwaysShowed)
{
    Campaign& c = *window.game->campaign;
    const int32_t row = corner.y + 1;
    const std::vector<MapPosition> tiles = {
        {corner.x, row}, {corner.x + 2, row}, {corner.x + 4, row}, {corner.x + 6, row}};
    fixtures::clear_units(*window.game);
    for (int32_t dx = 0; dx < 7; ++dx)
        for (int32_t dy = 0; dy < 3; ++dy) c.write_tile_holders(corner.x + dx, corner.y + dy, C::germany, C::germany);
    const std::shared_ptr<Unit> corps = fixtures::place_unit(*window.game, tiles[0], C::germany, U::corps);
    corps->set_level_1(2);
    fixtures::place_unit(*window.game, tiles[1], C::germany, U::army)->set_level_1(1);
    window.game->options->fog_of_war = true;
    for (int32_t x = 0; x < c.fog_of_war_map.width(); ++x)
        for (int32_t y = 0; y < c.fog_of_war_map.height(); ++y) c.fog_of_war_map.put(Fog::full_view, x, y);
    window.unit_strength_values = true;
    window.research_values = true;
    window.center_map_on_map_position(tiles[1], true);

    PositionList path;
    for (const MapPosition& p : tiles) path.extend(std::make_shared<MapPosition>(p));
    window.frames.clear();
    window.animate_unit_movement(path);

    // Eight steps a slide sideways.
    ASSERT_EQ(window.frames.size(), 3u * 8u);
    const Rect box = row_box(tiles.front(), tiles.back());
    ASSERT_TRUE(Rect::from_size(0, 0, window.frames[0].width(), window.frames[0].height()).intersect(box) == box);
    const Bitmap shown = stacked({&window.frames[4], &window.frames[12], &window.frames[20]}, box);
    const auto screens = std::filesystem::path(fixtures::build_folder()) / "screens";
    std::filesystem::create_directories(screens);
    save_png(shown, screens / "slide_frames.png");

    const BitmapPtr kept = load_png(std::filesystem::path(fixtures::source_folder()) / "tests" / "window" / "pictures" /
                                    "slide_frames.png");
    ASSERT_TRUE(kept) << "no kept picture of the slides";
    ASSERT_EQ(kept->width(), shown.width());
    ASSERT_EQ(kept->height(), shown.height());
    int32_t differing = 0;
    for (int32_t y = 0; y < shown.height(); ++y)
        for (int32_t x = 0; x < shown.width(); ++x) differing += kept->pixel(x, y) != shown.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels differ from the kept picture: compare build/screens/slide_frames.png";
}

} // namespace slide_frames_test
} // namespace qvk
