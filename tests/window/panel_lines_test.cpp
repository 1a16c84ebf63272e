// The lines of the unit, defender and resource boxes and of the info bar, as the sample campaign's units,
// resources and tiles give them, and the loss estimate's unit put back on the map whatever happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game_screen_window.h"
#include "model/country.h"
#include "model/hq.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "model/resource_struct.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/weather.h"
#include "support/constant_texts.h"
#include "support/drawn_texts.h"
#include "support/fitted_text.h"
#include "window/panels/panel_texts.h"

namespace qvk {
namespace panel_lines_test {

class PanelLines : public ::testing::Test {
protected:
    void SetUp() override { testing_screens::set_up_game_screen(window, 1024, 768); }

    Campaign& campaign() { return *window.game->campaign; }
    std::string L(const char* key) const { return window.localized_text(key); }

    // The first position whose unit passes the test.
    template <class Test>
    MapPosition unit_where(Test&& test)
    {
        const Campaign& c = campaign();
        for (int32_t y = 0; y < c.unit_map.height(); ++y)
            for (int32_t x = 0; x < c.unit_map.width(); ++x)
                if (const auto& u = c.unit_map.item(x, y); u && test(*u)) return MapPosition(x, y);
        ADD_FAILURE() << "no such unit in the sample campaign";
        return MapPosition(0, 0);
    }
    Unit& unit_at(const MapPosition& p) { return *campaign().unit_map.item(p.x, p.y); }
    // Makes the unit's side the side to move, or the other one.
    void own_side(const Unit& u, bool own)
    {
        const bool axis = window.game->axis_unit(u);
        campaign().axis_turn = own ? axis : !axis;
    }

    GameDrawWindow window{fixtures::sample_data_folder()};
};

TEST_F(PanelLines, TheNameLineShowsTheUnitsOwnNameOnlyInFullView)
{
    const MapPosition p = unit_where([](const Unit& u) { return dynamic_cast<const LandUnit*>(&u) && u.id != 0; });
    Unit& u = unit_at(p);
    own_side(u, true);
    const std::string type = name_of(unit_type_text(window), u.id);
    const std::string of_country = " (" + name_of(country_text(window), u.country_id) + ")";
    u.name = "";
    EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::name].text, type + of_country);
    u.name = "Seventh";
    EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::name].text, "Seventh " + type + of_country);
    window.game->options->fog_of_war = true;
    for (int fog : {1, 2}) {
        campaign().fog_of_war_map.write(p.x, p.y) = static_cast<Fog>(fog);
        EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::name].text, type + of_country) << fog;
    }
    campaign().fog_of_war_map.write(p.x, p.y) = Fog::full_view;
    EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::name].text, "Seventh " + type + of_country);
    const int32_t kind = u.id;
    u.id = 20; // a named transport shows its name without its type
    EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::name].text, "Seventh" + of_country);
    u.id = kind;
}

// Every unit of the sample campaign in the unit box and the defender box, in full view: each name line is
// written whole in the unit box (smaller where the box is too narrow for it in the box's font) and fits its
// box; the defender's box, narrower at this screen size than its lines' places, cuts the longest with "..."
// where even the smaller letters do not fit. The box of the widest one is kept as a picture.
TEST_F(PanelLines, EveryNameLineOfTheSampleCampaignIsWrittenWholeInItsBox)
{
    std::vector<DrawnText> drawn;
    watch_drawn_texts([&](const DrawnText& t) { drawn.push_back(t); });
    const ScreenLayout layout = window.screen_layout();
    int32_t widest = 0, smaller = 0, lines = 0, cut = 0;
    MapPosition widest_at(0, 0);
    for (int32_t y = 0; y < campaign().unit_map.height(); ++y)
        for (int32_t x = 0; x < campaign().unit_map.width(); ++x) {
            const auto& u = campaign().unit_map.item(x, y);
            if (!u) continue;
            own_side(*u, true);
            const std::string whole = " " + window.unit_lines(*u, MapPosition(x, y), false)[UnitBoxLine::name].text;
            for (const bool defender : {false, true}) {
                drawn.clear();
                if (defender)
                    window.draw_defender_text_to_screen(x, y);
                else
                    window.draw_unit_text_to_screen(x, y);
                const Rect box =
                    defender ? layout.defender_box_line(UnitBoxLine::name) : layout.unit_box_line(UnitBoxLine::name);
                // Its place, cut at the right where the box's picture ends first.
                const auto line = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& t) {
                    return t.rectangle.left == box.left && t.rectangle.top == box.top && !t.text.empty();
                });
                ASSERT_NE(line, drawn.end()) << u->name;
                ++lines;
                if (defender && line->text != whole) {
                    const std::string kept = line->text.substr(0, line->text.size() - 3);
                    EXPECT_TRUE(line->text.ends_with("...") && whole.starts_with(kept)) << line->text;
                    EXPECT_NE(line->font, arial_14_semibold_font());
                    ++cut;
                } else {
                    EXPECT_EQ(line->text, whole);
                }
                EXPECT_TRUE(drawn_text_fits(*line)) << line->text;
                if (line->font != arial_14_semibold_font()) ++smaller;
                if (const int32_t w = text_size(whole, arial_14_semibold_font()).width; w > widest) {
                    widest = w;
                    widest_at = MapPosition(x, y);
                }
            }
        }
    watch_drawn_texts({});
    EXPECT_GT(lines, 200);
    EXPECT_GT(widest, layout.unit_box_line(UnitBoxLine::name).width()) << "no name needed the smaller letters";
    EXPECT_GT(smaller, 0);
    EXPECT_LT(cut, lines / 20) << "most names stand whole in the defender's box too";
    own_side(unit_at(widest_at), true);
    window.draw_unit_text_to_screen(widest_at.x, widest_at.y);
    const Rect box = layout.unit_box_line(UnitBoxLine::name);
    const Bitmap& screen = *window.client_dc->bitmap();
    // The unit box stands in the bottom panel: copy from the map's lower edge down to the screen's.
    Bitmap unit_box(box.right + 20 - layout.px(), std::min(110, screen.height() - window.game_rect.bottom));
    ASSERT_GT(unit_box.height(), 0);
    for (int32_t y = 0; y < unit_box.height(); ++y)
        for (int32_t x = 0; x < unit_box.width(); ++x)
            unit_box.set_pixel(x, y, screen.pixel(layout.px() + x, window.game_rect.bottom + y));
    testing_screens::keep_picture(unit_box, "unit_box_widest_sample_name");
}

TEST_F(PanelLines, ActionPointsSupplyAndMoraleLines)
{
    const MapPosition p = unit_where([](const Unit& u) {
        return dynamic_cast<const LandUnit*>(&u) && u.id != 0 && u.id != 4 && u.id != 5 && u.combat_target_info;
    });
    Unit& u = unit_at(p);
    own_side(u, true);
    CombatTargetStruct& values = *u.combat_target_info;
    const std::string ap = L("#ACTION_POINTS=") + " ";
    struct Case {
        int32_t action_points, maximum, supply;
        std::string line;
    };
    const Case cases[] = {
        {4, 4, 10, ap + "4"}, {2, 4, 10, ap + "2 (4)"}, {1, 1, 4, ap + "1 (1)"},
        {1, 1, 5, ap + "1"},  {6, 4, 10, ap + "6 (4)"},
    };
    for (const Case& c : cases) {
        u.action_points = c.action_points;
        values.ap = c.maximum;
        u.supply = c.supply;
        EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::left_third].text, c.line);
    }
    // A move not yet final has used the points: the unit box shows none left where it ended, the defender's
    // box and the unit's other tiles what the unit holds.
    u.action_points = 4;
    values.ap = 4;
    window.unit_moved = true;
    window.unit_moved_to_position = p;
    EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::left_third].text, ap + "0 (4)");
    EXPECT_EQ(window.unit_lines(u, p, true)[UnitBoxLine::left_third].text, ap + "4");
    window.unit_moved_to_position = MapPosition(p.x + 2, p.y);
    EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::left_third].text, ap + "4");
    window.unit_moved = false;
    window.unit_moved_to_position.reset();
    // Supply 5 and morale 50% are low, grey; 6 and 51% keep the side's colour.
    for (auto [supply, grey] : {std::pair{5, true}, std::pair{6, false}}) {
        u.supply = supply;
        EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::left_second].color,
                  grey ? medium_grey_font_color : white_color)
            << supply;
    }
    for (auto [morale, grey] : {std::pair{5.0f, true}, std::pair{5.1f, false}}) {
        u.morale = morale;
        const auto line = window.unit_lines(u, p, false)[UnitBoxLine::right_third];
        EXPECT_EQ(line.text, L("#MORALE=") + " " + std::to_string(int(std::lround(10 * morale))) + "%");
        EXPECT_EQ(line.color, grey ? medium_grey_font_color : white_color) << morale;
    }
    // The other side's unit is gold; the defender text never shows the strength's bracket.
    own_side(u, false);
    EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::left_first].color, gold_font_color);
    EXPECT_EQ(window.unit_lines(u, p, true)[UnitBoxLine::left_first].text,
              L("#STRENGTH=") + " " + std::to_string(u.strength));
}

TEST_F(PanelLines, AnHqShowsItsRatingAndEntrenchmentAndNoStrikes)
{
    const MapPosition p = unit_where([](const Unit& u) { return u.id == 0 && dynamic_cast<const Hq*>(&u); });
    auto& hq = dynamic_cast<Hq&>(unit_at(p));
    own_side(hq, true);
    hq.hq_rating = 7;
    const auto lines = window.unit_lines(hq, p, false);
    EXPECT_EQ(lines[UnitBoxLine::right_second].text, L("#RATING=") + " 7");
    EXPECT_EQ(lines[UnitBoxLine::right_second].color, white_color);
    EXPECT_EQ(lines[UnitBoxLine::right_third].text.rfind(L("#FULL_ENTRENCHMENT="), 0), 0u);
    EXPECT_TRUE(lines[UnitBoxLine::right_fourth].text.empty());
    EXPECT_TRUE(lines[UnitBoxLine::right_first].text.empty());
}

TEST_F(PanelLines, AnEnemySpottedUnderTheFogShowsNoValues)
{
    const MapPosition p = unit_where([](const Unit& u) { return dynamic_cast<const LandUnit*>(&u) && u.id != 0; });
    Unit& u = unit_at(p);
    window.game->options->fog_of_war = true;
    campaign().fog_of_war_map.write(p.x, p.y) = Fog::spotted;
    own_side(u, false);
    const auto lines = window.unit_lines(u, p, false);
    const std::pair<UnitBoxLine, const char*> hidden[] = {
        {UnitBoxLine::left_first, "#STRENGTH="},      {UnitBoxLine::left_second, "#SUPPLY="},
        {UnitBoxLine::left_third, "#ACTION_POINTS="}, {UnitBoxLine::right_second, "#READINESS="},
        {UnitBoxLine::right_third, "#MORALE="},       {UnitBoxLine::right_fourth, "#FULL_ENTRENCHMENT="},
        {UnitBoxLine::experience, "#EXPERIENCE="}};
    for (const auto& [line, key] : hidden) {
        EXPECT_EQ(lines[line].text, L(key) + " -");
        EXPECT_EQ(lines[line].color, gold_font_color);
    }
    // The side to move sees its own unit whatever the fog says.
    own_side(u, true);
    EXPECT_EQ(window.unit_lines(u, p, false)[UnitBoxLine::left_first].text.find(" -"), std::string::npos);
}

TEST_F(PanelLines, ResourceValueAndEfficiency)
{
    Campaign& c = campaign();
    MapPosition at(0, 0);
    std::shared_ptr<Resource> resource;
    for (int32_t y = 0; y < c.resource_map.height() && !resource; ++y)
        for (int32_t x = 0; x < c.resource_map.width() && !resource; ++x)
            if (c.resource_map.item(x, y) && c.resource_map.item(x, y)->id == 4) {
                resource = c.resource_map.item(x, y);
                at = MapPosition(x, y);
            }
    ASSERT_TRUE(resource) << "the sample campaign has cities";
    const Tile& tile = *c.tile_map.item(at.x, at.y);
    Country& owner = *c.country_array.item(tile.country_id);
    owner.alignment = Alignment::allied;
    owner.activation = 100;
    c.axis_turn = false;
    resource->strength = 8;
    c.resource_list.i_th(5)->value = 2;
    resource->name = "";
    auto lines = window.resource_lines(*resource, at, false);
    EXPECT_EQ(lines[ResourceBoxLine::name].text, name_of(resource_type_text(window), 4));
    EXPECT_EQ(lines[ResourceBoxLine::value].text, L("#VALUE=") + " 16 " + L("#MPP="));
    EXPECT_EQ(lines[ResourceBoxLine::efficiency].text, L("#EFFICIENCY=") + " 80%");
    resource->id = 7; // a fortress: no production, but an efficiency
    lines = window.resource_lines(*resource, at, false);
    EXPECT_EQ(lines[ResourceBoxLine::value].text, L("#VALUE=") + " 0 " + L("#MPP="));
    EXPECT_FALSE(lines[ResourceBoxLine::efficiency].text.empty());
    resource->id = 6; // a fortification: no efficiency line
    lines = window.resource_lines(*resource, at, false);
    EXPECT_EQ(lines[ResourceBoxLine::value].text, L("#VALUE=") + " 0 " + L("#MPP="));
    EXPECT_TRUE(lines[ResourceBoxLine::efficiency].text.empty());
    resource->id = 4;

    // Not at war: the side and its readiness, but the defender reads the side alone.
    owner.activation = 40;
    EXPECT_EQ(window.resource_lines(*resource, at, false)[ResourceBoxLine::status].text,
              L("#STATUS=") + " " + name_of(alignment_text(window), 2) + " (40%)");
    const std::string defender_status = window.resource_lines(*resource, at, true)[ResourceBoxLine::status].text;
    EXPECT_EQ(defender_status.rfind(L("#STATUS=") + " " + L("#PA_ALLIED="), 0), 0u);
    EXPECT_EQ(window.resource_lines(*resource, at, true)[ResourceBoxLine::name].color, gold_font_color);
}

TEST_F(PanelLines, TheInfoBarNamesThePositionAndItsOwner)
{
    Campaign& c = campaign();
    // A bare sea tile: its coordinates, the sea word, and with weather the zone's name.
    MapPosition sea(0, 0);
    for (int32_t y = 0; y < c.tile_map.height(); ++y)
        for (int32_t x = 0; x < c.tile_map.width(); ++x)
            if (c.tile_map.item(x, y)->country_id == 0 && !c.unit_map.item(x, y) && !c.resource_map.item(x, y) &&
                !c.terrain_map.item(x, y) && !c.river_map.item(x, y) && c.weather_map.item(x, y) != 0) {
                sea = MapPosition(x, y);
                y = c.tile_map.height();
                break;
            }
    const auto plain = window.info_bar_texts(sea.x, sea.y);
    EXPECT_EQ(plain.middle, "(" + std::to_string(sea.x) + ", " + std::to_string(sea.y) + ")");
    EXPECT_EQ(plain.left, name_of(surface_type_text(window), type_id_index(c.tile_map.item(sea.x, sea.y)->type_id)));
    EXPECT_TRUE(plain.right.empty());
    window.game->options->weather = true;
    Weather& zone = *c.weather_zone_list.i_th(c.weather_map.item(sea.x, sea.y));
    zone.secondary = Sky::clear;
    zone.sea = SeaState::storms;
    zone.zone = Climate::temperate;
    const auto weathered = window.info_bar_texts(sea.x, sea.y);
    EXPECT_EQ(weathered.right, zone.name);
    EXPECT_EQ(weathered.middle, name_of(weather_text(window), 1) + " " + plain.middle);

    // A unit hidden by the fog: the surface word, not its type.
    const MapPosition p = [&] {
        for (int32_t y = 0; y < c.unit_map.height(); ++y)
            for (int32_t x = 0; x < c.unit_map.width(); ++x)
                if (c.unit_map.item(x, y)) return MapPosition(x, y);
        return MapPosition(0, 0);
    }();
    window.game->options->fog_of_war = true;
    c.fog_of_war_map.write(p.x, p.y) = Fog::hidden;
    EXPECT_EQ(window.info_bar_texts(p.x, p.y).left,
              name_of(surface_type_text(window), type_id_index(c.tile_map.item(p.x, p.y)->type_id)));
    c.fog_of_war_map.write(p.x, p.y) = Fog::full_view;
    EXPECT_EQ(window.info_bar_texts(p.x, p.y).left, name_of(unit_type_text(window), c.unit_map.item(p.x, p.y)->id));
}

// At every screen size, every line of the unit box, the defender's box and the resource box stays inside its
// box's picture and is written whole there (smaller where needed): a defender below its ground's entrenchment
// shows the bracket with the cap, and the longest resource name of the sample campaign shows whole.
TEST(BoxLines, EveryLineStaysInsideItsBoxAtEveryScreenSize)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(width);
        GameDrawWindow window{fixtures::sample_data_folder()};
        testing_screens::set_up_game_screen(window, width, height);
        Campaign& c = *window.game->campaign;
        // A land unit that is no HQ on a city, dug in below the city's cap; and the longest resource name.
        MapPosition dug_in(-1, -1), longest(-1, -1);
        size_t longest_name = 0;
        for (int32_t y = 0; y < c.resource_map.height(); ++y)
            for (int32_t x = 0; x < c.resource_map.width(); ++x) {
                const auto& r = c.resource_map.item(x, y);
                if (!r) continue;
                if (r->name.size() > longest_name) {
                    longest_name = r->name.size();
                    longest = MapPosition(x, y);
                }
                const auto& u = c.unit_map.item(x, y);
                if (u && dynamic_cast<LandUnit*>(u.get()) && u->id != 0 && r->id == 4) dug_in = MapPosition(x, y);
            }
        ASSERT_GE(dug_in.x, 0);
        ASSERT_GE(longest.x, 0);
        auto& land = dynamic_cast<LandUnit&>(*c.unit_map.item(dug_in.x, dug_in.y));
        land.entrenchment = 0;
        const std::string entrenchment = window.unit_lines(land, dug_in, true)[UnitBoxLine::right_fourth].text;
        ASSERT_NE(entrenchment.find(" ("), std::string::npos) << entrenchment;

        std::vector<DrawnText> drawn;
        watch_drawn_texts([&](const DrawnText& t) { drawn.push_back(t); });
        struct Box {
            const char* what;
            std::function<void()> draw;
            Point place;
            int32_t width;
        };
        const Box boxes[] = {
            {"unit box", [&] { window.draw_unit_text_to_screen(dug_in.x, dug_in.y); }, window.unit_box_place(),
             window.unit_box_bitmap->width()},
            {"defender", [&] { window.draw_defender_text_to_screen(dug_in.x, dug_in.y); }, window.resource_box_place(),
             window.resource_box_bitmap->width()},
            {"resource", [&] { window.draw_resource_text_to_screen(longest.x, longest.y); },
             window.resource_box_place(), window.resource_box_bitmap->width()},
        };
        for (const Box& box : boxes) {
            SCOPED_TRACE(box.what);
            drawn.clear();
            box.draw();
            EXPECT_FALSE(drawn.empty());
            bool entrenchment_shown = false;
            for (const DrawnText& t : drawn) {
                EXPECT_GE(t.rectangle.left, box.place.x) << t.text;
                EXPECT_LE(t.rectangle.right, std::min(box.place.x + box.width, width)) << t.text;
                EXPECT_TRUE(drawn_text_fits(t)) << t.text;
                EXPECT_EQ(t.text.find("..."), std::string::npos) << t.text;
                entrenchment_shown = entrenchment_shown || t.text == " " + entrenchment;
            }
            if (std::string(box.what) == "defender") {
                EXPECT_TRUE(entrenchment_shown) << entrenchment;
            }
        }
        watch_drawn_texts({});
        if (width == 1024) {
            // The resource box as it shows the defender, kept for a person to look at.
            window.draw_defender_text_to_screen(dug_in.x, dug_in.y);
            const Point at = window.resource_box_place();
            const Bitmap& screen = *window.client_dc->bitmap();
            Bitmap box(width - at.x, std::min(110, height - at.y));
            for (int32_t y = 0; y < box.height(); ++y)
                for (int32_t x = 0; x < box.width(); ++x) box.set_pixel(x, y, screen.pixel(at.x + x, at.y + y));
            testing_screens::keep_picture(box, "defender_box_1024x768");
        }
    }
}

// A window whose failure report throws instead of ending the program, so a test sees what a failure left.
struct ThrowingReportWindow : GameDrawWindow {
    using GameDrawWindow::GameDrawWindow;
    void log_error(const std::string& routine, const std::string& text, std::optional<int32_t>) override
    {
        throw std::runtime_error(routine + ": " + text);
    }
};

TEST(LossEstimate, TheUnitOnAStruckResourceIsBackOnTheMapAfterAFailure)
{
    ThrowingReportWindow window{fixtures::sample_data_folder()};
    testing_screens::set_up_game_screen(window, 1024, 768);
    Campaign& c = *window.game->campaign;
    // A rocket unit next to a city with a unit on it; the rocket has no combat values, so the estimate fails
    // while the city's unit is off the map.
    MapPosition city(0, 0);
    for (int32_t y = 0; y < c.resource_map.height(); ++y)
        for (int32_t x = 0; x < c.resource_map.width(); ++x)
            if (c.resource_map.item(x, y) && c.resource_map.item(x, y)->id != 6 && c.unit_map.item(x, y) &&
                c.unit_map.item(x, y)->id != 21 && x + 2 < c.unit_map.width() && !c.unit_map.item(x + 2, y))
                city = MapPosition(x, y);
    const std::shared_ptr<Unit> defender = c.unit_map.item(city.x, city.y);
    ASSERT_TRUE(defender);
    auto rockets = std::make_shared<LandUnit>();
    rockets->id = 9;
    rockets->type_id = TypeId::land;
    rockets->control_id = 5;
    rockets->country_id = 5;
    const MapPosition source(city.x + 2, city.y);
    c.unit_map.write(source.x, source.y) = rockets;
    EXPECT_THROW(window.draw_estimated_combat_losses_text_to_screen(source, city), std::runtime_error);
    EXPECT_EQ(c.unit_map.item(city.x, city.y), defender);
}

} // namespace panel_lines_test
} // namespace qvk
