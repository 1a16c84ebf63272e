// Every dialog of the game on a real X server (Xvfb), over the sample data: a table of the dialogs, each
// opened, read back from the server once it shows what the dialog drew, kept in build/screens/, and held to
// three rules:
//   - every button has a word, written on its face and seen there, with the mouse away, with it over the
//     first button and with that button pressed;
//   - no pixel of the transparent key colour (magenta) is left anywhere on the screen;
//   - every text the dialog writes fits the box it is written in, and its letters stand on the dialog's picture;
//   - every control that rests on the dialog's picture (a list's arrows, a button of the picture's own) shows there
//     with the mouse away, not only once it is pressed.
//
// The test starts its own program again under xvfb-run with the X11 video driver; that child opens the
// window and the dialogs on the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/maps/convoy_map_dialog.h"
#include "dialogs/maps/map_dialog.h"
#include "dialogs/maps/properties_dialog.h"
#include "dialogs/maps/war_map_dialog.h"
#include "dialogs/messages/decision_message_main_dialog.h"
#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/production/new_units_dialog.h"
#include "dialogs/production/production_dialog.h"
#include "dialogs/production/purchase_unit_dialog.h"
#include "dialogs/reports/diplomacy_dialog.h"
#include "dialogs/reports/honours_dialog.h"
#include "dialogs/reports/losses_dialog.h"
#include "dialogs/reports/reports_dialog.h"
#include "dialogs/reports/victory_conditions_dialog.h"
#include "dialogs/research/research_dialog.h"
#include "dialogs/research/research_table_dialog.h"
#include "dialogs/setup/advanced_dialog.h"
#include "dialogs/setup/choose_side_dialog.h"
#include "dialogs/setup/multiplayer_dialog.h"
#include "dialogs/setup/options_dialog.h"
#include "dialogs/setup/saved_game_dialog.h"
#include "dialogs/setup/script_dialog.h"
#include "dialogs/setup/select_campaign_dialog.h"
#include "dialogs/setup/settings_dialog.h"
#include "dialogs/setup/text_entry_dialog.h"
#include "dialogs/setup/video_mode_dialog.h"
#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "game_screen_dialog_fixture.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "model/unit.h"
#include "support/drawn_texts.h"

// Last: the X headers define short macros.
#include "fixtures/x_display.h"
#include "support/country_ids.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace dialog_table_on_x_test {

using U = UnitIdConstants;

class DialogTableOnXChild : public GameScreenDialogTest<> {
protected:
    void SetUp() override
    {
        GameScreenDialogTest<>::SetUp();
        window.sound_effects = false;
        watch_drawn_texts([this](const DrawnText& drawn) {
            drawn_texts.push_back(drawn);
            if (!drawn.text.empty() && !drawn_text_fits(drawn)) cut.push_back(drawn);
        });
    }
    void TearDown() override
    {
        watch_drawn_texts({});
        EXPECT_TRUE(window.logged.empty()) << window.logged.front();
        GameScreenDialogTest<>::TearDown();
    }

    // Presents the screen until the server shows what the window drew; keeps the server's picture.
    Bitmap on_server(const std::string& name)
    {
        const ServerPicture seen = picture_on_server(
            width, height, [&] { present_screen(true); }, [&] { return window.capture(); });
        EXPECT_EQ(seen.differences, 0) << name << ": the server never showed the dialog";
        if (seen.shot.width() != 0) keep(seen.shot, "table_" + name);
        return seen.shot;
    }

    // The words a dialog writes on its buttons (the first `count` of them), each drawn on its button's face
    // since text `since` and seen there in the text's colour.
    void expect_words_on_faces(const Bitmap& shot, const std::vector<Rect>& buttons,
                               const std::vector<std::string>& words, size_t count, size_t since,
                               const std::string& name)
    {
        for (size_t i = 0; i < count && i < words.size() && i < buttons.size(); ++i) {
            EXPECT_FALSE(words[i].empty()) << name << ": button " << i << " has no word";
            const auto from = drawn_texts.begin() + std::ptrdiff_t(std::min(since, drawn_texts.size()));
            const bool drawn = std::any_of(from, drawn_texts.end(), [&](const DrawnText& t) {
                return t.text == words[i] && t.rectangle == buttons[i];
            });
            EXPECT_TRUE(drawn) << name << ": the word " << words[i] << " is not written on button " << i;
            int letters = 0;
            for (int y = buttons[i].top; y < buttons[i].bottom; ++y)
                for (int x = buttons[i].left; x < buttons[i].right; ++x)
                    letters += shot.pixel(x, y) == light_grey_font_color;
            EXPECT_GT(letters, 0) << name << ": the word " << words[i] << " does not show on button " << i;
        }
    }

    // The dialog's picture on the screen; empty for a dialog without one.
    template <class Dialog>
    static Rect picture_rectangle(const Dialog& d)
    {
        if (!d.dialog_bitmap) return Rect{};
        const Point o = d.dialog_origin();
        return Rect{o.x, o.y, o.x + d.dialog_bitmap->width(), o.y + d.dialog_bitmap->height()};
    }
    static bool inside(const Rect& part, const Rect& whole)
    {
        return part.left >= whole.left && part.top >= whole.top && part.right <= whole.right &&
               part.bottom <= whole.bottom;
    }
    // Parts of a dialog besides its buttons (switches, their words): each on the dialog's picture and clear
    // of every button.
    template <class Dialog>
    static void expect_parts_apart(const Dialog& d, const std::string& name, const std::vector<Rect>& parts)
    {
        const Rect picture = picture_rectangle(d);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(inside(parts[i], picture)) << name << ": part " << i << " lies off the dialog's picture";
            for (const Rect& button : d.button_rectangles())
                EXPECT_TRUE(parts[i].intersect(button).empty()) << name << ": part " << i << " lies on a button";
        }
    }

    // The texts the dialog of the row wrote whose letters stand off its picture. The main screen's help line
    // stands below the set-up dialogs, which write their hints there.
    template <class Dialog>
    void expect_texts_on_picture(const Dialog& d, const std::string& name)
    {
        const Rect picture = picture_rectangle(d);
        if (picture.empty()) return;
        const Rect help_line = window.main_screen_rectangle();
        for (size_t i = row_texts_start; i < drawn_texts.size(); ++i) {
            const DrawnText& t = drawn_texts[i];
            if (t.text.empty() || (window.show_main_screen && t.rectangle == help_line)) continue;
            const Rect letters = drawn_text_extent(t);
            EXPECT_TRUE(inside(letters, picture))
                << name << ": \"" << t.text << "\" is written off the dialog's picture, at " << letters.left << ", "
                << letters.top << " to " << letters.right << ", " << letters.bottom;
        }
    }

    // Whether a control shows in its rectangle: a good part of it stands out from the rectangle's most common
    // shade (a frame, a mark), as it never does on the even, faintly woven face of a dialog's picture.
    static bool shows_in(const Bitmap& shot, const Rect& r)
    {
        std::vector<int> shades;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const ColorRef c = shot.pixel(x, y);
                shades.push_back((299 * red_of(c) + 587 * green_of(c) + 114 * blue_of(c)) / 1000);
            }
        if (shades.empty()) return false;
        std::vector<int> sorted = shades;
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
        const int middle = sorted[sorted.size() / 2];
        const auto standing_out =
            std::count_if(shades.begin(), shades.end(), [&](int v) { return std::abs(v - middle) > 48; });
        return standing_out * 10 >= std::ptrdiff_t(shades.size());
    }

    // The rules of the table for one dialog on screen: a word on each button, no key colour, every resting
    // control seen, then the first button's word again with the mouse over it. `done` closes the dialog.
    template <class Dialog>
    void check(Scripted<Dialog>& d, const std::string& name, std::function<void()> done,
               const std::vector<Rect>& resting_controls = {})
    {
        const Bitmap shot = on_server(name);
        expect_texts_on_picture(d, name);
        for (size_t i = 0; i < resting_controls.size(); ++i)
            EXPECT_TRUE(shows_in(shot, resting_controls[i])) << name << ": control " << i << " does not show at rest";
        const std::vector<Rect> buttons = d.button_rectangles();
        const std::vector<std::string> words = d.button_labels();
        EXPECT_EQ(words.size(), buttons.size()) << name << ": a button without its word";
        const Rect picture = picture_rectangle(d);
        for (size_t i = 0; i < buttons.size() && !picture.empty(); ++i)
            EXPECT_TRUE(inside(buttons[i], picture)) << name << ": button " << i << " lies off the dialog's picture";
        expect_words_on_faces(shot, buttons, words, words.size(), row_texts_start, name);
        EXPECT_EQ(key_coloured_pixels(shot), 0) << name << ": pixels of the key colour";
        if (buttons.empty()) return done();
        const Point over = centre(buttons[0]);
        test_input::mouse_move(over.x, over.y);
        // Under the mouse, then pressed (the press is forgotten as the mouse leaves, so nothing runs).
        // The texts drawn from here on: the button the mouse drew again must carry its word.
        auto since = std::make_shared<size_t>(drawn_texts.size());
        auto names_stay = [this, name, buttons, words, since](const std::string& look) {
            const Bitmap shot = on_server(name + "_" + look);
            expect_words_on_faces(shot, buttons, words, 1, *since, name + " " + look);
            *since = drawn_texts.size();
        };
        d.then([&d, over, names_stay, done] {
            names_stay("hovered");
            test_input::left_button_down(over.x, over.y);
            d.then([&d, names_stay, done] {
                names_stay("pressed");
                test_input::mouse_move(2, 2);
                test_input::left_button_up(2, 2);
                d.then(done);
            });
        });
    }

    // Opens a dialog with `open`, checks it once shown, with the controls that rest on its picture that
    // `resting_controls` names, and closes it with Escape; then no text it wrote was cut by its box.
    template <class Dialog, class Open>
    void row(const std::string& name, Open open,
             std::function<std::vector<Rect>(const Dialog&)> resting_controls = nullptr)
    {
        cut.clear();
        row_texts_start = drawn_texts.size();
        Scripted<Dialog> dialog;
        dialog.when_shown = [&](Scripted<Dialog>& d) {
            check(
                d, name, [] { escape(); }, resting_controls ? resting_controls(d) : std::vector<Rect>{});
        };
        open(dialog);
        EXPECT_TRUE(dialog.shown) << name;
        expect_no_cut_texts(name);
    }
    void expect_no_cut_texts(const std::string& name)
    {
        for (const DrawnText& drawn : cut)
            ADD_FAILURE() << name << ": \"" << drawn.text << "\" is cut by its box of " << drawn.rectangle.width()
                          << " x " << drawn.rectangle.height();
        cut.clear();
    }
    static Point centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    static void escape() { test_input::key_press(VirtualKey::escape, CharacterCode::escape); }
    template <class Holds>
    MapPosition first_where(Holds&& holds)
    {
        for (int32_t x0 = 0; x0 < window.map_width; ++x0)
            for (int32_t y0 = 0; y0 < window.map_height; ++y0)
                if (holds(x0, y0)) return MapPosition(x0, y0);
        return MapPosition(-1, -1);
    }

    std::vector<DrawnText> cut, drawn_texts;
    size_t row_texts_start = 0; // the first text the dialog of the row drew
};

TEST_F(DialogTableOnXChild, TheDialogsOverTheGameScreen)
{
    if (!std::getenv("QVK_DIALOG_TABLE_ON_X")) GTEST_SKIP() << "run by DialogTableOnXServer";
    campaign().show_war_map = campaign().show_convoy_map = true;
    window.game->options->research = window.game->options->diplomacy = true;

    // The game screen's unit box and defender box, for every unit of the map, none entrenched yet, each in
    // full view, so that its name line carries its own name with its kind and country.
    cut.clear();
    drawn_texts.clear();
    const bool fog_of_war = window.game->options->fog_of_war;
    window.game->options->fog_of_war = false;
    std::vector<std::string> names_drawn;
    for (int32_t y = 0; y < window.map_height; ++y)
        for (int32_t x = 0; x < window.map_width; ++x)
            if (const auto& unit = campaign().unit_map.item(x, y)) {
                if (auto* land = dynamic_cast<LandUnit*>(unit.get())) land->entrenchment = 0;
                window.draw_unit_text_to_screen(x, y);
                window.draw_defender_text_to_screen(x, y);
                if (!unit->name.empty()) names_drawn.push_back(unit->name);
            }
    window.game->options->fog_of_war = fog_of_war;
    // The name lines of the sample's longest names were among them, in both boxes.
    const ScreenLayout layout = window.screen_layout();
    ASSERT_FALSE(names_drawn.empty());
    const std::string longest = *std::max_element(names_drawn.begin(), names_drawn.end(),
                                                  [](const auto& a, const auto& b) { return a.size() < b.size(); });
    for (const Rect& box : {layout.unit_box_line(UnitBoxLine::name), layout.defender_box_line(UnitBoxLine::name)})
        EXPECT_TRUE(std::any_of(drawn_texts.begin(), drawn_texts.end(),
                                [&](const DrawnText& t) {
                                    // At the line's place, its right end cut where the box's picture ends first.
                                    return t.rectangle.left == box.left && t.rectangle.top == box.top &&
                                           t.text.find(longest) != std::string::npos;
                                }))
            << "no name line of " << longest;
    expect_no_cut_texts("unit and defender boxes");

    row<QuestionMessageMainDialog>("question", [&](auto& d) {
        d.activate_dialog(window, white_color, "End the turn?", "", "", "Your units still have moves.");
    });
    row<InformationMessageMainDialog>("information", [&](auto& d) {
        d.activate_dialog(window, white_color, "Saved", "", "", "The game was saved.");
    });
    row<DecisionMessageMainDialog>("decision", [&](auto& d) {
        d.activate_dialog(window, "Spain is asked to join the Axis. %NDoes Spain agree?", "", "");
    });
    row<PurchaseUnitDialog>("purchase", [&](auto& d) { d.activate_dialog(window); });
    row<GameProductionDialog>("production", [&](auto& d) { d.activate_dialog(window, CountryIdConstants::germany); });
    row<ResearchDialog>("research", [&](auto& d) { d.run_dialog(window); });
    row<ResearchTableDialog>("research_table", [&](auto& d) { d.run_dialog(window); });
    row<DiplomacyDialog>("diplomacy", [&](auto& d) { d.activate_dialog(window); });
    row<ReportsDialog>("reports", [&](auto& d) { d.activate_dialog(window); });
    row<LossesDialog>("losses", [&](auto& d) { d.activate_dialog(window); });
    const std::string conditions =
        folder.game_path() + "Campaigns\\_" + campaign().name + "\\Interface\\victory_conditions.bmp";
    row<VictoryConditionsDialog>("victory_conditions", [&](auto& d) { d.activate_dialog(window, conditions); });

    // The unit dialogs, on an Axis corps.
    std::shared_ptr<Unit> unit = select_axis_unit(U::corps);
    ASSERT_TRUE(unit);
    for (const char* line : {"Sedan\tMay 1940", "Dunkirk\tJune 1940"}) unit->battle_honours.extend(line);
    row<HonoursDialog>("honours", [&](auto& d) { d.activate_dialog(window, unit); });
    row<PropertiesDialog>("properties_unit", [&](auto& d) { d.activate_dialog(window, unit); });
    row<UpgradeDialog>("upgrade", [&](auto& d) { d.activate_dialog(window, unit); });
    row<RenameDialog>("rename", [&](auto& d) { d.run_dialog(window); });
    unit->set_strength(5);
    country(unit->control_id).set_mpp(2000);
    const auto max_button = [](const ReinforceUnitDialog& d) {
        return std::vector<Rect>{d.reinforce_max_button_rectangle()};
    };
    row<ReinforceUnitDialog>(
        "reinforce", [&](auto& d) { d.activate_dialog(window, false); }, max_button);
    row<ReinforceUnitDialog>(
        "elite_reinforcements", [&](auto& d) { d.activate_dialog(window, true); }, max_button);
    row<FortifyDialog>("fortify", [&](auto& d) { d.run_dialog(window); });
    row<NewUnitsDialog>(
        "new_units", [&](auto& d) { d.activate_dialog(window); },
        [](const NewUnitsDialog& d) {
            return std::vector<Rect>{d.new_units_up_arrow_rectangle(), d.new_units_down_arrow_rectangle()};
        });
    const MapPosition city_at = first_where([&](int32_t x0, int32_t y0) {
        const auto& r = campaign().resource_map.item(x0, y0);
        return r && r->id == ResourceIdConstants::city && !r->name.empty();
    });
    ASSERT_GE(city_at.x, 0);
    window.last_resource_position_selected = city_at;
    row<PropertiesDialog>("properties_resource", [&](auto& d) {
        d.activate_dialog(window, campaign().resource_map.item(city_at.x, city_at.y));
    });

    // The map dialog, and the war map and the convoy map opened from it.
    cut.clear();
    Scripted<MapDialog> map;
    auto war_map_dialog = std::make_unique<Scripted<WarMapDialog>>();
    auto convoy_map_dialog = std::make_unique<Scripted<ConvoyMapDialog>>();
    Scripted<WarMapDialog>& war_map = *war_map_dialog;
    Scripted<ConvoyMapDialog>& convoy_map = *convoy_map_dialog;
    map.war_map = std::move(war_map_dialog);
    map.convoy_map = std::move(convoy_map_dialog);
    war_map.when_shown = [&](auto& d) {
        check(d, "war_map", [&] {
            escape();
            map.then([&] {
                expect_no_cut_texts("war_map");
                row_texts_start = drawn_texts.size();
                const Point p = centre(map.open_convoy_map_button_rectangle());
                test_input::mouse_move(p.x, p.y);
                test_input::left_click(p.x, p.y);
            });
        });
    };
    convoy_map.when_shown = [&](auto& d) {
        check(d, "convoy_map", [&] {
            escape();
            map.then([&] {
                expect_no_cut_texts("convoy_map");
                escape();
            });
        });
    };
    map.when_shown = [&](auto& d) {
        check(d, "map", [&] {
            expect_no_cut_texts("map");
            row_texts_start = drawn_texts.size();
            const Point p = centre(d.open_war_map_button_rectangle());
            test_input::mouse_move(p.x, p.y);
            test_input::left_click(p.x, p.y);
        });
    };
    row_texts_start = drawn_texts.size();
    map.activate_dialog(window);
    EXPECT_TRUE(map.shown && war_map.shown && convoy_map.shown);
    expect_no_cut_texts("map");

    // The options during a game, and the dialogs they open.
    row<OptionsDialog>("options_in_game", [&](auto& d) { d.activate_dialog(window); });
}

TEST_F(DialogTableOnXChild, TheSetUpDialogsOverTheMainScreen)
{
    if (!std::getenv("QVK_DIALOG_TABLE_ON_X")) GTEST_SKIP() << "run by DialogTableOnXServer";
    // The set-up dialogs as a new game shows them: the main screen behind, the campaign chosen.
    window.show_game = false;
    window.show_main_screen = true;

    row<SelectCampaignDialog>(
        "select_campaign", [&](auto& d) { d.activate_dialog(window); },
        [](const SelectCampaignDialog& d) {
            return std::vector<Rect>{d.up_arrow_rectangle(), d.down_arrow_rectangle()};
        });
    row<ChooseSideDialog>("choose_side", [&](auto& d) { d.activate_dialog(window, false); });
    row<ChooseSideDialog>("network_choose_side", [&](auto& d) { d.activate_dialog(window, true); });
    row<OptionsDialog>("options", [&](auto& d) { d.activate_dialog(window); });
    row<AdvancedDialog>("advanced", [&](auto& d) { d.activate_dialog(window); });
    row<ScriptDialog>(
        "script", [&](auto& d) { d.activate_dialog(window); },
        [](const ScriptDialog& d) {
            return std::vector<Rect>{d.script_up_arrow_rectangle(), d.script_down_arrow_rectangle(),
                                     d.event_up_arrow_rectangle(), d.event_down_arrow_rectangle()};
        });
    // The settings' three switches and their words stand on its picture, apart from its button; the display
    // modes are written inside their list box, clear of the frame round the chosen one; the list's arrows show.
    row<SettingsDialog>("settings", [&](auto& d) {
        d.when_shown = [&](auto& shown) {
            std::vector<Rect> parts;
            for (const Rect& r : {shown.tool_tips_switch_rectangle(), shown.full_screen_switch_rectangle(),
                                  shown.sound_effects_switch_rectangle()}) {
                parts.push_back(r);
                parts.push_back(SettingsDialog::text_rectangle_of(r));
            }
            expect_parts_apart(shown, "settings", parts);
            const Rect frame = shown.video_mode_highlight_rectangle(1);
            const Rect inside_frame{frame.left + 1, shown.video_mode_box_rectangle().top, frame.right - 1,
                                    shown.video_mode_box_rectangle().bottom};
            int modes = 0;
            for (size_t i = row_texts_start; i < drawn_texts.size(); ++i)
                for (int32_t k = 1; k <= 6; ++k)
                    if (drawn_texts[i].rectangle == shown.video_mode_row_rectangle(k)) {
                        ++modes;
                        EXPECT_TRUE(inside(drawn_text_extent(drawn_texts[i]), inside_frame))
                            << "settings: the display mode " << drawn_texts[i].text << " runs out of its list box";
                    }
            EXPECT_GT(modes, 0) << "settings: no display mode written";
            check(shown, "settings", [] { escape(); }, {shown.up_arrow_rectangle(), shown.down_arrow_rectangle()});
        };
        d.activate_dialog(window);
    });
    SavedGameEntry saved;
    saved.path = folder.game_path() + "Save\\Summer offensive.sav";
    saved.folder = "Save";
    saved.name = "Summer offensive";
    saved.readable = true;
    saved.game_date = Date(1941, 6, 22);
    saved.axis_turn = true;
    saved.date_stamp = Date(2026, 12, 29);
    row<SavedGameDialog>("saved_games", [&](auto& d) { d.activate_dialog(window, {saved}); });
    row<TextEntryDialog>("text_entry", [&](auto& d) {
        d.activate_dialog(window, "Save game", "The name of the saved game:", false, "");
    });
    row<MultiplayerDialog>("multiplayer", [&](auto& d) { d.activate_dialog(window); });

    // The video mode dialog draws its panel itself, and the word of its button on it as the others do.
    row<VideoModeDialog>("video_mode", [&](auto& d) { d.activate_dialog(window); });
}

TEST(DialogTableOnXServer, RunsTheDialogTableOnXvfb)
{
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_DIALOG_TABLE_ON_X", .filter = "DialogTableOnXChild.*", .log_name = "dialog_table_on_x"});
}

} // namespace dialog_table_on_x_test
} // namespace qvk::testing
