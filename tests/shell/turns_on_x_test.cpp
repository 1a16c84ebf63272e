// Whole turns against the computer, played through the real program on an X server (Xvfb) as a person plays
// them: after every computer turn the mouse goes over the map, over its units and tiles, the N key selects
// the next unit that can act, a click selects it again and the mouse goes round it; the turn is ended with
// Ctrl+E. The Axis plays three turns with a save and a load between two of them, then the game is taken on to
// its last day and played to the victory summary and back to the main menu; the Allies play two turns of
// their own, the first on the view the game began with. A picture of each turn is kept in build/screens/ (turns_*.png), and none of them may show the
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
#include "network/peer_program.h"
#include "rules/engine/saved_game_entries.h"
#include "shell/x_session.h"
#include "support/options.h"

// Paced for the release build: instrumented, the program falls behind the waits of the test, so the
// sanitizer build has no such test at all (rather than one that shows as skipped).
#ifndef __SANITIZE_ADDRESS__

namespace qvk {
namespace turns_on_x_test {

using testing::box_differences;
using testing::differences;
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
    // from the reference's too. The computer's turn is worked out at the machine's own pace, so the wait
    // allows for a loaded machine, as the computer's-turn screen test does.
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
            std::chrono::seconds(240));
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
                    c.country_array.item(u->control_id)->alignment != (axis ? Alignment::axis : Alignment::allied))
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

    // Where the person is looking, as the mini map shows it.
    std::vector<Point> views_shown(const Bitmap& s) const { return testing::views_shown(s, twin_); }
    // A click on the mini map, at a part of it as a share of its width and height: the view goes there.
    void look_at_mini_map(double across, double down)
    {
        const Rect m = twin_.mini_map_rect();
        x_.click(m.left + int(m.width() * across), m.top + int(m.height() * down));
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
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
    const Bitmap first_turn = x.screen(width, height);
    Bitmap shot(0, 0);

    // Two turns, each with the computer's after it.
    person.look_and_select("turn_1", true);
    shot = person.end_turn("turn_1");
    person.look_and_select("turn_2", true);
    shot = person.end_turn("turn_2");
    if (::testing::Test::HasFatalFailure()) return;

    // Between turns: the view taken far from where the game began, saved with Ctrl+S under a name, the main
    // menu with Ctrl+Q, and the game loaded back, on that view.
    const std::vector<Point> start_view = person.views_shown(first_turn);
    ASSERT_EQ(start_view.size(), 1u) << "no view on the mini map of the first turn";
    person.look_at_mini_map(0.1, 0.1);
    shot = x.screen(width, height);
    person.keep(shot, "turn_3_looking_away");
    const std::vector<Point> view_saved = person.views_shown(shot);
    ASSERT_EQ(view_saved.size(), 1u) << "no view on the mini map after a click on it";
    EXPECT_NE(view_saved, start_view) << "the click on the mini map left the view where the game began";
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
    EXPECT_EQ(person.views_shown(shot), view_saved) << "the loaded game opened elsewhere than it was saved";
    person.expect_running("the load");

    // The third turn, on the loaded game; its view as it ends is the one the next turn, and its autosave,
    // open on.
    person.look_and_select("turn_3", true);
    const std::vector<Point> view_at_the_end = person.views_shown(x.screen(width, height));
    ASSERT_EQ(view_at_the_end.size(), 1u) << "no view on the mini map at the end of the third turn";
    shot = person.end_turn("turn_3");
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(person.views_shown(shot), view_at_the_end) << "the next turn opened elsewhere than the last ended";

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
    EXPECT_EQ(person.views_shown(shot), view_at_the_end) << "Continue opened elsewhere than the last turn ended";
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
    // The Allies' first turn opens on the view the game began with, not where the computer's Axis last acted.
    const std::vector<Point> opening{{session.twin->map_offset_x, session.twin->map_offset_y}};
    EXPECT_EQ(person.views_shown(session.x.screen(width, height)), opening)
        << "the first turn opened elsewhere than the game began";
    person.look_and_select("turn_1", false);
    person.end_turn("turn_1");
    person.look_and_select("turn_2", false);
    person.end_turn("turn_2");
}

// The Axis side's e-mail turn, played by another program: a unit goes next to an enemy far from where the
// Allied player's view will open. Answers the turn file's place in the e-mail folder, and the move.
std::optional<std::pair<std::string, testing::PeerWindow::Plan>> mailed_axis_turn(const testing::ProgramFolder& folder)
{
    testing::PeerProcess sender(folder, [](testing::PeerWindow& peer) {
        peer.menu_choice = MultiplayerDialog::email;
        peer.typed = {"ax", "ax"};
        peer.on_menu_command(10);
        if (!peer.game) {
            post_quit_message(0);
            return;
        }
        // The view the other side opens on is the one the game began on.
        MapView opening = peer.map_view();
        const MapPosition o = scaled_map_offsets(opening, *peer.game->campaign->center_position);
        opening.map_offset_x = o.x;
        opening.map_offset_y = o.y;
        const std::optional<testing::PeerWindow::Plan> plan =
            peer.find_plan([&](const MapPosition& p) { return !in_view_range(opening, p.x, p.y); });
        if (plan && peer.move_by_presses(plan->unit, plan->destination))
            peer.note("moved " + testing::logged_move({plan->unit, plan->destination}) + " beside " +
                      std::to_string(plan->enemy.x) + " " + std::to_string(plan->enemy.y));
        peer.on_menu_command(15);
        post_quit_message(0);
    });
    EXPECT_EQ(sender.wait_for_exit(), 0) << sender.log();
    const std::string log = sender.log();
    const std::optional<testing::Move> move = testing::move_in(log, "moved ");
    int ex = 0, ey = 0;
    const size_t beside = log.find(" beside ");
    if (!move || beside == std::string::npos || std::sscanf(log.c_str() + beside + 8, "%d %d", &ex, &ey) != 2) {
        ADD_FAILURE() << "the sender made no move off the view:\n" << log;
        return std::nullopt;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path() / "Multiplayer" / "Email"))
        if (entry.path().extension() == ".sav")
            return std::make_pair(std::filesystem::relative(entry.path(), folder.path()).string(),
                                  testing::PeerWindow::Plan{move->from, move->to, MapPosition(ex, ey)});
    ADD_FAILURE() << "the sender stored no turn:\n" << log;
    return std::nullopt;
}

// The Allied player opens the mailed turn from the multiplayer menu, chooses a password, and watches the
// Axis move played back: the view goes to it, though the turn opened elsewhere.
void run_email_child()
{
    testing::ProgramFolder sender_folder;
    sender_folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    const auto mailed = mailed_axis_turn(sender_folder);
    if (!mailed) return;
    const auto& [turn, plan] = *mailed;

    Session session;
    session.start(false);
    if (::testing::Test::HasFatalFailure()) return;
    X& x = session.x;
    Person person(x, session.folder, *session.twin, session.game, "turns_email");
    std::filesystem::create_directories((session.folder.path() / turn).parent_path());
    std::filesystem::copy_file(sender_folder.path() / turn, session.folder.path() / turn);

    const Point menu = testing::open_main_menu_on_x(x, session.folder, width, height);
    const Bitmap dialog = *load_bmp(session.folder.path() / "Interface/multiplayer_dialog.bmp");
    const Point button = main_menu_button(menu, 3);
    x.click(button.x, button.y);
    const int dialog_top = height / 2 - dialog.height() / 2;
    Bitmap shot = wait_for(x, width, height, [&](const Bitmap& s) {
        return differences(s, dialog, width / 2 - dialog.width() / 2 + 2, dialog_top + 10, 2, 10, 8,
                           dialog.height() - 20) == 0;
    });
    person.keep(shot, "multiplayer_menu");
    // Its fourth button: a game continued; the list holds the one turn.
    x.click(width / 2, dialog_top + 110 + 3 * 64);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    person.keep(x.screen(width, height), "turn_list");
    x.key(XK_Return);
    // The Allies' first turn: their password, chosen and typed again.
    for (int i = 0; i < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        person.keep(x.screen(width, height), "password_" + std::to_string(i + 1));
        type(x, "al");
        x.key(XK_Return);
    }
    shot = person.wait_for_open_turn(*session.twin->screen(), false);
    person.keep(shot, "replayed");
    ASSERT_TRUE(person.turn_open(shot, *session.twin->screen())) << "the Allied turn did not open";
    person.expect_running("the replay");
    const std::vector<Point> views = person.views_shown(shot);
    ASSERT_EQ(views.size(), 1u) << "no view on the mini map after the replay";
    MapView seen = session.twin->map_view();
    seen.map_offset_x = views[0].x;
    seen.map_offset_y = views[0].y;
    EXPECT_TRUE(in_view_range(seen, plan.destination.x, plan.destination.y))
        << "the replay left the view at " << views[0].x << " " << views[0].y << ", away from the move to "
        << plan.destination.x << " " << plan.destination.y;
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

TEST(TurnsOnX, AnEmailTurnPlayedBackBringsTheViewToAMoveMadeOffIt)
{
    if (std::getenv("QVK_XVFB_TURNS_EMAIL")) {
        run_email_child();
        return;
    }
    fixtures::expect_passes_on_xvfb({.switch_name = "QVK_XVFB_TURNS_EMAIL",
                                     .filter = "TurnsOnX.AnEmailTurnPlayedBack*",
                                     .log_name = "turns_email"});
}

} // namespace turns_on_x_test
} // namespace qvk

#endif // __SANITIZE_ADDRESS__
