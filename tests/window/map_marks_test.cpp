// The marks the map carries for the selection and the paths: the picture a unit faces with and its outline
// marks, and the cost a path shows at its end.
#include <gtest/gtest.h>

#include "game_screen_window.h"
#include "model/land_unit.h"
#include "model/map_edge.h"

namespace qvk {
namespace map_marks_test {

// The window's own reading of a unit's picture number, open to the test.
struct PictureWindow : GameDrawWindow {
    using GameDrawWindow::GameDrawWindow;
    using GameDrawWindow::unit_picture_number;
};

TEST(MapMarks, AUnitFacingWestShowsItsMirroredPictureAndMarks)
{
    PictureWindow window{fixtures::sample_data_folder()};
    window.three_d_units = true;
    LandUnit unit;
    struct Case {
        int32_t index;
        EdgeSet edge_id;
        int32_t picture;
    };
    constexpr EdgeSet west = EdgeSet::faces_west;
    for (Case c : {Case{3, west, 43}, Case{45, west, 1}, Case{46, west, 90}, Case{3, EdgeSet::none, 3},
                   Case{3, EdgeSet::faces_east, 3}}) {
        unit.index = c.index;
        unit.edge_id = c.edge_id;
        const int32_t n = window.unit_picture_number(unit);
        EXPECT_EQ(n, c.picture) << c.index << " " << edge_bits(c.edge_id);
        // The outline marks of the attachment, escort and range groups stand 360 pictures apart.
        if (c.index == 3 && c.edge_id == west) {
            EXPECT_EQ(n + 360 * 2, 763);
            EXPECT_EQ(n + 360 * 3, 1123);
        }
    }
    window.three_d_units = false; // military counters have no mirrored pictures
    unit.index = 3;
    unit.edge_id = EdgeSet::faces_west;
    EXPECT_EQ(window.unit_picture_number(unit), 3);
}

class PathCost : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_screens::set_up_game_screen(window, 1024, 768);
        window.center_map_on_map_position(MapPosition(50, 29), false);
        window.draw_map_layers_on_map_surface();
        const Campaign& c = *window.game->campaign;
        const MapView view = window.map_view();
        // A land unit on view that is not an aircraft or paratroops, with the tile below it free of units.
        for (int32_t y = view.map_offset_y + 1; y < view.map_offset_y + 6 && from.x < 0; ++y)
            for (int32_t x = view.map_offset_x + 2; x < view.map_offset_x + 12 && from.x < 0; x += 2)
                if (const auto& u = c.unit_map.item(x, y); u && u->type_id == TypeId::land && u->id != 5 &&
                                                           u->id != 11 && u->id != 12 && u->id != 13 &&
                                                           !c.unit_map.item(x, y + 1))
                    from = MapPosition(x, y);
        ASSERT_GE(from.x, 0);
        to = MapPosition(from.x, from.y + 1);
        window.unit_position_selected = true;
        window.last_unit_position_selected = from;
    }

    // The map buffer after the path to `to` with the given range weight (and planned cost), as pixels.
    Pixels path_picture(float weight, int32_t planned = 0)
    {
        window.unit_movement_list.wipe_out();
        auto origin = std::make_shared<MapPosition>(from), target = std::make_shared<MapPosition>(to);
        window.unit_movement_list.extend(std::make_shared<MapEdge>(origin, origin, 0.0f));
        window.unit_movement_list.extend(std::make_shared<MapEdge>(origin, target, weight));
        window.unit_controlled_movement_list.wipe_out();
        window.unit_controlled_movement_weight = planned;
        if (planned > 0) {
            window.unit_controlled_movement_list.extend(std::make_shared<MapPosition>(from));
            window.unit_controlled_movement_list.extend(std::make_shared<MapPosition>(from.x + 2, from.y));
        }
        window.draw_map_surface_to_buffer();
        window.draw_weighted_unit_movement_path_to_buffer(to);
        return window.map_buffer_surface->bitmap()->pixels();
    }

    GameDrawWindow window{fixtures::sample_data_folder()};
    MapPosition from{-1, -1}, to{-1, -1};
};

TEST_F(PathCost, TheRangeWeightIsShownRoundedHalfAwayFromZero)
{
    EXPECT_EQ(path_picture(2.5f), path_picture(3.0f));
    EXPECT_EQ(path_picture(2.4f), path_picture(2.0f));
    EXPECT_NE(path_picture(2.5f), path_picture(2.0f));
    // With a planned path of cost 4 the same tile shows 7, respectively 6.
    EXPECT_EQ(path_picture(2.5f, 4), path_picture(3.0f, 4));
    EXPECT_EQ(path_picture(2.4f, 4), path_picture(2.0f, 4));
    EXPECT_NE(path_picture(2.5f, 4), path_picture(2.4f, 4));
}

TEST_F(PathCost, AnUnloadStepShowsOneWhateverTheGround)
{
    const Pixels one_point = path_picture(1.0f);
    window.draw_map_surface_to_buffer();
    window.draw_weighted_unit_unload_path_to_buffer(to);
    EXPECT_EQ(window.map_buffer_surface->bitmap()->pixels(), one_point);
}

} // namespace map_marks_test
} // namespace qvk
