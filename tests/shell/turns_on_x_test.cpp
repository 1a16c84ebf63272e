// Whole turns against the computer, played through the real program on an X server (Xvfb) as a person plays
// them: after every computer turn the mouse goes over the map, over its units and tiles, the N key selects
// the next unit that can act, a click selects it again and the mouse goes round it; the turn is ended with
// Ctrl+E. The Axis plays three turns with a save and a load between two of them, then the game is taken on to
// its last day and played to the victory summary and back to the main menu; the Allies play two turns of
// their own. A picture of each turn is kept in build/screens/ (turns_*.png), and none of them may show the
// key colour. No step may end the program or write the error log.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/player_window.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/turn_file.h"
#include "model/unit.h"
#include "rules/engine/saved_game_entries.h"
#include "shell/x_session.h"
#include "support/options.h"

// Paced for the release build: instrumented, the program falls behind the waits of the test, so the
// sanitizer build has no such test at all (rather than one that shows as skipped).
#ifndef __SANITIZE_ADDRESS__

namespace qvk {
namespace turns_on_x_test {

using testing::box_differences;
using testing::wait_for;
using testing::X;

constexpr int width = 1024, height = 768;

// The program as the person sees and drives it; the twin in this process (without a display) knows where
// the screen's parts lie.
class Person {
public:
    Person(X& x, const testing::ProgramFolder& folder, fixtures::PlayerWindow& twin, pid_t game,
           const std::string& prefix)
        : x_(x), folder_(folder), twin_(twin), game_(game), keep_(testing::screen_keeper(prefix)), map_(twin.map_rect),
          date_(twin.screen_layout().date_text_rectangle()), working_(twin.screen_layout().working_text_rectangle()),
          end_turn_(twin.game_menu_buttons_rect_array()[1])
    {
        // The end-turn button in its normal look, as the button sheet holds it.
        const Sprite& sprite = twin.game_menu_buttons_sprite_array.item(1 + 4 * 1);
        for (int y = 0; y < end_turn_.height(); ++y)
            for (int x = 0; x < end_turn_.width(); ++x)
                end_turn_lit_.push_back(twin.game_menu_buttons_dc->get_pixel(sprite.source_x + x, sprite.source_y + y));
    }

    // Every picture kept, however far the test came, is checked for the key colour.
    ~Person() { expect_no_key_colour(); }

    // Kept in build/screens/, with its count of key-coloured pixels for the check at the end.
    void keep(const Bitmap& shot, const std::string& name)
    {
        keep_(shot, name);
        keyed_.push_back({name, testing::key_coloured_pixels(shot)});
    }
    void expect_no_key_colour() const
    {
        for (const auto& [name, count] : keyed_) EXPECT_EQ(count, 0) << name << ": pixels of the key colour";
        EXPECT_FALSE(keyed_.empty());
    }

    // The program runs, and nothing failed in it.
    void expect_running(const std::string& step) const
    {
        int status = 0;
        EXPECT_EQ(waitpid(game_, &status, WNOHANG), 0) << step << ": the program ended";
        EXPECT_FALSE(std::filesystem::exists(folder_.path() / "ERROR" / "errorlog.txt")) << step << ": a failure";
    }

    // The person's turn is open once the map shows, its end-turn button is lit, the unit box holds no
    // working text and all three have held for eight seconds (the turn's summaries come and go over the map
    // on the program's test clock, a second and a half each); with `new_date`, the date line must differ
    // from the reference's too.
    Bitmap wait_for_open_turn(const Bitmap& reference, bool new_date)
    {
        std::optional<std::chrono::steady_clock::time_point> open_since;
        return wait_for(
            x_, width, height,
            [&](const Bitmap& s) {
                const auto now = std::chrono::steady_clock::now();
                const bool open = (!new_date || box_differences(s, reference, date_) != 0) && turn_open(s, reference);
                if (!open) open_since.reset();
                if (open && !open_since) open_since = now;
                return open && now - *open_since > std::chrono::seconds(8);
            },
            std::chrono::seconds(60));
    }
    bool turn_open(const Bitmap& s, const Bitmap& reference) const
    {
        return map_lit(s) && end_turn_lit(s) && box_differences(s, reference, working_) == 0;
    }
    // The end-turn button stands in the game menu, not greyed: the person may act.
    bool end_turn_lit(const Bitmap& s) const
    {
        size_t i = 0;
        for (int y = end_turn_.top; y < end_turn_.bottom; ++y)
            for (int x = end_turn_.left; x < end_turn_.right; ++x)
                if (s.pixel(x, y) != end_turn_lit_[i++]) return false;
        return true;
    }
    std::string why_not_open(const Bitmap& s, const Bitmap& reference) const
    {
        return std::string("map lit ") + (map_lit(s) ? "yes" : "no") + ", end turn lit " +
               (end_turn_lit(s) ? "yes" : "no") + ", working text differences " +
               std::to_string(box_differences(s, reference, working_));
    }
    // The map shows, not the black of a splash over it.
    bool map_lit(const Bitmap& s) const
    {
        int lit = 0;
        for (int y = map_.top; y < map_.bottom; y += 4)
            for (int x = map_.left; x < map_.right; x += 4) lit += s.pixel(x, y) != rgb(0, 0, 0);
        return lit > map_.width() * map_.height() / 32;
    }

    // What a person does at the start of a turn: the mouse over the map's units and tiles, N, a click on the
    // unit N chose, the mouse round it and a right click that drops the selection. N begins at the map's first tile: the unit it chooses is the
    // first of the side that can act in the game as the turn began (its autosave), and N brings it into view
    // as the twin's view of the same tile shows.
    void look_and_select(const std::string& turn, bool axis)
    {
        for (int y = map_.top + 20; y < map_.bottom; y += 70)
            for (int x = map_.left + 20; x < map_.right; x += 90) {
                x_.move(x, y);
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
            }
        expect_running(turn + ", the mouse over the map");
        const std::optional<Point> unit = first_unit_that_can_act(axis);
        ASSERT_TRUE(unit) << turn << ": no unit of the side can act";
        x_.key(XK_n);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        keep(x_.screen(width, height), turn + "_next_unit");
        expect_running(turn + ", N");
        x_.click(unit->x, unit->y);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        for (const Point step : {Point{60, 0}, Point{60, 30}, Point{0, 60}, Point{-60, 30}, Point{-120, 0},
                                 Point{-60, -30}, Point{0, -60}, Point{120, -60}}) {
            x_.move(unit->x + step.x, unit->y + step.y);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        keep(x_.screen(width, height), turn + "_selected");
        expect_running(turn + ", a unit clicked");
        // A right click drops the selection: the game menu comes back with its end-turn button.
        x_.click(unit->x, unit->y, 3);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        expect_running(turn + ", the selection dropped");
    }

    std::optional<Point> first_unit_that_can_act(bool axis)
    {
        const TurnReading read = read_turn_file(folder_.game_path() + "Save\\Autosave.sav");
        if (!read.turn) return std::nullopt;
        const Campaign& c = *read.turn->campaign;
        for (int32_t x = 0; x < twin_.map_width; ++x)
            for (int32_t y = 0; y < twin_.map_height; ++y) {
                const Unit* u = c.unit_map.item(x, y).get();
                if (!u || (u->action_points <= 0 && u->strikes <= 0) ||
                    c.country_array.item(u->control_id)->alignment != (axis ? 1 : 2))
                    continue;
                twin_.center_map_on_map_position(MapPosition(x, y), false);
                return twin_.mouse_map_position(MapPosition(x, y));
            }
        return std::nullopt;
    }

    // Ctrl+E, Enter on the question, and the computer's turn until the person's next turn opens.
    Bitmap end_turn(const std::string& turn)
    {
        const Bitmap before = x_.screen(width, height);
        x_.control_key(XK_e);
        const Bitmap question =
            wait_for(x_, width, height, [&](const Bitmap& s) { return box_differences(s, before, map_) > 1000; });
        EXPECT_GT(box_differences(question, before, map_), 1000) << turn << ": no question at the end of the turn";
        x_.key(XK_Return);
        const Bitmap next = wait_for_open_turn(before, true);
        keep(next, turn + "_next_turn");
        EXPECT_TRUE(turn_open(next, before) && box_differences(next, before, date_) != 0)
            << turn << ": the next turn did not open";
        expect_running(turn + ", the computer's turn");
        return next;
    }

    X& x() { return x_; }
    const Rect& map() const { return map_; }

private:
    X& x_;
    const testing::ProgramFolder& folder_;
    fixtures::PlayerWindow& twin_;
    pid_t game_;
    testing::KeepPicture keep_;
    Rect map_, date_, working_, end_turn_;
    std::vector<std::pair<std::string, int>> keyed_;
    std::vector<ColorRef> end_turn_lit_;
};

void type(X& x, const std::string& letters)
{
    for (char c : letters) {
        x.key(static_cast<KeySym>(XK_a + (c - 'a')));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

// The program and its twin (for the screen's layout) in a program folder of their own; the twin opens the
// same new game, made and shown without a display, with the pictures of the person's side.
struct Session {
    X x;
    testing::ProgramFolder folder;
    pid_t game = -1;
    std::optional<fixtures::PlayerWindow> twin;

    void start(bool axis)
    {
        ASSERT_TRUE(x.load()) << "no X display or XTest";
        testing::set_play_size(folder, width, height);
        testing::set_same_turn_for_twins(folder);
        game = testing::start_game_on_x(folder.path());
        ASSERT_GT(game, 0);
        testing::run_twin_without_display();
        twin.emplace(folder.game_path());
        ASSERT_TRUE(fixtures::open_on_main_menu(*twin));
        twin->on_menu_command(8);
        ASSERT_TRUE(twin->game && twin->show_game);
        if (axis) return;
        twin->game->campaign->set_axis_turn(false);
        twin->initialize_side_dependent_pictures();
        twin->draw_reset_buffer_dc();
        twin->draw_client_buffer_to_screen();
        twin->draw_all_game_menu_buttons_to_screen();
    }
    ~Session()
    {
        if (twin) twin->destroy();
        set_message_box_responder({});
        if (game > 0) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
        }
        if (x.display) x.close(x.display);
    }
};

Point main_menu_button(const Point& menu, int n)
{
    static const int tops[7] = {0, 210, 300, 390, 486, 570, 660};
    return {menu.x + 150, menu.y + tops[n] + 20};
}

// A new game of the person's side, from the main menu to its first open turn (the Allies' comes after the
// computer's first Axis turn).
void open_first_turn(Session& session, Person& person, bool axis)
{
    testing::open_new_game_on_x(
        session.x, session.folder, width, height,
        [&](const Bitmap& shot, const std::string& name) { person.keep(shot, name); }, axis);
    if (::testing::Test::HasFatalFailure()) return;
    const Bitmap& twin_screen = *session.twin->screen();
    const Bitmap shot = person.wait_for_open_turn(twin_screen, false);
    person.keep(shot, "turn_1");
    ASSERT_TRUE(person.turn_open(shot, twin_screen))
        << "the first turn did not open: " << person.why_not_open(shot, twin_screen);
    person.expect_running("the first turn");
}

void run_axis_child()
{
    Session session;
    session.start(true);
    if (::testing::Test::HasFatalFailure()) return;
    X& x = session.x;
    Person person(x, session.folder, *session.twin, session.game, "turns_axis");
    const std::filesystem::path saves = session.folder.path() / "Save";
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    open_first_turn(session, person, true);
    if (::testing::Test::HasFatalFailure()) return;
    Bitmap shot(0, 0);

    // Two turns, each with the computer's after it.
    person.look_and_select("turn_1", true);
    shot = person.end_turn("turn_1");
    person.look_and_select("turn_2", true);
    shot = person.end_turn("turn_2");
    if (::testing::Test::HasFatalFailure()) return;

    // Between turns: saved with Ctrl+S under a name, the main menu with Ctrl+Q, and the game loaded back.
    const Bitmap turn_3 = shot;
    x.control_key(XK_s);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, turn_3, person.map()) > 2000; });
    person.keep(shot, "save_name");
    type(x, "turns");
    x.key(XK_Return);
    const auto written_by = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(saves / "turns.sav") && std::chrono::steady_clock::now() < written_by)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(std::filesystem::exists(saves / "turns.sav")) << "Ctrl+S saved nothing";
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const TurnReading saved = read_turn_file(session.folder.game_path() + "Save\\turns.sav");
    ASSERT_TRUE(saved.turn) << saved.refusal;
    EXPECT_TRUE(saved.turn->campaign->axis_turn);

    const Bitmap main_screen = *load_bmp(session.folder.path() / "Interface/main_screen.bmp");
    const Point menu{width / 2 - main_screen.width() / 2, height / 2 - main_screen.height() / 2};
    auto main_menu_shown = [&](const Bitmap& s) { return testing::main_menu_on_screen(s, main_screen, menu); };
    // Ctrl+Q, Enter for yes: the main menu, kept as `name`.
    auto quit_to_main_menu = [&](const std::string& name) {
        x.control_key(XK_q);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        x.key(XK_Return);
        const Bitmap seen = wait_for(x, width, height, main_menu_shown);
        person.keep(seen, name);
        return main_menu_shown(seen);
    };
    ASSERT_TRUE(quit_to_main_menu("main_menu")) << "Ctrl+Q did not go back to the main menu";
    const std::vector<SavedGameEntry> listed =
        list_saved_games(session.folder.game_path(), save_folders(session.twin->text_of_key(), false));
    int32_t row = -1;
    for (size_t i = 0; i < listed.size(); ++i)
        if (listed[i].name == "turns") row = static_cast<int32_t>(i);
    ASSERT_GE(row, 0) << "Load Game does not list the saved game";
    const Point load = main_menu_button(menu, 2);
    x.click(load.x, load.y);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return !main_menu_shown(s); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int32_t i = 0; i < row; ++i) {
        x.key(XK_Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    person.keep(x.screen(width, height), "load_list");
    x.key(XK_Return);
    shot = person.wait_for_open_turn(turn_3, false);
    person.keep(shot, "turn_3_loaded");
    EXPECT_TRUE(person.turn_open(shot, turn_3)) << "the loaded game's turn did not open";
    person.expect_running("the load");

    // The third turn, on the loaded game.
    person.look_and_select("turn_3", true);
    person.end_turn("turn_3");
    if (::testing::Test::HasFatalFailure()) return;

    // The game taken on to its last day: back to the main menu, the autosave moved to the campaign's end
    // date with the history of the war over, and Continue.
    ASSERT_TRUE(quit_to_main_menu("main_menu_before_the_last_day")) << "Ctrl+Q did not go back to the main menu";
    const std::string autosave = session.folder.game_path() + "Save\\Autosave.sav";
    TurnReading last = read_turn_file(autosave);
    ASSERT_TRUE(last.turn) << last.refusal;
    Campaign& c = *last.turn->campaign;
    c.set_date(c.end_date);
    auto wipe = [](auto&... lists) { (lists.wipe_out(), ...); };
    wipe(c.popup_event_list, c.decision_event_list, c.war_entry_event_list, c.activation_1_event_list,
         c.activation_2_event_list, c.activation_3_event_list, c.surrender_1_event_list, c.surrender_2_event_list,
         c.annexation_event_list, c.territory_event_list, c.unit_event_list, c.free_unit_event_list,
         c.partisan_event_list, c.loop_event_list, c.resource_event_list, c.supply_event_list, c.strength_event_list,
         c.convoy_event_list);
    write_turn_file(autosave, *last.turn);
    const Point continue_button = main_menu_button(menu, 4);
    x.click(continue_button.x, continue_button.y);
    shot = person.wait_for_open_turn(turn_3, false);
    person.keep(shot, "last_turn");
    ASSERT_TRUE(person.turn_open(shot, turn_3)) << "the last turn did not open";
    person.look_and_select("last_turn", true);

    // Its end: the victory summary over the black map until a key, the box that the war is over, Enter, and
    // Ctrl+Q back to the main menu.
    const Bitmap before = x.screen(width, height);
    x.control_key(XK_e);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return box_differences(s, before, person.map()) > 1000; });
    x.key(XK_Return);
    const Rect top_band{person.map().left, person.map().top, person.map().right, person.map().top + 200};
    auto black_map = [&](const Bitmap& s) {
        for (int y = top_band.top; y < top_band.bottom; ++y)
            for (int px = top_band.left; px < top_band.right; ++px)
                if (s.pixel(px, y) != rgb(0, 0, 0)) return false;
        return true;
    };
    shot = wait_for(x, width, height, black_map, std::chrono::seconds(120));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    shot = x.screen(width, height);
    person.keep(shot, "victory");
    ASSERT_TRUE(black_map(shot)) << "no victory summary";
    x.key(XK_space);
    shot = wait_for(x, width, height, [&](const Bitmap& s) { return !black_map(s); });
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    shot = x.screen(width, height);
    person.keep(shot, "war_over");
    x.key(XK_Return);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    for (int px = person.map().left + 20; px < person.map().right; px += 120) {
        x.move(px, (person.map().top + person.map().bottom) / 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    person.keep(x.screen(width, height), "decided");
    person.expect_running("the end of the war");
    EXPECT_TRUE(quit_to_main_menu("main_menu_after_the_war")) << "no way back to the main menu after the war";
    person.expect_running("the main menu after the war");
}

void run_allies_child()
{
    Session session;
    session.start(false);
    if (::testing::Test::HasFatalFailure()) return;
    Person person(session.x, session.folder, *session.twin, session.game, "turns_allies");
    open_first_turn(session, person, false);
    if (::testing::Test::HasFatalFailure()) return;
    person.look_and_select("turn_1", false);
    person.end_turn("turn_1");
    person.look_and_select("turn_2", false);
    person.end_turn("turn_2");
}

TEST(TurnsOnX, APersonPlaysTheAxisTurnAfterTurnSavesLoadsAndPlaysOnToTheVictorySummary)
{
    if (std::getenv("QVK_XVFB_TURNS_AXIS")) {
        run_axis_child();
        return;
    }
    fixtures::expect_passes_on_xvfb(
        {.switch_name = "QVK_XVFB_TURNS_AXIS", .filter = "TurnsOnX.APersonPlaysTheAxis*", .log_name = "turns_axis"});
}

TEST(TurnsOnX, APersonPlaysTheAlliesTurnAfterTurn)
{
    if (std::getenv("QVK_XVFB_TURNS_ALLIES")) {
        run_allies_child();
        return;
    }
    fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_TURNS_ALLIES",
                                     .filter = "TurnsOnX.APersonPlaysTheAllies*",
                                     .log_name = "turns_allies"});
}

} // namespace turns_on_x_test
} // namespace qvk

#endif // __SANITIZE_ADDRESS__
