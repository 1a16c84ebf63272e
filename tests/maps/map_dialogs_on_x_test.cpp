// The map dialog, the war map with a flag selected, the convoy map and the properties dialog of a unit and
// of a resource on the sample campaign, on a real X server (Xvfb): each read back from the server once it
// shows what the dialog drew, and kept in build/screens/.
//
// The test starts its own program again under xvfb-run with the X11 video driver; that child opens the
// window and the dialogs on the server. Without xvfb-run, or when no X server can be started, the test
// fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dialogs/maps/convoy_map_dialog.h"
#include "dialogs/maps/map_dialog.h"
#include "dialogs/maps/properties_dialog.h"
#include "dialogs/maps/war_map_dialog.h"
#include "map_dialogs_fixture.h"
#include "model/resource.h"
#include "model/unit.h"

// Last: the X headers define short macros.
#include "fixtures/x_display.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace map_dialogs_on_x_test {

class MapDialogsOnXChild : public MapDialogsTest {
protected:
    // Presents the screen until the server shows what the window drew, keeps the server's picture and
    // answers how many pixels still differ.
    int shown_on_server(const std::string& name)
    {
        Bitmap shot(0, 0);
        int differences = -1;
        for (int tries = 0; tries < 100 && differences != 0; ++tries) {
            present_screen(true);
            shot = x.screen(width, height);
            const Bitmap drawn = window.capture();
            differences = testing::differences(shot, drawn, 0, 0, 0, 0, width, height);
            if (differences != 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        keep_picture(shot, name + "_on_x");
        return differences;
    }
    // The first position whose unit (or resource) the test shows.
    template <class Holds>
    MapPosition first_where(Holds&& holds)
    {
        for (int32_t x0 = 0; x0 < window.map_width; ++x0)
            for (int32_t y0 = 0; y0 < window.map_height; ++y0)
                if (holds(x0, y0)) return MapPosition(x0, y0);
        return MapPosition(-1, -1);
    }

    X x;
};

TEST_F(MapDialogsOnXChild, TheMapDialogsOnTheSampleCampaign)
{
    if (!std::getenv("QVK_MAP_DIALOGS_ON_X")) GTEST_SKIP() << "run by MapDialogsOnXServer";
    ASSERT_TRUE(x.load()) << "no X display";
    campaign().show_war_map = campaign().show_convoy_map = true;
    campaign().axis_turn = true;

    Scripted<MapDialog> map;
    auto war_map_dialog = std::make_unique<Scripted<WarMapDialog>>();
    auto convoy_map_dialog = std::make_unique<Scripted<ConvoyMapDialog>>();
    Scripted<WarMapDialog>& war_map = *war_map_dialog;
    Scripted<ConvoyMapDialog>& convoy_map = *convoy_map_dialog;
    map.war_map = std::move(war_map_dialog);
    map.convoy_map = std::move(convoy_map_dialog);

    war_map.when_shown = [&](WarMapDialog& d) {
        EXPECT_EQ(shown_on_server("war_map_dialog"), 0);
        click(d.flag_rect_array[CountryIdConstants::germany]);
        war_map.then([&] {
            EXPECT_EQ(d.last_flag_highlighted, CountryIdConstants::germany);
            EXPECT_EQ(shown_on_server("war_map_dialog_germany"), 0);
            escape();
            map.then([&] { click(map.open_convoy_map_button_rectangle()); });
        });
    };
    convoy_map.when_shown = [&](ConvoyMapDialog&) {
        EXPECT_EQ(shown_on_server("convoy_map_dialog"), 0);
        escape();
        map.then([&] { escape(); });
    };
    map.when_shown = [&](MapDialog& d) {
        EXPECT_EQ(shown_on_server("map_dialog"), 0);
        click(d.open_war_map_button_rectangle());
    };
    EXPECT_EQ(map.activate_dialog(window), std::nullopt);
    EXPECT_TRUE(map.shown && war_map.shown && convoy_map.shown);

    Scripted<PropertiesDialog> properties;
    const MapPosition unit_at = first_where([&](int32_t x0, int32_t y0) {
        const auto& u = campaign().unit_map.item(x0, y0);
        return u && u->id == UnitIdConstants::corps && window.game->friendly_unit(*u);
    });
    ASSERT_GE(unit_at.x, 0);
    window.last_unit_position_selected = unit_at;
    properties.when_shown = [&](PropertiesDialog&) {
        EXPECT_EQ(shown_on_server("properties_dialog_unit"), 0);
        escape();
    };
    properties.activate_dialog(window, campaign().unit_map.item(unit_at.x, unit_at.y));
    EXPECT_TRUE(properties.shown);

    const MapPosition city_at = first_where([&](int32_t x0, int32_t y0) {
        const auto& r = campaign().resource_map.item(x0, y0);
        return r && r->id == ResourceIdConstants::city && !r->name.empty();
    });
    ASSERT_GE(city_at.x, 0);
    window.last_resource_position_selected = city_at;
    properties.shown = false;
    properties.when_shown = [&](PropertiesDialog&) {
        EXPECT_EQ(shown_on_server("properties_dialog_resource"), 0);
        escape();
    };
    properties.activate_dialog(window, campaign().resource_map.item(city_at.x, city_at.y));
    EXPECT_TRUE(properties.shown);
}

TEST(MapDialogsOnXServer, RunsTheMapDialogsOnXvfb)
{
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_MAP_DIALOGS_ON_X", .filter = "MapDialogsOnXChild.*", .log_name = "map_dialogs_on_x"});
}

} // namespace map_dialogs_on_x_test
} // namespace qvk::testing
