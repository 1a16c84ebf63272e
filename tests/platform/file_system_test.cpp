/*
 * Checks the file layer against real files: conversion between backslash game paths and native
 * paths, whole-file reads and writes, folder listing, and the lookup of names from outside data.
 * Tests that touch the disk build a TemporaryFolder, fill it, call the function under test with a
 * game path, and then compare contents or the folder listing. Failures are expected as FileError,
 * and where the wording matters the message is compared too. Some tests fork a child, so that an
 * ended, killed or limited writer can be observed from the surviving test process.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temporary_folder.h"

namespace qvk {
namespace file_system_test {

using testing::TemporaryFolder;

TEST(FileSystem, MapsBackslashesToNativeSeparators)
{
    struct Case {
        const char* game;
        const char* native;
    };
    const Case cases[] = {
        {"Snf\\road.snf", "Snf/road.snf"},
        {"Interface\\A\\background.bmp", "Interface/A/background.bmp"},
        {"qvk.ini", "qvk.ini"},
        {"\\home\\player\\qvk\\", "/home/player/qvk/"},
        {"Bitmaps/mixed\\forms.bmp", "Bitmaps/mixed/forms.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file_system::native_path(c.game).string(), c.native) << c.game;
    }
    // The reverse direction turns forward slashes into backslashes and adds no trailing separator.
    EXPECT_EQ(file_system::game_path("/home/player/qvk"), "\\home\\player\\qvk");
}

TEST(FileSystem, NamesMatchExactly)
{
    TemporaryFolder folder;
    folder.write("Bitmaps\\tile_sprites.bmp", "x");
    EXPECT_TRUE(file_system::exists(folder.game_path("Bitmaps\\tile_sprites.bmp")));
    EXPECT_TRUE(file_system::exists(folder.game_path("Bitmaps")));
    EXPECT_TRUE(file_system::is_folder(folder.game_path("Bitmaps")));
    EXPECT_FALSE(file_system::is_folder(folder.game_path("Bitmaps\\tile_sprites.bmp")));
    // These two names differ from the stored one in case alone, first in the file name and then in
    // the folder name. Both must miss, although the same path in its stored spelling was found
    // above.
    EXPECT_FALSE(file_system::exists(folder.game_path("Bitmaps\\Tile_Sprites.bmp")));
    EXPECT_FALSE(file_system::exists(folder.game_path("bitmaps\\tile_sprites.bmp")));
}

TEST(FileSystem, ReadsTextWithoutCarriageReturnsBeforeLineFeeds)
{
    TemporaryFolder folder;
    struct Case {
        // The rows are std::string because one holds a NUL byte, which would end a C string early.
        // Its lengths are given explicitly: 10 bytes raw, and 9 once the carriage return is gone.
        std::string raw;
        std::string text;
    };
    // One carriage return is dropped, and just when a line feed follows directly. So "\r\r\n"
    // becomes "\r\n" rather than "\n", and a carriage return in mid-text or at the end of the file
    // stays.
    const Case cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb", "a\nb"},
        {"lone\rreturn\r", "lone\rreturn\r"},
        {"\r\r\n", "\r\n"},
        {std::string("nul\0byte\r\n", 10), std::string("nul\0byte\n", 9)},
        {"", ""},
    };
    for (const Case& c : cases) {
        folder.write("text.txt", c.raw);
        EXPECT_EQ(file_system::read_text_file(folder.game_path("text.txt")), c.text);
        // The same file read as raw bytes keeps its carriage returns, so the conversion belongs to
        // read_text_file alone.
        EXPECT_EQ(file_system::read_file(folder.game_path("text.txt")), c.raw);
    }
}

TEST(FileSystem, SplitsLinesAtLineFeeds)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A line feed ends a line instead of separating two. "a\n" is therefore one line, "\n" is one
    // empty line, and "a\nb\n\n" has three lines, the last one empty. Empty text has no lines at
    // all.
    const Case cases[] = {
        {"", {}}, {"\n", {""}}, {"a", {"a"}}, {"a\n", {"a"}}, {"a\n\nb", {"a", "", "b"}}, {"a\nb\n\n", {"a", "b", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(file_system::text_lines(c.text), c.lines) << c.text;
}

TEST(FileSystem, MissingFilesFailWithTheirName)
{
    TemporaryFolder folder;
    const std::string missing = folder.game_path("missing.txt");
    try {
        file_system::read_file(missing);
        FAIL() << "a missing file was read";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.txt"), std::string::npos);
    }
    // The path is a folder. POSIX can open a folder for reading and fail at the first read, so an
    // error at that later step has to surface as FileError too.
    EXPECT_THROW(file_system::read_text_file(folder.game_path()), FileError);
    // write_file does not create a missing parent folder; make_folder is the call that does.
    EXPECT_THROW(file_system::write_file(folder.game_path("no_folder\\file.txt"), "x"), FileError);
}

TEST(FileSystem, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    TemporaryFolder folder;
    const std::string path = folder.game_path("qvk.ini");
    file_system::write_file(path, "#GRID= 1\n#TIMER= 30\n");
    // The second text is shorter, 9 bytes after 20, so a write that did not cut the old content
    // off would leave the #TIMER line behind.
    file_system::write_file(path, "#GRID= 0\n");
    EXPECT_EQ(folder.read("qvk.ini"), "#GRID= 0\n");
    const auto entries = file_system::list_folder(folder.game_path());
    // ASSERT ends the test on a wrong count, so entries[0] is never read from an empty list.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "qvk.ini");
}

TEST(FileSystem, FailedWriteLeavesNoTemporaryFile)
{
    TemporaryFolder folder;
    folder.write("qvk.ini\\kept.txt", "kept"); // a folder where the file should go: the rename fails
    EXPECT_THROW(file_system::write_file(folder.game_path("qvk.ini"), "#GRID= 0\n"), FileError);
    EXPECT_EQ(folder.read("qvk.ini\\kept.txt"), "kept");
    // The one entry is the folder named qvk.ini; a forgotten temporary file would make it two.
    EXPECT_EQ(file_system::list_folder(folder.game_path()).size(), 1u);
}

// The names in the folder, sorted.
std::vector<std::string> names_in(const TemporaryFolder& folder, std::string_view relative = "")
{
    std::vector<std::string> names;
    for (const auto& entry : file_system::list_folder(folder.game_path(relative))) names.push_back(entry.name);
    return names;
}

TEST(FileSystem, WriteThroughALinkKeepsTheLinkAndChangesTheFileItLeadsTo)
{
    TemporaryFolder folder;
    folder.write("elsewhere\\qvk.ini", "#GRID= 1\n");
    struct Case {
        const char* how;
        std::filesystem::path target;
    };
    // A relative link target is resolved from the folder that holds the link, not from the working
    // directory, so the writer has to follow both forms correctly.
    const Case cases[] = {
        {"absolute", folder.native() / "elsewhere" / "qvk.ini"},
        {"relative", std::filesystem::path("elsewhere") / "qvk.ini"},
    };
    for (const Case& c : cases) {
        std::filesystem::create_symlink(c.target, folder.native() / "qvk.ini");
        // A link to the link: both stay, the file at the end changes.
        std::filesystem::create_symlink("qvk.ini", folder.native() / "link.ini");
        // The text carries the row's name, so the second round cannot pass on what the first round
        // left in the file.
        file_system::write_file(folder.game_path("link.ini"), std::string("#GRID= 0 ") + c.how + "\n");
        EXPECT_TRUE(std::filesystem::is_symlink(folder.native() / "link.ini")) << c.how;
        EXPECT_TRUE(std::filesystem::is_symlink(folder.native() / "qvk.ini")) << c.how;
        EXPECT_EQ(folder.read("elsewhere\\qvk.ini"), std::string("#GRID= 0 ") + c.how + "\n");
        // The listing is of the target's folder, which would show a temporary file left beside the
        // target.
        EXPECT_EQ(names_in(folder, "elsewhere"), std::vector<std::string>{"qvk.ini"}) << c.how;
        // Removing a link leaves its target alone. Both links have to go because create_symlink
        // throws when the name already exists in the next round.
        std::filesystem::remove(folder.native() / "qvk.ini");
        std::filesystem::remove(folder.native() / "link.ini");
    }
    // A link to a file not there yet makes it.
    std::filesystem::create_symlink(folder.native() / "elsewhere" / "new.ini", folder.native() / "new.ini");
    file_system::write_file(folder.game_path("new.ini"), "made");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.native() / "new.ini"));
    EXPECT_EQ(folder.read("elsewhere\\new.ini"), "made");
    // Links in a circle are refused.
    std::filesystem::create_symlink("b.ini", folder.native() / "a.ini");
    std::filesystem::create_symlink("a.ini", folder.native() / "b.ini");
    EXPECT_THROW(file_system::write_file(folder.game_path("a.ini"), "x"), FileError);
}

TEST(FileSystem, AReadOnlyFileIsRefusedWithItsNameAndTheReason)
{
    TemporaryFolder folder;
    folder.write("qvk.ini", "#GRID= 1\n");
    ::chmod((folder.native() / "qvk.ini").c_str(), 0444);
    EXPECT_TRUE(file_system::is_read_only(folder.game_path("qvk.ini")));
    EXPECT_FALSE(file_system::is_read_only(folder.game_path("missing.ini")));
    try {
        // Renaming over a file needs write permission on its folder, not on the file. A writer
        // that replaces by rename must therefore check the file's own mode to refuse here.
        file_system::write_file(folder.game_path("qvk.ini"), "#GRID= 0\n");
        FAIL() << "a read-only file was replaced";
    } catch (const FileError& error) {
        // One side is a std::string, so this compares the characters and not the pointers.
        EXPECT_EQ(error.what(), "Could not write " + folder.game_path("qvk.ini") + " (Permission denied)");
    }
    EXPECT_EQ(folder.read("qvk.ini"), "#GRID= 1\n");
    // Through a link it is the file at the end that counts.
    std::filesystem::create_symlink("qvk.ini", folder.native() / "link.ini");
    EXPECT_TRUE(file_system::is_read_only(folder.game_path("link.ini")));
    EXPECT_THROW(file_system::write_file(folder.game_path("link.ini"), "#GRID= 0\n"), FileError);
    EXPECT_EQ(folder.read("qvk.ini"), "#GRID= 1\n");
}

// A process id that no process has any more: a child that has ended and been waited for.
pid_t ended_process()
{
    const pid_t child = ::fork();
    // _Exit skips exit handlers and stream flushing, so the child, a copy of the test runner,
    // cannot print or finish any of the runner's work.
    if (child == 0) std::_Exit(0);
    // The wait matters: an ended child keeps its process id until its parent has collected its
    // status.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(FileSystem, AWriteClearsTheTemporaryFilesOfEndedWriters)
{
    TemporaryFolder folder;
    const std::string ended = std::to_string(ended_process());
    // The parent of the test process is certainly another process and is still running, so its id
    // stands for a writer at work.
    const std::string running = std::to_string(::getppid());
    for (const std::string& name : std::vector<std::string>{"game.sav.~" + ended, "game.sav.~" + running,
                                                            "game.sav.~12ab", "other.sav.~" + ended})
        folder.write(name, "left behind");
    file_system::write_file(folder.game_path("game.sav"), "saved");
    // Just one of the four leftovers goes. The others stay because their process runs, their
    // suffix "12ab" is not a plain number, or they belong to other.sav instead of game.sav.
    std::vector<std::string> kept{"game.sav", "game.sav.~" + running, "game.sav.~12ab", "other.sav.~" + ended};
    // The process ids differ from run to run, so the expected order cannot be written down and is
    // sorted to match the listing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names_in(folder), kept);
}

TEST(FileSystem, AKilledWriterLeavesNothingAfterTheNextWrite)
{
    TemporaryFolder folder;
    const std::string path = folder.game_path("game.sav");
    // One mebibyte per write keeps the child busy writing, which makes it likely that the kill
    // lands in the middle of one.
    const std::string content(1 << 20, 'x');
    const pid_t writer = ::fork();
    if (writer == 0) {
        // The loop has no exit. SIGKILL cannot be caught, so no cleanup code runs in the child and
        // whatever it had open stays on disk.
        for (;;) file_system::write_file(path, content);
    }
    ::usleep(100000);
    ::kill(writer, SIGKILL);
    // The child is collected before the next write; until then its id would still exist and its
    // temporary file could pass for that of a running writer.
    int status = 0;
    ::waitpid(writer, &status, 0);
    file_system::write_file(path, "saved");
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"game.sav"});
    EXPECT_EQ(folder.read("game.sav"), "saved");
}

TEST(FileSystem, AWriteBeyondTheFileSizeLimitFailsWithItsReason)
{
    TemporaryFolder folder;
    folder.write("game.sav", "the last good game");
    const std::string path = folder.game_path("game.sav");
    // The size limit is set in a child because it holds for the whole process, and an unprivileged
    // process cannot raise a lowered hard limit again.
    const pid_t child = ::fork();
    if (child == 0) {
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default. This call comes
        // first so that the write fails with an error that can be reported.
        file_system::report_oversized_writes();
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            file_system::write_file(path, std::string(5000, 'x'));
        } catch (const FileError& error) {
            // The child answers by exit code, since a failed expectation inside it would not reach
            // the parent: 0 for the right message, 2 for another message, 3 when nothing was
            // thrown.
            std::_Exit(std::string(error.what()) == "Could not write " + path + " (File too large)" ? 0 : 2);
        }
        std::_Exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folder.read("game.sav"), "the last good game");
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"game.sav"});
}

TEST(FileSystem, AFileLargerThanTheReaderTakesIsRefusedWithItsSize)
{
    TemporaryFolder folder;
    folder.write("big.txt", std::string(101, 'x'));
    // The limit is inclusive: 101 bytes pass a limit of 101 and are refused at 100.
    EXPECT_EQ(file_system::read_file(folder.game_path("big.txt"), 101).size(), 101u);
    try {
        file_system::read_text_file(folder.game_path("big.txt"), 100);
        FAIL() << "a file beyond the limit was read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), folder.game_path("big.txt") + " is 101 bytes, more than the 100 bytes the game reads");
    }
}

TEST(FileSystem, AppendsAndCreatesFolders)
{
    TemporaryFolder folder;
    file_system::make_folder(folder.game_path("ERROR"));
    // Making a folder that exists already is no error, unlike the last case below, where a file
    // holds the name.
    file_system::make_folder(folder.game_path("ERROR"));
    file_system::make_folder(folder.game_path("Campaigns\\1939\\Bitmaps"));
    EXPECT_TRUE(file_system::is_folder(folder.game_path("Campaigns\\1939\\Bitmaps")));
    // The first append also creates the file, and the line endings are written as given.
    file_system::append_file(folder.game_path("ERROR\\errorlog.txt"), "one\r\n");
    file_system::append_file(folder.game_path("ERROR\\errorlog.txt"), "two\r\n");
    EXPECT_EQ(folder.read("ERROR\\errorlog.txt"), "one\r\ntwo\r\n");
    folder.write("file", "x");
    EXPECT_THROW(file_system::make_folder(folder.game_path("file")), FileError);
}

TEST(FileSystem, ListsAFolderSortedByName)
{
    TemporaryFolder folder;
    folder.write("b.bmp", "");
    folder.write("A.bmp", "");
    folder.write("sub\\c.bmp", "");
    const auto entries = file_system::list_folder(folder.game_path());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "A.bmp");
    EXPECT_FALSE(entries[0].is_folder);
    EXPECT_EQ(entries[1].name, "b.bmp");
    EXPECT_EQ(entries[2].name, "sub");
    EXPECT_TRUE(entries[2].is_folder);
    // A folder that does not exist lists as empty instead of throwing.
    EXPECT_TRUE(file_system::list_folder(folder.game_path("nothing_here")).empty());
}

// Names from outside data find only a file the folder itself lists.
TEST(FileSystem, OutsideNamesFindOnlyListedFilesOfTheFolder)
{
    TemporaryFolder folder;
    folder.write("Media\\popup.wav", "");
    folder.write("Media\\sub\\deep.wav", "");
    folder.write("secret.txt", "");
    const std::string media = folder.game_path("Media\\");
    // The result is the folder text with the name added, so media has to end in its separator.
    EXPECT_EQ(file_system::listed_file_in_folder(media, "popup.wav"), media + "popup.wav");
    // The refused names cover more than missing files: "sub" exists but is a folder, "Popup.wav"
    // differs in case, and the last one carries a trailing line feed.
    for (const char* refused :
         {"", ".", "..", "..\\secret.txt", "../secret.txt", "sub\\deep.wav", "sub/deep.wav", "sub", "C:popup.wav",
          "\\etc\\passwd", "/etc/passwd", "Popup.wav", "missing.wav", "popup.wav\n"})
        EXPECT_EQ(file_system::listed_file_in_folder(media, refused), std::nullopt) << refused;
    // A space is allowed in a plain file name, while a control character such as a tab is not.
    EXPECT_TRUE(file_system::is_plain_file_name("popup 1.wav"));
    EXPECT_FALSE(file_system::is_plain_file_name("a\tb"));
}

} // namespace file_system_test
} // namespace qvk
