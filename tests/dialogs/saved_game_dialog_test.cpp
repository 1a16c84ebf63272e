// The saved-game list: its rows from the save folders, the selection by press and by key, loading the
// selected game, deleting one after a question, and a damaged file that may only be deleted.
#include "dialogs/setup/saved_game_dialog.h"

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

#include "dialog_fixture.h"
#include "fixtures/build_folders.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/turn_file.h"
#include "platform/keys.h"
#include "platform/png_io.h"
#include "support/drawn_texts.h"
#include "support/options.h"

namespace qvk::testing {
namespace saved_game_dialog_test {

// The question before a deletion, answered by the test.
struct AnsweredSavedGameDialog : Scripted<SavedGameDialog> {
    bool answer = true;
    std::vector<std::string> asked;
    bool confirm_delete(const std::string& name) override
    {
        asked.push_back(name);
        return answer;
    }
};

// A dialog that calls back once its timer has read every file of its list.
struct FillingSavedGameDialog : Scripted<SavedGameDialog> {
    std::function<void()> when_all_read;
    int32_t ticks = 0;
    void on_timer(int timer_id) override
    {
        ++ticks;
        SavedGameDialog::on_timer(timer_id);
        const bool all_read = std::ranges::all_of(entries, [](const SavedGameEntry& e) { return e.read; });
        if (all_read && when_all_read) std::exchange(when_all_read, {})();
    }
};

class SavedGames : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Two games against the computer, and a file that is no saved game.
        write("Save", "Second.sav", 1941, true);
        write("Save", "First.sav", 1940, false);
        write("Multiplayer\\Hotseat", "Autosave.sav", 1942, true);
        folder.write("Save\\Broken.sav", "not a saved game");
        // Saved in this order, an hour ago, a minute apart: the last saved is listed first.
        const std::pair<const char*, int> saved[] = {{"Multiplayer/Hotseat/Autosave.sav", 1},
                                                     {"Save/Second.sav", 2},
                                                     {"Save/First.sav", 3},
                                                     {"Save/Broken.sav", 4}};
        const auto hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& [file, minute] : saved)
            std::filesystem::last_write_time(folder.native() / file, hour_ago + std::chrono::minutes(minute));
        entries = list_saved_games(
            folder.game_path(),
            save_folders([&](std::string_view key) { return window.localized_text(std::string(key)); }, false));
    }
    void write(const std::string& sub_folder, const std::string& name, int year, bool axis_turn,
               std::shared_ptr<Options> options = std::make_shared<Options>())
    {
        auto campaign = fixtures::small_campaign();
        campaign->date = Date(year, 9, 1);
        campaign->axis_turn = axis_turn;
        auto game = make_saved_game(campaign, nullptr, nullptr, std::move(options), Date(2026, 12, 27), "v1.00", {}, {},
                                    {}, {}, 0, false, {}, Time(), Time());
        file_system::make_folder(folder.game_path(sub_folder));
        write_turn_file(folder.game_path(sub_folder + "\\" + name), *game);
    }
    std::vector<SavedGameEntry> entries;
    AnsweredSavedGameDialog dialog;
};

TEST_F(SavedGames, TheRowsNameEachGameWithItsDateSideAndDayOfSaving)
{
    ASSERT_EQ(entries.size(), 4u);
    // A game kept without its day of saving, as autoplay keeps its games.
    SavedGameEntry undated = entries[1];
    undated.date_stamp = Date();
    std::vector<std::vector<std::string>> rows;
    play(
        dialog,
        [&] {
            for (const auto& e : dialog.entries) rows.push_back(dialog.row_texts(e));
            rows.push_back(dialog.row_texts(undated));
        },
        true, [&] { return dialog.activate_dialog(window, entries) ? 1 : 2; });
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_NE(rows[4][1].find("1940"), std::string::npos) << rows[4][1];
    EXPECT_EQ(rows[4][3], "") << "a day of saving that the game does not hold";
    EXPECT_EQ(rows[0][0], "Broken");
    EXPECT_EQ(rows[0][1], "The saved game could not be loaded.");
    EXPECT_EQ(rows[1][0], "First");
    EXPECT_NE(rows[1][1].find("1940"), std::string::npos) << rows[1][1];
    EXPECT_EQ(rows[1][2], "Allies");
    EXPECT_NE(rows[1][3].find("2026"), std::string::npos) << rows[1][3];
    EXPECT_EQ(rows[2][0], "Second");
    EXPECT_EQ(rows[2][2], "Axis");
    EXPECT_EQ(rows[3][0], "Hotseat: Autosave");
}

TEST_F(SavedGames, APressOrAKeySelectsAndLoadTakesTheSelectedGame)
{
    std::optional<std::string> chosen;
    auto open = [&] {
        chosen = dialog.activate_dialog(window, entries);
        return 0;
    };
    play(
        dialog,
        [&] {
            click(dialog.row_rectangle(2));
            dialog.then([&] { click(dialog.button_rectangles()[SavedGameDialog::load_button]); });
        },
        false, open);
    EXPECT_EQ(chosen, entries[2].path);
    play(
        dialog,
        [&] {
            test_input::key_press(VirtualKey::down);
            test_input::key_press(VirtualKey::down);
            test_input::key_press(VirtualKey::down);
            test_input::key_press(VirtualKey::up);
            test_input::key_press(VirtualKey::enter, CharacterCode::enter);
        },
        false, open);
    EXPECT_EQ(chosen, entries[2].path);
    // The damaged file's Load does nothing; Back gives none.
    play(
        dialog,
        [&] {
            click(dialog.row_rectangle(0));
            dialog.then([&] { click(dialog.button_rectangles()[SavedGameDialog::load_button]); });
            dialog.then([&] { click(dialog.button_rectangles()[SavedGameDialog::back_button]); });
        },
        false, open);
    EXPECT_FALSE(chosen);
}

// The selected row's yellow frame shows whole between its neighbours: its lower line is the next row's
// first, and the next row, drawn after it, keeps it.
TEST_F(SavedGames, TheSelectedRowIsFramedOnAllFourSides)
{
    Bitmap seen(0, 0);
    Rect row{};
    play(
        dialog,
        [&] {
            click(dialog.row_rectangle(1));
            dialog.then([&] {
                seen = *dialog.screen();
                row = dialog.row_rectangle(1);
            });
        },
        true, [&] { return dialog.activate_dialog(window, entries) ? 1 : 2; });
    ASSERT_FALSE(row.empty());
    auto yellow_along = [&](int x0, int y0, int dx, int dy, int steps) {
        int count = 0;
        for (int i = 0; i < steps; ++i) count += seen.pixel(x0 + i * dx, y0 + i * dy) == bright_yellow_font_color;
        return count;
    };
    const int w = row.width(), h = row.height();
    EXPECT_EQ(yellow_along(row.left, row.top, 1, 0, w), w) << "top";
    EXPECT_EQ(yellow_along(row.left, row.bottom, 1, 0, w), w) << "bottom";
    EXPECT_EQ(yellow_along(row.left, row.top, 0, 1, h), h) << "left";
    EXPECT_EQ(yellow_along(row.right - 1, row.top, 0, 1, h), h) << "right";
}

TEST_F(SavedGames, DeleteRemovesTheFileOnlyAfterYes)
{
    Bitmap shot(0, 0);
    auto remove_first = [&] {
        click(dialog.row_rectangle(1));
        dialog.then([&] {
            shot = *dialog.screen();
            click(dialog.button_rectangles()[SavedGameDialog::delete_button]);
            dialog.then([] { escape(); });
        });
    };
    dialog.answer = false;
    play(dialog, remove_first, false, [&] { return dialog.activate_dialog(window, entries) ? 1 : 2; });
    EXPECT_TRUE(file_system::exists(entries[1].path));
    dialog.answer = true;
    play(dialog, remove_first, false, [&] { return dialog.activate_dialog(window, entries) ? 1 : 2; });
    EXPECT_FALSE(file_system::exists(entries[1].path));
    EXPECT_EQ(dialog.entries.size(), 3u);
    EXPECT_EQ(dialog.asked, (std::vector<std::string>{"First", "First"}));
    std::filesystem::create_directories(std::filesystem::path(qvk::fixtures::build_folder()) / "screens");
    save_png(shot, std::filesystem::path(qvk::fixtures::build_folder()) / "screens" / "saved_game_dialog.png");
}

// The question before a deletion lies over the list: the screen of the list, rows and frame as they stand, is
// what the question shows behind it. Escape answers it no.
struct QuestionedSavedGameDialog : Scripted<SavedGameDialog> {
    Bitmap list_on_screen{0, 0}, behind_question{0, 0};
    bool confirm_delete(const std::string& name) override
    {
        list_on_screen = *screen();
        test_input::key_press(VirtualKey::escape, CharacterCode::escape);
        const bool yes = SavedGameDialog::confirm_delete(name);
        behind_question = *client_buffer_bitmap;
        return yes;
    }
};

TEST_F(SavedGames, TheQuestionBeforeADeletionLiesOverTheListAsItStands)
{
    QuestionedSavedGameDialog questioned;
    play(
        questioned,
        [&] {
            click(questioned.row_rectangle(1));
            questioned.then([&] {
                click(questioned.button_rectangles()[SavedGameDialog::delete_button]);
                questioned.then([] { escape(); });
            });
        },
        false, [&] { return questioned.activate_dialog(window, entries) ? 1 : 2; });
    EXPECT_TRUE(file_system::exists(entries[1].path));
    ASSERT_EQ(questioned.list_on_screen.width(), width);
    ASSERT_EQ(questioned.behind_question.width(), width);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differing += questioned.list_on_screen.pixel(x, y) != questioned.behind_question.pixel(x, y);
    EXPECT_EQ(differing, 0) << "the question hides the list behind it";
}

TEST(SavedGameNames, ATypedNameIsAPlainFileNameOrNone)
{
    EXPECT_EQ(saved_game_file_name("  My game "), "My game.sav");
    for (const char* bad : {"", "   ", "a/b", "a\\b", "c:x"}) EXPECT_FALSE(saved_game_file_name(bad)) << bad;
}

TEST(SavedGameNames, AnEmailTurnIsNamedByCampaignSideAndDateInsideItsFolder)
{
    const TextOfKey text = [](std::string_view key) {
        return std::string(key == "#SAVED_GAME_TEXT_7=" ? "Axis Turn" : "Allied Turn");
    };
    const struct {
        const char* campaign_name;
        bool axis_turn;
        Date date;
        const char* tag;
        const char* file_name;
    } cases[] = {
        {"Europe 1939", true, Date(1939, 9, 1), "", "Europe 1939 - Axis Turn - 1939-09-01.sav"},
        {"Europe 1939", false, Date(1939, 9, 1), "", "Europe 1939 - Allied Turn - 1939-09-01.sav"},
        {"Europe 1939", true, Date(1939, 9, 15), "", "Europe 1939 - Axis Turn - 1939-09-15.sav"},
        // Two games of one campaign: their tags keep their files apart.
        {"Europe 1939", true, Date(1939, 9, 15), "3f9a12bc", "Europe 1939 - Axis Turn - 1939-09-15 - 3f9a12bc.sav"},
        {"Europe 1939", true, Date(1939, 9, 15), "0000ffff", "Europe 1939 - Axis Turn - 1939-09-15 - 0000ffff.sav"},
        // A tag that is not one (a file renamed by hand) is left out.
        {"Europe 1939", true, Date(1939, 9, 15), "../x", "Europe 1939 - Axis Turn - 1939-09-15.sav"},
        // What a campaign's name could do to leave the folder stays inside it.
        {"..", true, Date(1940, 5, 10), "", "__ - Axis Turn - 1940-05-10.sav"},
        {"../../etc/passwd", false, Date(1940, 5, 10), "", "______etc_passwd - Allied Turn - 1940-05-10.sav"},
        {"C:\\Windows\nx", true, Date(1941, 6, 22), "", "C__Windows_x - Axis Turn - 1941-06-22.sav"},
        {"", false, Date(1941, 6, 22), "", "Allied Turn - 1941-06-22.sav"},
    };
    for (const auto& c : cases) {
        Campaign campaign;
        campaign.name = c.campaign_name;
        campaign.axis_turn = c.axis_turn;
        campaign.set_date(c.date);
        const std::string file_name = email_turn_file_name(campaign, c.tag, text);
        EXPECT_EQ(file_name, c.file_name) << c.campaign_name;
        EXPECT_EQ(email_game_tag_of_file(file_name), std::string(c.tag) == "../x" ? "" : c.tag) << file_name;
    }
    EXPECT_NE(new_email_game_tag(), new_email_game_tag()) << "each game draws a tag of its own";
    EXPECT_EQ(email_game_tag_of_file(email_turn_file_name(Campaign(), new_email_game_tag(), text)).size(), 8u);
    Campaign long_named;
    long_named.name = std::string(300, 'x');
    long_named.axis_turn = false;
    EXPECT_EQ(email_turn_file_name(long_named, "", text).size(),
              64 + std::string(" - Allied Turn - 0000-00-00.sav").size());
}

// What the list shows of each file, in the order it lists them.
std::vector<std::string> listed_facts(const std::vector<SavedGameEntry>& list)
{
    std::vector<std::string> facts;
    for (const SavedGameEntry& e : list)
        facts.push_back(e.path + "|" + e.folder + "|" + e.name + "|" + std::to_string(e.readable) + "|" +
                        std::to_string(e.game_date.year()) + "-" + std::to_string(e.game_date.month()) + "-" +
                        std::to_string(e.game_date.day()) + "|" + std::to_string(e.axis_turn) + "|" +
                        std::to_string(e.date_stamp.year()));
    return facts;
}

// The e-mail list holds e-mail turns: a game at one screen put into the e-mail folder is listed as one that
// cannot be loaded (and can be deleted), by a listing that knows the folders' names.
TEST_F(SavedGames, AGameOfAnotherPlayModeInAFolderCannotBeLoadedFromIt)
{
    const TextOfKey text = [&](std::string_view key) { return window.localized_text(std::string(key)); };
    auto mode = [](bool hotseat, bool email) {
        auto options = std::make_shared<Options>();
        options->hotseat = hotseat;
        options->email = email;
        return options;
    };
    write("Multiplayer\\Email", "At one screen.sav", 1940, true, mode(true, false));
    write("Multiplayer\\Email", "By mail.sav", 1940, true, mode(false, true));
    write("Multiplayer\\Hotseat", "At one screen too.sav", 1940, true, mode(true, false));
    SavedGameListing knowing(text);
    std::map<std::string, bool> loadable, loadable_unknowing;
    for (const SavedGameEntry& e : list_saved_games(folder.game_path(), save_folders(text, true), knowing))
        loadable[e.name] = e.readable;
    for (const SavedGameEntry& e : list_saved_games(folder.game_path(), save_folders(text, true)))
        loadable_unknowing[e.name] = e.readable;
    EXPECT_FALSE(loadable.at("At one screen"));
    EXPECT_TRUE(loadable.at("By mail"));
    EXPECT_TRUE(loadable.at("At one screen too"));
    EXPECT_TRUE(loadable.at("Autosave")) << "a game of no play mode stays where it is";
    EXPECT_TRUE(loadable_unknowing.at("At one screen")) << "a listing without the folders' names reads as before";
}

TEST_F(SavedGames, AListingReadsWholeOnlyTheFilesNewOrChangedSinceItsLast)
{
    const auto folders = [&](bool multiplayer_only) {
        return save_folders([&](std::string_view key) { return window.localized_text(std::string(key)); },
                            multiplayer_only);
    };
    SavedGameListing listing;
    const auto list = [&](bool multiplayer_only) {
        return listed_facts(list_saved_games(folder.game_path(), folders(multiplayer_only), listing));
    };
    // The first listing reads every file, the damaged one too, and lists what a listing of its own lists.
    EXPECT_EQ(list(false), listed_facts(entries));
    EXPECT_EQ(listing.files_read(), 4);
    // Again, and after the multiplayer folders alone: nothing is read, the same is listed.
    EXPECT_EQ(list(true).size(), 1u);
    EXPECT_EQ(list(false), listed_facts(entries));
    EXPECT_EQ(listing.files_read(), 4);

    // A game saved again under its name is read again and listed as it is now.
    write("Save", "First.sav", 1943, true);
    const std::filesystem::path first = folder.native() / "Save" / "First.sav";
    std::filesystem::last_write_time(first, std::filesystem::last_write_time(first) + std::chrono::seconds(5));
    const std::vector<SavedGameEntry> now = list_saved_games(folder.game_path(), folders(false), listing);
    EXPECT_EQ(listing.files_read(), 5);
    EXPECT_EQ(listed_facts(now), listed_facts(list_saved_games(folder.game_path(), folders(false))));
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[0].name, "First") << "saved last, listed first";
    EXPECT_EQ(now[0].game_date.year(), 1943);
    EXPECT_TRUE(now[0].axis_turn);

    // A file deleted is forgotten; a sound game saved under the damaged file's name is read and listed.
    std::filesystem::remove(folder.native() / "Save" / "Broken.sav");
    EXPECT_EQ(list(false).size(), 3u);
    write("Save", "Broken.sav", 1944, false);
    const std::filesystem::path broken = folder.native() / "Save" / "Broken.sav";
    std::filesystem::last_write_time(broken, std::filesystem::last_write_time(first) + std::chrono::seconds(5));
    const std::vector<std::string> mended = list(false);
    EXPECT_EQ(listing.files_read(), 6);
    ASSERT_EQ(mended.size(), 4u);
    EXPECT_NE(mended[0].find("Broken|1|1944"), std::string::npos) << mended[0];
}

// The list opens before any new file is read: each row shows its name and "Loading..." until the dialog's
// timer has read its file, one file a tick, the rows in view first; the player may choose meanwhile, and a
// filled-in row loads as any other. What was read is kept: the next listing reads nothing.
TEST_F(SavedGames, TheListOpensAtOnceAndFillsInAsItsFilesAreRead)
{
    for (int i = 0; i < 20; ++i) write("Save", "Game " + std::to_string(10 + i) + ".sav", 1950 + i, i % 2 == 0);
    // Saved between the first and the second game of the set-up, a second apart in the order of their names.
    const auto hour_ago = std::filesystem::last_write_time(folder.native() / "Save" / "First.sav");
    for (int i = 0; i < 20; ++i)
        std::filesystem::last_write_time(folder.native() / "Save" / ("Game " + std::to_string(10 + i) + ".sav"),
                                         hour_ago - std::chrono::seconds(i + 1));
    const auto folders =
        save_folders([&](std::string_view key) { return window.localized_text(std::string(key)); }, false);
    SavedGameListing listing;
    const std::vector<SavedGameEntry> listed = list_saved_game_files(folder.game_path(), folders, listing);
    ASSERT_EQ(listed.size(), 24u);
    EXPECT_EQ(listing.files_read(), 0);
    EXPECT_TRUE(std::ranges::none_of(listed, [](const SavedGameEntry& e) { return e.read || e.readable; }));

    FillingSavedGameDialog filling;
    std::vector<std::string> first_row_when_shown;
    size_t unread_when_shown = 0;
    std::vector<std::vector<std::string>> rows;
    std::optional<std::string> chosen;
    filling.when_shown = [&](auto& d) {
        first_row_when_shown = d.row_texts(d.entries[0]);
        unread_when_shown = size_t(std::ranges::count_if(d.entries, [](const SavedGameEntry& e) { return !e.read; }));
    };
    filling.when_all_read = [&] {
        for (const auto& e : filling.entries) rows.push_back(filling.row_texts(e));
        click(filling.row_rectangle(3));
        filling.then([&] { click(filling.button_rectangles()[SavedGameDialog::load_button]); });
    };
    chosen = filling.activate_dialog(window, listed, &listing);

    // On screen with most files still to read: its rows by name alone.
    EXPECT_GT(unread_when_shown, 12u);
    ASSERT_EQ(first_row_when_shown.size(), 4u);
    EXPECT_EQ(first_row_when_shown[0], "Broken");
    EXPECT_EQ(first_row_when_shown[1], window.localized_text("#LOADING="));
    // Filled in, each file read once, one a tick.
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0][1], "The saved game could not be loaded.");
    EXPECT_EQ(rows[3][0], "Game 11");
    EXPECT_NE(rows[3][1].find("1951"), std::string::npos) << rows[3][1];
    EXPECT_EQ(rows[3][2], "Allies");
    EXPECT_EQ(listing.files_read(), 24);
    EXPECT_GE(filling.ticks, 24);
    EXPECT_EQ(chosen, filling.entries[3].path);
    // Kept as read: listed again, nothing is read and everything is known.
    const std::vector<SavedGameEntry> again = list_saved_game_files(folder.game_path(), folders, listing);
    EXPECT_EQ(listing.files_read(), 24);
    EXPECT_EQ(listed_facts(again), listed_facts(list_saved_games(folder.game_path(), folders)));
    EXPECT_TRUE(std::ranges::all_of(again, [](const SavedGameEntry& e) { return e.read; }));
}

// The game saved last stands first, whatever its folder and name; an e-mail turn's row and a damaged file's
// row are written whole.
TEST_F(SavedGames, TheGameSavedLastIsListedFirstAndEveryRowIsWrittenWhole)
{
    Campaign campaign;
    campaign.name = "Europe 1939";
    campaign.axis_turn = false;
    campaign.set_date(Date(1939, 9, 15));
    const std::string turn = email_turn_file_name(
        campaign, "", [&](std::string_view key) { return window.localized_text(std::string(key)); });
    write("Multiplayer\\Email", turn, 1939, false);
    const std::filesystem::path second = folder.native() / "Save" / "Second.sav";
    std::filesystem::last_write_time(second, std::filesystem::file_time_type::clock::now() + std::chrono::minutes(1));
    const std::vector<SavedGameEntry> listed = list_saved_games(
        folder.game_path(),
        save_folders([&](std::string_view key) { return window.localized_text(std::string(key)); }, false));
    std::vector<std::string> names;
    for (const SavedGameEntry& e : listed) names.push_back(e.name);
    const std::string email = turn.substr(0, turn.size() - 4);
    EXPECT_EQ(names, (std::vector<std::string>{"Second", email, "Broken", "First", "Autosave"}));

    std::vector<DrawnText> drawn;
    std::vector<Rect> rows;
    play(
        dialog,
        [&] {
            for (int32_t r = 0; r < 5; ++r) rows.push_back(dialog.row_rectangle(r));
            const auto screens = std::filesystem::path(qvk::fixtures::build_folder()) / "screens";
            std::filesystem::create_directories(screens);
            save_png(*dialog.screen(), screens / "saved_game_dialog_newest_first.png");
        },
        true,
        [&] {
            watch_drawn_texts([&](const DrawnText& t) { drawn.push_back(t); });
            const int result = dialog.activate_dialog(window, listed) ? 1 : 2;
            watch_drawn_texts({});
            return result;
        });
    const std::vector<std::string> whole = {"Email: " + email, "The saved game could not be loaded."};
    for (const std::string& text : whole) {
        const auto line = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& t) { return t.text == text; });
        ASSERT_NE(line, drawn.end()) << text;
        EXPECT_TRUE(drawn_text_fits(*line)) << text;
    }
    for (const DrawnText& t : drawn)
        for (const Rect& row : rows)
            if (t.rectangle.top > row.top && t.rectangle.bottom <= row.bottom) {
                EXPECT_TRUE(drawn_text_fits(t)) << t.text;
                EXPECT_LE(t.rectangle.right, row.right) << t.text;
            }
}

} // namespace saved_game_dialog_test
} // namespace qvk::testing
