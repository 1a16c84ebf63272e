// A bought unit to be placed, on the real window: the tiles it may go to light up, and when none of them is in
// view the view goes to them, so that the player sees a tile to choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/campaign.h"
#include "model/country.h"
#include "model/production_struct.h"
#include "model/unit.h"
#include "model/unit_classes.h"
#include "rules/commits/purchase_commit.h"
#include "shell/program_window.h"
#include "support/country_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "window/input/menu_command_ids.h"
#include "window/map_geometry.h"

namespace qvk {
namespace placement_in_view_test {

// The player chooses the waiting unit in the new units dialog.
struct PlacingWindow : fixtures::PlayerWindow {
    using fixtures::PlayerWindow::PlayerWindow;
    std::shared_ptr<Unit> waiting;
    std::shared_ptr<Unit> run_new_units_dialog() override { return waiting; }
};

struct PlacementInView : testing::ProgramWindowTest<PlacingWindow> {};

TEST_F(PlacementInView, TheViewGoesToTheLitTilesWhenNoneIsInView)
{
    ASSERT_TRUE(fixtures::start_game_from_main_menu(window));
    Campaign& c = *window.game->campaign;
    Country& germany = *c.country_array.item(CountryIdConstants::germany);
    std::shared_ptr<Unit> corps = new_unit_of_type(UnitIdConstants::corps);
    corps->country_id = corps->control_id = CountryIdConstants::germany;
    corps->type_id = TypeId::land;
    file_in_production_list(germany, corps, c.date);
    window.waiting = germany.production_list.first()->unit;
    const PositionList tiles = window.calculate_unit_purchase_placement_list(*window.waiting);
    ASSERT_FALSE(tiles.is_empty());

    // Looking at the map's far corner, where no German tile lies.
    window.center_map_on_map_position(MapPosition(0, 0), true);
    auto lit_in_view = [&] {
        const MapView view = window.map_view();
        return std::count_if(tiles.begin(), tiles.end(), [&](const auto& p) { return on_view(view, p->x, p->y); });
    };
    ASSERT_EQ(lit_in_view(), 0) << "the corner holds a placement tile";
    window.on_menu_command(MenuCommandIds::new_units);
    ASSERT_TRUE(window.placing_new_unit);
    EXPECT_GT(lit_in_view(), 0) << "no lit tile in view";

    // With lit tiles in view already, the view stays.
    window.reset_lists_and_flags();
    const int32_t x0 = window.map_offset_x, y0 = window.map_offset_y;
    window.on_menu_command(MenuCommandIds::new_units);
    ASSERT_TRUE(window.placing_new_unit);
    EXPECT_EQ(window.map_offset_x, x0);
    EXPECT_EQ(window.map_offset_y, y0);
}

} // namespace placement_in_view_test
} // namespace qvk
