/*
 * Checks storing a graph to a file and reading it back, above all what is left on disk when a
 * store fails. Stores that may end the program run in a child process, which leaves its notes in
 * events.txt; the test then reads the exit code, the notes and the folder's contents. A read-only
 * target is reported and the program goes on, while the other store failures here end it with exit
 * code 1 and leave an existing game as it was. Retrieval answers its failures with a null pointer
 * instead.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include "error_log/child_process.h"
#include "support/storage.h"
#include "support/stored_containers.h"
#include "support/stored_graph.h"
#include "support/stored_stream.h"
#include "temporary_folder.h"

namespace qvk {
namespace storage_test {

using testing::ChildEnd;
using fixtures::RecordingErrorReporter;

const clock::LocalTime noon{1999, 3, 7, 12, 0, 0};

std::shared_ptr<LinkedList<std::string>> sample_graph()
{
    return std::make_shared<LinkedList<std::string>>(LinkedList<std::string>{"Ardennes", "Sedan", "Dunkirk"});
}

// A class the writer refuses: its attribute kind is none the game's classes may have.
class Unstorable : public Stored {
public:
    const ClassDescription& stored_class() const override
    {
        // Static because the function returns a reference, which must stay valid after the call.
        static const ClassDescription d("TEST_UNSTORABLE", nullptr, {{"wide", Kind::integer_64, nullptr}}, nullptr);
        return d;
    }
};

class StorageTest : public ::testing::Test {
protected:
    testing::TemporaryFolder folder;

    ChildEnd run(const std::function<void()>& body) { return testing::run_in_child(folder.native(), noon, body); }
    std::string file(std::string_view relative) const { return testing::file_text(folder.native() / relative); }
    bool has_log() const { return std::filesystem::exists(folder.native() / "ERROR" / "errorlog.txt"); }
};

TEST_F(StorageTest, StoreCreatesTheFileAndRetrieveReadsTheSameGraph)
{
    const std::string path = folder.game_path("Save\\autosave.sav");
    std::filesystem::create_directories(folder.native() / "Save");
    auto graph = sample_graph();
    RecordingErrorReporter reporter;
    store(reporter, *graph, path);
    // The cast gives null for an object of another class, so the ASSERT below covers both a failed
    // read and a wrong type.
    auto back = std::dynamic_pointer_cast<LinkedList<std::string>>(retrieve_stored_object(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *graph);
    EXPECT_TRUE(std::dynamic_pointer_cast<LinkedList<std::string>>(read_sprite_data_file(path)));
    // Stored again over the old file: replaced whole, no temporary file left beside it.
    graph->extend("Calais");
    store(reporter, *graph, path);
    EXPECT_EQ(std::dynamic_pointer_cast<LinkedList<std::string>>(retrieve_stored_object(path))->count(), 4);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.native() / "Save"), {}), 1);
    EXPECT_FALSE(has_log());
}

TEST_F(StorageTest, ReadOnlyFileIsLeftAloneAndReported)
{
    folder.write("game.sav", "old bytes");
    ::chmod((folder.native() / "game.sav").c_str(), 0444);
    const std::string path = folder.game_path("game.sav");
    ChildEnd end = run([&] {
        RecordingErrorReporter reporter;
        store(reporter, *sample_graph(), path);
        // This note is written only if store returns, which tells a reported failure from one that
        // ends the program.
        fixtures::note_event("went on");
    });
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.exit_code, 0);
    EXPECT_EQ(file("game.sav"), "old bytes");
    EXPECT_EQ(file("events.txt"), "reported under store: File was not writable\nwent on\n");
}

TEST_F(StorageTest, StoreIntoAMissingFolderEndsTheProgramWithTheFailureUnderStore)
{
    const std::string path = folder.game_path("No\\Such\\Folder\\game.sav");
    ChildEnd end = run([&] {
        RecordingErrorReporter reporter;
        store(reporter, *sample_graph(), path);
        fixtures::note_event("went on");
    });
    EXPECT_EQ(end.exit_code, 1);
    // A search with rfind from position 0 can match only at the very start, so this tests the
    // prefix and leaves the system's own wording behind it open.
    EXPECT_EQ(file("events.txt").rfind("ended under store: ", 0), 0u);
    EXPECT_EQ(file("events.txt").find("went on"), std::string::npos);
}

TEST_F(StorageTest, AFailedStoreLeavesTheOldFileWhole)
{
    folder.write("game.sav", "the last good game");
    const std::string path = folder.game_path("game.sav");
    ChildEnd end = run([&] {
        RecordingErrorReporter reporter;
        // The target is writable here and it is the graph that is refused. The old game survives
        // only if the new bytes do not go straight into game.sav.
        store(reporter, Unstorable(), path);
    });
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(file("game.sav"), "the last good game");
    EXPECT_EQ(file("events.txt"), "ended under store: General store: not a storable object.\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.native()), {}), 3); // + events, stderr
}

TEST_F(StorageTest, AStoreBeyondTheFileSizeLimitIsReportedUnderStore)
{
    folder.write("game.sav", "the last good game");
    const std::string path = folder.game_path("game.sav");
    ChildEnd end = run([&] {
        // Needed before the write that passes the limit: by default the system ends such a process
        // with a signal, and store would get no error to report. The limit is set in the child, so
        // the test process keeps its own.
        file_system::report_oversized_writes();
        // Room for the error log and the notes, not for the game.
        const rlimit limit{16384, 16384};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LinkedList<std::string> names;
        // The numbered names must exceed 16,384 bytes once stored; with too few of them the store
        // would succeed.
        for (int i = 0; i < 2000; ++i) names.extend("Army Group Centre " + std::to_string(i));
        RecordingErrorReporter reporter;
        store(reporter, names, path);
    });
    EXPECT_TRUE(end.exited) << "ended by the file size signal";
    EXPECT_EQ(end.exit_code, 1);
    EXPECT_EQ(file("game.sav"), "the last good game");
    EXPECT_EQ(file("events.txt").rfind("ended under store: Could not write", 0), 0u);
    EXPECT_NE(file("events.txt").find("game.sav (File too large)"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.native()), {}), 3); // + events, stderr
}

TEST_F(StorageTest, RetrieveGivesNoneForMissingTornAndMismatchedFiles)
{
    EXPECT_EQ(retrieve_stored_object(folder.game_path("missing.cgn")), nullptr);
    EXPECT_EQ(retrieve_stored_object(folder.game_path("")), nullptr); // a folder

    // A real stored list, cut to half its length below, so its beginning is good and the fault
    // only shows up while reading on.
    MemorySink sink;
    LinkedList<std::string> long_list;
    for (int i = 0; i < 5000; ++i) long_list.extend("unit " + std::to_string(i));
    store_graph(long_list, sink);
    const std::string whole(sink.bytes.begin(), sink.bytes.end());
    folder.write("torn.cgn", whole.substr(0, whole.size() / 2));
    EXPECT_EQ(retrieve_stored_object(folder.game_path("torn.cgn")), nullptr);

    // A campaign file whose class layout no longer matches: STRING stored with another size.
    const auto old = testing::wrap(testing::Stream().text("1\n1\n0 STRING 20 0\n").u32(0));
    folder.write("old.cgn", std::string(old.begin(), old.end()));
    EXPECT_EQ(retrieve_stored_object(folder.game_path("old.cgn")), nullptr);
    // No error log is written for these failures, so the null pointer is the sign a caller has to
    // check.
    EXPECT_FALSE(has_log());
}

} // namespace storage_test
} // namespace qvk
