#include "platform/file_system.h"

#include <gtest/gtest.h>

#include "temporary_folder.h"

namespace qvk {
namespace {

using testing::TemporaryFolder;

TEST(FileSystem, MapsBackslashesToNativeSeparators)
{
    struct Case { const char* game; const char* native; };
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
    EXPECT_FALSE(file_system::exists(folder.game_path("Bitmaps\\Tile_Sprites.bmp")));
    EXPECT_FALSE(file_system::exists(folder.game_path("bitmaps\\tile_sprites.bmp")));
}

TEST(FileSystem, ReadsTextWithoutCarriageReturnsBeforeLineFeeds)
{
    TemporaryFolder folder;
    struct Case { std::string raw; std::string text; };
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
        EXPECT_EQ(file_system::read_file(folder.game_path("text.txt")), c.raw);
    }
}

TEST(FileSystem, SplitsLinesAtLineFeeds)
{
    struct Case { std::string text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\nb\n\n", {"a", "b", ""}},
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
    EXPECT_THROW(file_system::read_text_file(folder.game_path()), FileError);
    EXPECT_THROW(file_system::write_file(folder.game_path("no_folder\\file.txt"), "x"), FileError);
}

TEST(FileSystem, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    TemporaryFolder folder;
    const std::string path = folder.game_path("qvk.ini");
    file_system::write_file(path, "#GRID= 1\n#TIMER= 30\n");
    file_system::write_file(path, "#GRID= 0\n");
    EXPECT_EQ(folder.read("qvk.ini"), "#GRID= 0\n");
    const auto entries = file_system::list_folder(folder.game_path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "qvk.ini");
}

TEST(FileSystem, FailedWriteLeavesNoTemporaryFile)
{
    TemporaryFolder folder;
    folder.write("qvk.ini\\kept.txt", "kept");   // a folder where the file should go: the rename fails
    EXPECT_THROW(file_system::write_file(folder.game_path("qvk.ini"), "#GRID= 0\n"), FileError);
    EXPECT_EQ(folder.read("qvk.ini\\kept.txt"), "kept");
    EXPECT_EQ(file_system::list_folder(folder.game_path()).size(), 1u);
}

TEST(FileSystem, AppendsAndCreatesFolders)
{
    TemporaryFolder folder;
    file_system::make_folder(folder.game_path("ERROR"));
    file_system::make_folder(folder.game_path("ERROR"));
    file_system::make_folder(folder.game_path("Campaigns\\1939\\Bitmaps"));
    EXPECT_TRUE(file_system::is_folder(folder.game_path("Campaigns\\1939\\Bitmaps")));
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
    EXPECT_EQ(file_system::listed_file_in_folder(media, "popup.wav"), media + "popup.wav");
    for (const char* refused : {"", ".", "..", "..\\secret.txt", "../secret.txt", "sub\\deep.wav", "sub/deep.wav",
                                "sub", "C:popup.wav", "\\etc\\passwd", "/etc/passwd", "Popup.wav", "missing.wav",
                                "popup.wav\n"})
        EXPECT_EQ(file_system::listed_file_in_folder(media, refused), std::nullopt) << refused;
    EXPECT_TRUE(file_system::is_plain_file_name("popup 1.wav"));
    EXPECT_FALSE(file_system::is_plain_file_name("a\tb"));
}

} // namespace
} // namespace qvk
