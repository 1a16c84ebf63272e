// The error copy of the autosave: which save folder each play mode reads, and that ERROR\ERROR.sav then holds
// the same saved game. Each case runs in a child process whose working folder is its own program folder.
#include "error_log/child_process.h"
#include "fixtures/graph_compare.h"
#include "fixtures/recording_error_reporter.h"
#include "fixtures/small_campaign.h"
#include "model/saved_game.h"
#include "rules/turn/store_error_saved_game.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "support/support_files.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace qvk {
namespace store_error_saved_game_test {

namespace fs = std::filesystem;

// The folder and file names come from these texts, so the paths written in the tests below have to
// match them. std::less<> lets the map be searched with a string_view directly. An unknown key
// gives an empty string.
std::string text_of(std::string_view key)
{
    static const std::map<std::string, std::string, std::less<>> texts = {{"#SAVE=", "Save"},
                                                                          {"#MULTIPLAYER=", "Multiplayer"},
                                                                          {"#SAVED_GAME_TEXT_2=", "Hotseat"},
                                                                          {"#SAVED_GAME_TEXT_3=", "Email"},
                                                                          {"#SAVED_GAME_TEXT_4=", "Network"},
                                                                          {"#AUTOSAVE=", "Autosave"}};
    auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

// The error copy as a failure in the program folder stores it, with the game's options or without a game.
void store_error_copy(const Options* options)
{
    // The program folder is asked for at the time of the call, so this has to run inside the child
    // process, whose folder is that of the case.
    fixtures::RecordingErrorReporter reporter;
    store_error_saved_game(reporter, execution_path(), options, text_of);
}

// Stores the graph in memory in the form a file would hold, so a test can write it to any path.
std::string stream_of(const Stored& root)
{
    MemorySink sink;
    store_graph(root, sink);
    return std::string(sink.bytes.begin(), sink.bytes.end());
}

// The campaign's name is the mark by which a copy is traced back to its autosave; everything else
// is the same in each game.
std::shared_ptr<SavedGame> saved_game_named(const std::string& name)
{
    auto campaign = fixtures::small_campaign();
    campaign->name = name;
    return make_saved_game(campaign, nullptr, nullptr, std::make_shared<Options>(), Date(2026, 12, 21), "v1.00", {}, {},
                           {}, {}, 0, false, {}, Time(), Time());
}

void write(const fs::path& file, const std::string& bytes)
{
    // An ofstream creates no folders, so the parents have to exist first. The stream is a
    // temporary and is closed at the end of its statement, before a child reads the file.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::shared_ptr<SavedGame> read_saved_game(const fs::path& file)
{
    const std::string bytes = testing::file_text(file);
    MemorySource source(bytes);
    // The cast gives null when the stored root is of another class, which the caller has to check.
    return std::dynamic_pointer_cast<SavedGame>(retrieve_graph(source));
}

// game decides whether options are passed at all: in the row without a game, ai is set but never
// reaches the function.
struct Case {
    const char* what;
    bool game; // a rules object exists
    bool ai, hotseat, email, network;
    const char* expected; // the campaign name of the copy, or none
};

// The mode flags are asked in a fixed order: with ai, hotseat and network all set, the computer's
// folder is still the one read. Without a game or without any mode, no copy is made.
TEST(StoreErrorSavedGame, CopiesTheAutosaveOfThePlayMode)
{
    const Case cases[] = {
        {"no game started", false, true, false, false, false, nullptr},
        {"against the computer", true, true, false, false, false, "computer"},
        {"the computer's folder comes first", true, true, true, false, true, "computer"},
        {"hotseat", true, false, true, false, false, "hotseat"},
        {"e-mail", true, false, false, true, false, "email"},
        {"network", true, false, false, false, true, "network"},
        {"no play mode", true, false, false, false, false, nullptr},
    };
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("qvk_error_copy_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        const fs::path folder = root / c.what;
        fs::remove_all(folder);
        // All four autosaves exist in every case, so reading the wrong folder gives a copy with
        // the wrong name instead of none.
        write(folder / "Save" / "Autosave.sav", stream_of(*saved_game_named("computer")));
        write(folder / "Multiplayer" / "Hotseat" / "Autosave.sav", stream_of(*saved_game_named("hotseat")));
        write(folder / "Multiplayer" / "Email" / "Autosave.sav", stream_of(*saved_game_named("email")));
        write(folder / "Multiplayer" / "Network" / "Autosave.sav", stream_of(*saved_game_named("network")));
        // The body runs in a separate process, so nothing it changes in memory comes back. Only
        // its exit code and the files it leaves can be checked.
        const testing::ChildEnd end = testing::run_in_child(folder, {}, [&] {
            Options options;
            options.ai = c.ai;
            options.hotseat = c.hotseat;
            options.email = c.email;
            options.network = c.network;
            store_error_copy(c.game ? &options : nullptr);
        });
        ASSERT_TRUE(end.exited && end.exit_code == 0) << c.what;
        // The ERROR folder is made in each case, even when nothing is copied into it.
        EXPECT_TRUE(fs::is_directory(folder / "ERROR")) << c.what;
        const fs::path copy = folder / "ERROR" / "ERROR.sav";
        if (!c.expected) {
            EXPECT_FALSE(fs::exists(copy)) << c.what;
            continue;
        }
        auto copied = read_saved_game(copy);
        ASSERT_TRUE(copied) << c.what;
        EXPECT_EQ(copied->campaign->name, c.expected) << c.what;
        // Compared with a game built afresh, by content and not by bytes or addresses, so the
        // whole record has to survive the copy and not just the name.
        EXPECT_TRUE(fixtures::same_graph_by_attributes(*copied, *saved_game_named(c.expected))) << c.what;
    }
    fs::remove_all(root);
}

// An autosave that can't be read as a saved game must neither stop the process nor leave a file
// behind: the child ends with 0 and the ERROR folder stays without ERROR.sav.
TEST(StoreErrorSavedGame, WritesNothingForAMissingOrForeignAutosave)
{
    struct Autosave {
        const char* what;
        std::string bytes;
        bool as_folder;
    };
    // Empty bytes without as_folder mean that no file is written at all. The campaign is a
    // well-formed stored graph with the wrong root class, so successful reading alone is not
    // enough to justify a copy.
    const Autosave autosaves[] = {
        {"no autosave", "", false},
        {"a campaign instead of a saved game", stream_of(*fixtures::small_campaign()), false},
        {"a damaged file", std::string("\x07garbage", 8), false},
        {"a folder of that name", "", true},
    };
    const fs::path root = fs::temp_directory_path() / ("qvk_error_copy_none_" + std::to_string(::getpid()));
    for (const Autosave& autosave : autosaves) {
        const fs::path folder = root / autosave.what;
        fs::remove_all(folder);
        fs::create_directories(folder / "Save");
        if (autosave.as_folder)
            fs::create_directories(folder / "Save" / "Autosave.sav");
        else if (!autosave.bytes.empty())
            write(folder / "Save" / "Autosave.sav", autosave.bytes);
        const testing::ChildEnd end = testing::run_in_child(folder, {}, [&] {
            // Only ai is set, so the Save folder prepared above is the one looked in.
            Options options;
            options.ai = true;
            store_error_copy(&options);
        });
        ASSERT_TRUE(end.exited && end.exit_code == 0) << autosave.what;
        EXPECT_TRUE(fs::is_directory(folder / "ERROR")) << autosave.what;
        EXPECT_FALSE(fs::exists(folder / "ERROR" / "ERROR.sav")) << autosave.what;
    }
    fs::remove_all(root);
}

} // namespace store_error_saved_game_test
} // namespace qvk
