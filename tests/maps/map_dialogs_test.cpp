// The map dialog, the war map and the convoy map over the sample campaign's game screen: the picture of the
// whole map with its markers and the pick of a tile, the flashing, the buttons each campaign allows, the
// flags and their selection, the declaration of war with its warnings and question, and the convoys' flags,
// panel and percentage arrows.
#include <gtest/gtest.h>

#include "dialogs/maps/convoy_map_dialog.h"
#include "dialogs/maps/convoy_standing.h"
#include "dialogs/maps/map_dialog.h"
#include "dialogs/maps/scaled_map.h"
#include "dialogs/maps/war_map_dialog.h"
#include "dialogs/messages/message_box_dialog.h"
#include "events/convoy_event.h"
#include "map_dialogs_fixture.h"
#include "model/country.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/unit.h"
#include "rules/turn/convoy_lists.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "window/map_geometry.h"

namespace qvk::testing {
namespace map_dialogs_test {

using A = PoliticalAlignmentConstants;
using C = CountryIdConstants;

class MapDialogs : public MapDialogsTest {
protected:
    // The unit of the side to move whose marker is drawn last: nothing covers it.
    std::optional<MapPosition> last_own_unit()
    {
        std::optional<MapPosition> last;
        for (int32_t x = 0; x < window.map_width; ++x)
            for (int32_t y = 0; y < window.map_height; ++y)
                if (const auto& u = campaign().unit_map.item(x, y); u && window.game->friendly_unit(*u))
                    last = MapPosition(x, y);
        return last;
    }
    // The pixel at the middle of the marker of a unit at the position, as drawn on the screen and as the
    // sheet holds it.
    std::pair<ColorRef, ColorRef> marker_middle(MapDialog& d, const MapPosition& p, int32_t sprite)
    {
        const Sprite& s = d.activation_sprite_array.item(sprite);
        const Point at =
            scaled_map_point(d.map_image_rectangle(), window.map_width, window.map_height, p, s.width, s.height);
        return {d.client_dc->get_pixel(at.x + s.width / 2, at.y + s.height / 2),
                d.activation_sprite_dc->get_pixel(s.source_x + s.width / 2, s.source_y + s.height / 2)};
    }
};

TEST_F(MapDialogs, TheWholeMapWithItsMarkersAndAClickPicksTheTileToCentreOn)
{
    campaign().show_war_map = true;
    campaign().show_convoy_map = true;
    const std::optional<MapPosition> own = last_own_unit();
    ASSERT_TRUE(own);
    Scripted<MapDialog> dialog;
    MapPosition picked;
    dialog.when_shown = [&](MapDialog& d) {
        const Rect picture = d.map_image_rectangle();
        EXPECT_EQ(picture.width(), 1002);
        // The picture is the war map as the window rendered it, markers aside.
        const Bitmap& war_map = *window.war_map_buffer_surface->bitmap();
        int same = 0, probes = 0;
        for (int32_t y = 5; y < picture.height(); y += 37)
            for (int32_t x = 5; x < picture.width(); x += 41, ++probes)
                same += d.client_dc->get_pixel(picture.left + x, picture.top + y) == war_map.pixel(x, y);
        EXPECT_GT(same, probes * 3 / 4);
        const auto [shown, sheet] = marker_middle(d, *own, campaign().unit_map.item(own->x, own->y)->country_id);
        EXPECT_EQ(shown, sheet) << "the marker of the side to move's last unit";
        EXPECT_EQ(d.map_button_states, (std::array<int32_t, 3>{0, 0, 0}));
        const Point at{picture.left + 300, picture.top + 200};
        picked = scaled_map_mouse_position(picture, window.map_width, window.map_height, at.x, at.y);
        test_input::left_click(at.x, at.y);
    };
    EXPECT_EQ(dialog.activate_dialog(window), picked);
    EXPECT_TRUE(dialog.shown);
    EXPECT_FALSE(dialog.flash_timer.started) << "closing stops the flashing";

    // The return button and Escape pick nothing.
    dialog.shown = false;
    dialog.when_shown = [&](MapDialog& d) { click(d.return_button_rectangle()); };
    EXPECT_EQ(dialog.activate_dialog(window), std::nullopt);
    dialog.shown = false;
    dialog.when_shown = [&](MapDialog&) { escape(); };
    EXPECT_EQ(dialog.activate_dialog(window), std::nullopt);
}

TEST_F(MapDialogs, TheButtonsFollowEachCampaignOpenedInTheRun)
{
    Scripted<MapDialog> dialog;
    campaign().show_war_map = false;
    campaign().show_convoy_map = false;
    dialog.when_shown = [&](MapDialog& d) {
        EXPECT_EQ(d.map_button_states, (std::array<int32_t, 3>{4, 4, 0}));
        // A disabled button neither presses nor opens its map.
        click(d.open_war_map_button_rectangle());
        click(d.open_convoy_map_button_rectangle());
        dialog.then([&] { escape(); });
    };
    dialog.activate_dialog(window);
    EXPECT_EQ(dialog.war_map, nullptr);
    EXPECT_EQ(dialog.convoy_map, nullptr);

    // The next campaign of the run allows the war map: its button is enabled and opens it; the map dialog
    // waits, and paints again when it is back.
    campaign().show_war_map = true;
    auto war_map = std::make_unique<Scripted<WarMapDialog>>();
    Scripted<WarMapDialog>& opened = *war_map;
    dialog.war_map = std::move(war_map);
    bool flashing_while_open = true;
    bool flashing_after = false;
    opened.when_shown = [&](WarMapDialog&) {
        flashing_while_open = dialog.flash_timer.started;
        escape();
        // Once the war map has closed, the map dialog flashes again.
        dialog.then([&] {
            flashing_after = dialog.flash_timer.started;
            escape();
        });
    };
    dialog.shown = false;
    dialog.when_shown = [&](MapDialog& d) {
        EXPECT_EQ(d.map_button_states, (std::array<int32_t, 3>{0, 4, 0}));
        click(d.open_war_map_button_rectangle());
    };
    dialog.activate_dialog(window);
    EXPECT_TRUE(dialog.shown);
    EXPECT_TRUE(opened.shown);
    EXPECT_FALSE(flashing_while_open);
    EXPECT_TRUE(flashing_after);
}

TEST_F(MapDialogs, TheUnitsThatMayStillActFlashTwiceASecond)
{
    const std::optional<MapPosition> own = last_own_unit();
    ASSERT_TRUE(own);
    Unit& unit = *campaign().unit_map.item(own->x, own->y);
    unit.set_action_points(1);
    Scripted<MapDialog> dialog;
    dialog.when_shown = [&](MapDialog& d) {
        dialog.then([&] {
            const int32_t id = unit.country_id;
            // The first tick after the opening draws the normal markers only.
            d.flash_timer.start_time -= 600;
            d.animate_flashing();
            EXPECT_TRUE(d.active_units_flashing);
            EXPECT_EQ(marker_middle(d, *own, id).first, marker_middle(d, *own, id).second);
            // A tick before 500 ms have passed does nothing.
            d.animate_flashing();
            EXPECT_TRUE(d.active_units_flashing);
            d.flash_timer.start_time -= 600;
            d.animate_flashing();
            EXPECT_FALSE(d.active_units_flashing);
            const auto [shown, flash] = marker_middle(d, *own, id + 45);
            EXPECT_EQ(shown, flash) << "the flash marker";
            // Without action points or strikes the unit does not flash.
            unit.set_action_points(0);
            unit.set_strikes(0);
            d.flash_timer.start_time -= 600;
            d.animate_flashing();
            d.flash_timer.start_time -= 600;
            d.animate_flashing();
            EXPECT_EQ(marker_middle(d, *own, id).first, marker_middle(d, *own, id).second);
            escape();
        });
    };
    dialog.activate_dialog(window);
    EXPECT_TRUE(dialog.shown);
}

// ---- the war map ----

class WarMap : public MapDialogsTest {
protected:
    void SetUp() override
    {
        MapDialogsTest::SetUp();
        auto question = std::make_unique<Scripted<QuestionMessageDialog>>();
        auto information = std::make_unique<Scripted<InformationMessageDialog>>();
        question_box = question.get();
        information_box = information.get();
        dialog.question_dialog = std::move(question);
        dialog.information_dialog = std::move(information);
    }
    // The id of a country that shows a flag.
    int32_t flagged(int32_t id) { return dialog.flag_rect_array[id].width() > 0 ? id : 0; }
    // Answers the next question, or acknowledges the next warning, and writes down what it said.
    void answer(int32_t button)
    {
        question_box->shown = information_box->shown = false;
        question_box->when_shown = [&, button](auto& box) {
            asked.push_back(box.message_3);
            click(box.button_rectangles()[button]);
        };
        information_box->when_shown = [&](auto& box) {
            warned.push_back(box.message_3);
            click(box.button_rectangles()[0]);
        };
    }

    Scripted<WarMapDialog> dialog;
    Scripted<QuestionMessageDialog>* question_box = nullptr;
    Scripted<InformationMessageDialog>* information_box = nullptr;
    std::vector<std::string> asked, warned;
};

TEST_F(WarMap, EveryStandingCountryShowsItsFlagAndAClickSelectsIt)
{
    campaign().axis_turn = true;
    dialog.when_shown = [&](WarMapDialog& d) {
        for (int32_t id = 1; id <= C::highest_id; ++id) {
            const Country& c = country(id);
            const bool standing = !c.surrendered && !c.annexed && !c.capitals_list.is_empty();
            EXPECT_EQ(d.flag_rect_array[id].width() > 0, standing) << id;
        }
        ASSERT_EQ(flagged(C::germany), C::germany);
        ASSERT_EQ(flagged(C::poland), C::poland);
        click(d.flag_rect_array[C::poland]);
        dialog.then([&] {
            EXPECT_EQ(d.last_flag_highlighted, C::poland);
            // The selection frame is on the screen, the plain frame still in the buffer.
            const Rect r = d.flag_rect_array[C::poland];
            const Sprite& frame = d.flag_highlights_sprite_array.item(7);
            const ColorRef corner = d.flag_highlights_sprite_dc->get_pixel(frame.source_x + 1, frame.source_y + 1);
            EXPECT_EQ(d.client_dc->get_pixel(r.left - 5, r.top - 5), corner);
            click(d.flag_rect_array[C::germany]);
            dialog.then([&] {
                EXPECT_EQ(d.last_flag_highlighted, C::germany);
                // The old flag's surroundings are back as the buffer has them.
                EXPECT_EQ(d.client_dc->get_pixel(r.left - 5, r.top - 5),
                          d.client_buffer_dc->get_pixel(r.left - 5, r.top - 5));
                test_input::right_button_down(10, 10);
                dialog.then([&] {
                    EXPECT_EQ(d.last_flag_highlighted, WarMapDialog::no_flag);
                    click(d.show_activations_button_rectangle());
                    dialog.then([&] {
                        EXPECT_TRUE(d.show_activations);
                        click(d.return_button_rectangle());
                    });
                });
            });
        });
    };
    EXPECT_EQ(dialog.run_dialog(window), 2);
    EXPECT_TRUE(dialog.shown);
}

TEST_F(WarMap, WarIsDeclaredOnlyWhereItMayBeAndOnlyAfterYes)
{
    campaign().axis_turn = true;
    const std::string own_side = window.localized_text("#WAR_MAP_DIALOG_TEXT_1=");
    const std::string at_war = window.localized_text("#WAR_MAP_DIALOG_TEXT_2=");
    const std::string question = window.localized_text("#WAR_MAP_DIALOG_TEXT_4=") + " " +
                                 window.localized_text("#SWEDEN=") + window.localized_text("#WAR_MAP_DIALOG_TEXT_5=");
    struct Case {
        const char* what;
        int32_t id;
        Alignment alignment;
        int activation;
        int32_t button; // 0 yes, 1 no
        std::string said;
        bool declared;
    } cases[] = {
        {"a major of the side to move", C::italy, A::axis, 50, 0, own_side, false},
        {"a minor of the side to move at war", C::sweden, A::axis, 100, 0, own_side, false},
        {"a minor of the side to move not at war", C::sweden, A::axis, 60, 0, question, true},
        {"a neutral at war", C::sweden, A::neutral, 100, 0, at_war, false},
        {"a neutral, answered no", C::sweden, A::neutral, 10, 1, question, false},
        {"a neutral, answered yes", C::sweden, A::neutral, 10, 0, question, true},
        {"an enemy minor not at war", C::sweden, A::allied, 10, 0, question, true},
    };
    dialog.when_shown = [&](WarMapDialog& d) {
        dialog.then([&] {
            for (const Case& c : cases) {
                country(c.id).set_alignment(c.alignment);
                country(c.id).set_activation(c.activation);
                asked.clear();
                warned.clear();
                window.declared.clear();
                answer(c.button);
                d.last_flag_highlighted = c.id;
                d.declare_war();
                const std::vector<std::string>& said = c.said == question ? asked : warned;
                EXPECT_EQ(said, std::vector<std::string>{c.said}) << c.what;
                EXPECT_EQ(window.declared, c.declared ? std::vector<int32_t>{c.id} : std::vector<int32_t>{}) << c.what;
                // A question clears the selection; a warning keeps it.
                EXPECT_EQ(d.last_flag_highlighted, c.said == question ? WarMapDialog::no_flag : c.id) << c.what;
            }
            EXPECT_TRUE(window.replay_list.is_empty()) << "no record outside e-mail and network games";
            window.game->options->email = true;
            country(C::sweden).set_activation(10);
            answer(0);
            d.last_flag_highlighted = C::sweden;
            d.declare_war();
            ASSERT_EQ(window.replay_list.count(), 1);
            EXPECT_EQ(window.replay_list.first()->type, 11);
            EXPECT_EQ(window.replay_list.first()->country_id, C::sweden);
            window.game->options->email = false;
            // Nothing selected: nothing asked.
            asked.clear();
            warned.clear();
            answer(0);
            d.last_flag_highlighted = WarMapDialog::no_flag;
            d.declare_war();
            EXPECT_TRUE(asked.empty() && warned.empty());
            escape();
        });
    };
    dialog.run_dialog(window);
    EXPECT_TRUE(dialog.shown);
}

TEST_F(WarMap, NoWarIsDeclaredOnceTheGameIsOver)
{
    campaign().game_over = true;
    dialog.when_shown = [&](WarMapDialog& d) {
        EXPECT_EQ(d.war_map_button_states[0], 4);
        d.last_flag_highlighted = C::sweden;
        answer(0);
        click(d.declare_war_button_rectangle());
        dialog.then([&] { escape(); });
    };
    dialog.run_dialog(window);
    EXPECT_TRUE(asked.empty() && warned.empty());
    EXPECT_TRUE(window.declared.empty());
}

// The sample campaign's own convoys, listed as a game opens: each sender's flag stands on the map at its
// capital, whether its convoy sails or waits for its countries.
TEST_F(MapDialogs, TheSampleCampaignsConvoysShowTheirSendersFlags)
{
    campaign().show_convoy_map = true;
    window.game->make_script_variable_arrays(); // as a new game draws them
    rebuild_convoy_event_lists(*window.game, false);
    const ConvoyList& sailing = window.game->active_convoy_event_list;
    const ConvoyList& waiting = window.game->inactive_convoy_event_list;
    ASSERT_EQ(sailing.count() + waiting.count(), 2) << "one convoy of each sender: Canada's and the USA's";
    Scripted<ConvoyMapDialog> dialog;
    dialog.when_shown = [&](ConvoyMapDialog& d) {
        keep_picture(*d.client_dc->bitmap(), "convoy_map_sample_campaign");
        for (const int32_t sender : {C::canada, C::usa}) {
            const Rect r = d.flag_rect_array[sender];
            EXPECT_GT(r.width(), 0) << sender;
            // The flag itself, as its sheet has it, in the middle of its rectangle.
            const Sprite& flag = window.flag_sprite_array.item(sender);
            EXPECT_EQ(d.client_dc->get_pixel(r.left + flag.width / 2, r.top + flag.height / 2),
                      window.flag_sprite_dc->get_pixel(flag.source_x + flag.width / 2, flag.source_y + flag.height / 2))
                << sender;
        }
        escape();
    };
    dialog.run_dialog(window);
    EXPECT_TRUE(dialog.shown);
}

// ---- the convoy map ----

class ConvoyMap : public MapDialogsTest {
protected:
    void SetUp() override
    {
        MapDialogsTest::SetUp();
        campaign().axis_turn = false;
        window.game->options->fog_of_war = true;
        const std::vector<MapPosition> uk_ports = ports_of(C::uk);
        ASSERT_GE(uk_ports.size(), 2u) << "the sample campaign gives the UK two ports";
        // The UK ships a share of its income from one of its ports to another, for the USA.
        convoy = std::make_shared<ConvoyEvent>();
        convoy->name = "  Atlantic";
        convoy->flag = true;
        convoy->country_id = C::uk;
        convoy->transfer_id = C::usa;
        convoy->source_position = std::make_shared<MapPosition>(uk_ports[0]);
        convoy->destination_position = std::make_shared<MapPosition>(uk_ports[1]);
        convoy->season_decrease_array = Array<int32_t>(1, {100, 100, 100, 100});
        convoy->percentage = 10;
        convoy->max_percentage = 11;
        window.game->active_convoy_event_list.extend(convoy);
    }
    std::vector<MapPosition> ports_of(int32_t id)
    {
        std::vector<MapPosition> ports;
        for (int32_t x = 0; x < window.map_width; ++x)
            for (int32_t y = 0; y < window.map_height; ++y) {
                const auto& r = campaign().resource_map.item(x, y);
                const Tile& t = *campaign().tile_map.item(x, y);
                if (r && r->id == ResourceIdConstants::port && t.country_id == id && t.control_id == id)
                    ports.push_back(MapPosition(x, y));
            }
        return ports;
    }
    Resource& source_port()
    {
        return *campaign().resource_map.item(convoy->source_position->x, convoy->source_position->y);
    }

    Scripted<ConvoyMapDialog> dialog;
    std::shared_ptr<ConvoyEvent> convoy;
};

TEST_F(ConvoyMap, AMajorOfTheSideToMoveStepsItsShareWithTheArrows)
{
    source_port().set_resource_strength(10);
    dialog.when_shown = [&](ConvoyMapDialog& d) {
        ASSERT_GT(d.flag_rect_array[C::uk].width(), 0);
        click(d.flag_rect_array[C::uk]);
        dialog.then([&] {
            EXPECT_EQ(d.last_flag_highlighted, C::uk);
            ASSERT_TRUE(d.arrows_in_use());
            // The panel: the name without its blanks, what it carries, its share.
            const std::vector<ConvoyMapDialog::PanelLine> lines = d.convoy_panel_lines();
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[0].text, "Atlantic");
            EXPECT_EQ(lines[0].colour, white_color);
            EXPECT_EQ(lines[2].text.rfind("10% ", 0), 0u) << lines[2].text;
            EXPECT_EQ(lines[2].format, text_left);
            click(d.up_arrow_rectangle());
            click(d.up_arrow_rectangle()); // at the maximum: nothing
            dialog.then([&] {
                EXPECT_EQ(convoy->percentage, 11);
                EXPECT_EQ(d.convoy_panel_lines()[2].text.rfind("11% ", 0), 0u);
                for (int i = 0; i < 12; ++i) click(d.down_arrow_rectangle());
                dialog.then([&] {
                    EXPECT_EQ(convoy->percentage, 0) << "never below 0";
                    // A click in the panel keeps the selection; one on the map beside the flags clears it.
                    click(Rect{d.text_panel_rectangle().left, d.text_panel_rectangle().top,
                               d.text_panel_rectangle().left + 20, d.text_panel_rectangle().top + 20});
                    dialog.then([&] {
                        EXPECT_EQ(d.last_flag_highlighted, C::uk);
                        const Rect picture = d.map_image_rectangle();
                        test_input::left_click(picture.left + 3, picture.top + 3);
                        dialog.then([&] {
                            EXPECT_EQ(d.last_flag_highlighted, ConvoyMapDialog::no_flag);
                            click(d.return_button_rectangle());
                        });
                    });
                });
            });
        });
    };
    EXPECT_EQ(dialog.run_dialog(window), 1);
    EXPECT_TRUE(dialog.shown);
}

TEST_F(ConvoyMap, AConvoyWhoseRouteCannotRunHasNoArrowsAndItsShareStays)
{
    source_port().set_resource_strength(0);
    dialog.when_shown = [&](ConvoyMapDialog& d) {
        EXPECT_TRUE(d.failed_full_convoy_array[C::uk]);
        click(d.flag_rect_array[C::uk]);
        dialog.then([&] {
            EXPECT_FALSE(d.arrows_in_use());
            const std::vector<ConvoyMapDialog::PanelLine> lines = d.convoy_panel_lines();
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[0].colour, grey_color) << "a failed convoy of the side to move";
            // Where the arrows would be, a press and a release change nothing.
            click(d.up_arrow_rectangle());
            click(d.down_arrow_rectangle());
            dialog.then([&] { escape(); });
        });
    };
    dialog.run_dialog(window);
    EXPECT_EQ(convoy->percentage, 10);
}

TEST_F(ConvoyMap, UnderFogTheOtherSideShowsOnlyItsConvoysName)
{
    source_port().set_resource_strength(10);
    campaign().axis_turn = true;
    dialog.when_shown = [&](ConvoyMapDialog& d) {
        d.last_flag_highlighted = C::uk;
        const std::vector<ConvoyMapDialog::PanelLine> lines = d.convoy_panel_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "Atlantic");
        EXPECT_EQ(lines[0].colour, gold_font_color);
        EXPECT_EQ(lines[0].place, d.hint_line_rectangle());
        EXPECT_FALSE(d.arrows_in_use());
        // Without fog the details show, still in gold; a convoy waiting for its countries shows how far
        // each of them is.
        window.game->options->fog_of_war = false;
        convoy->transfer_id_trigger = 101;
        const std::vector<ConvoyMapDialog::PanelLine> waiting = d.convoy_panel_lines();
        ASSERT_EQ(waiting.size(), 3u);
        EXPECT_EQ(waiting[1].colour, white_color) << "the sender has reached its threshold";
        EXPECT_EQ(waiting[2].colour, medium_grey_font_color) << "the receiver has not";
        EXPECT_NE(waiting[2].text.find("(>= 101%)"), std::string::npos) << waiting[2].text;
        d.last_flag_highlighted = ConvoyMapDialog::no_flag;
        escape();
    };
    dialog.run_dialog(window);
    EXPECT_TRUE(dialog.shown);
}

TEST_F(ConvoyMap, ACountryWithoutACapitalHasNoFlag)
{
    country(C::uk).capitals_list = LinkedList<std::shared_ptr<MapPosition>>();
    dialog.when_shown = [&](ConvoyMapDialog& d) {
        EXPECT_EQ(d.flag_rect_array[C::uk].width(), 0);
        escape();
    };
    dialog.run_dialog(window);
    EXPECT_TRUE(dialog.shown);
}

} // namespace map_dialogs_test
} // namespace qvk::testing
