#include "support/text_directory_file_support.h"

#include <gtest/gtest.h>

#include "temporary_folder.h"

#include <vector>

namespace qvk {
namespace text_directory_file_support_test {

using testing::TemporaryFolder;
using std::nullopt;
using std::optional;
using std::string;

TEST(KeyedTextFile, LineHasKeyIsAPlainSubstringTest)
{
    struct Case {
        string line;
        string key;
        bool holds;
    };
    const Case cases[] = {
        {"#TIMER= 30", "#TIMER=", true},
        {"  #TIMER= 30", "#TIMER=", true},
        {"see #TIMER= here", "#TIMER=", true},
        {"#TIMER", "#TIMER=", false},
        {"#timer= 30", "#TIMER=", false},
        {"", "#TIMER=", false},
        {"#LAND_+_WATER= Both", "#LAND_+_WATER=", true},
        {"#SCRIPT_ACTIVATION_#1= x", "#SCRIPT_ACTIVATION_#1=", true},
    };
    for (const Case& c : cases) EXPECT_EQ(line_has_key(c.line, c.key), c.holds) << c.line;
}

// The value and the text of a key in a file, with what each lookup answers.
TEST(KeyedTextFile, ValuesAndTextsOfKeys)
{
    struct Case {
        string file;
        string key;
        optional<string> value;
        optional<string> text;
    };
    const Case cases[] = {
        {"#TIMER= 30\n", "#TIMER=", " 30", "30"},
        {"#MAIN_MENU=  Main Menu  \n", "#MAIN_MENU=", "  Main Menu  ", "Main Menu"},
        {"#MAIN_MENU=\n", "#MAIN_MENU=", "", ""},
        {"#MAIN_MENU=   \n", "#MAIN_MENU=", "   ", ""},
        {"#MAIN_MENU=\t Menu \t\v\f\n", "#MAIN_MENU=", "\t Menu \t\v\f", "Menu"},
        // The upper of two keyed lines wins; the lower is never read.
        {"#GRID= 1\n#GRID= 0\n", "#GRID=", " 1", "1"},
        // A line that carries the key inside another text counts, cut from the start of the line.
        {"note #TIMER= x\n#TIMER= 30\n", "#TIMER=", "IMER= x", "IMER= x"},
        // An indented keyed line loses characters.
        {"  #TIMER= 30\n", "#TIMER=", "R= 30", "R= 30"},
        // A text may itself hold "=" and "#".
        {"#OK= A=B #2\n", "#OK=", " A=B #2", "A=B #2"},
        // Keys compare case-sensitively.
        {"#timer= 30\n", "#TIMER=", nullopt, nullopt},
        {"", "#TIMER=", nullopt, nullopt},
        {"\n\n\n", "#TIMER=", nullopt, nullopt},
        {"#OTHER= 1\n", "#TIMER=", nullopt, nullopt},
        // The last line counts without a final line feed; Windows line ends read the same.
        {"#GRID= 1\n#TIMER= 30", "#TIMER=", " 30", "30"},
        {"#GRID= 1\r\n#TIMER= 30\r\n", "#TIMER=", " 30", "30"},
        {"#GRID= 1\r\n#TIMER= 30\r\n", "#GRID=", " 1", "1"},
        // NUL bytes are ordinary characters of a line.
        {string("#A= x\0y\n#TIMER= 3\0\n", 20), "#TIMER=", string(" 3\0", 3), string("3\0", 2)},
        // A line of any length is read whole.
        {string(100000, 'x') + "#TIMER= 30" + string(5000, ' ') + "\n",
         "#TIMER=", string(100000 - 7, 'x') + "#TIMER= 30" + string(5000, ' '), string(100000 - 7, 'x') + "#TIMER= 30"},
        // The key may follow other "#" and "=" on its line, and hold a "#" of its own.
        {"##TIMER= 30\n", "#TIMER=", "= 30", "= 30"},
        {"#A=#TIMER= 30\n", "#TIMER=", "ER= 30", "ER= 30"},
        {"#SCRIPT_#1= a\n#SCRIPT_ACTIVATION_#1= b\n", "#SCRIPT_ACTIVATION_#1=", " b", "b"},
        {"#SCRIPT_ACTIVATION_#1= b\n", "#1=", "RIPT_ACTIVATION_#1= b", "RIPT_ACTIVATION_#1= b"},
        {"#TIMER #TIMER== 5\n", "#TIMER=", "#TIMER== 5", "#TIMER== 5"},
        // A key of another form is found all the same.
        {"#TIMER=\n", "TIMER=", "=", "="},
    };
    TemporaryFolder folder;
    const string file = folder.game_path("keys.txt");
    for (const Case& c : cases) {
        folder.write("keys.txt", c.file);
        EXPECT_EQ(file_key_value(c.key, file), c.value) << c.file.substr(0, 40);
        EXPECT_EQ(file_key_text(c.key, file), c.text) << c.file.substr(0, 40);
        EXPECT_EQ(file_has_key(c.key, file), c.value.has_value()) << c.file.substr(0, 40);
        // Read once, for this key among others or for none: the same answers.
        for (const std::vector<string>& keys : {std::vector<string>{"#GRID=", c.key, "#OK="}, std::vector<string>{}}) {
            const KeyedTextFile keyed(file, keys);
            EXPECT_EQ(keyed.key_value(c.key), c.value) << c.file.substr(0, 40) << " " << keys.size();
            EXPECT_EQ(keyed.key_text(c.key), c.text) << c.file.substr(0, 40) << " " << keys.size();
            EXPECT_EQ(keyed.has_key(c.key), c.value.has_value()) << c.file.substr(0, 40) << " " << keys.size();
        }
    }
}

TEST(KeyedTextFile, AFileLargerThanTheGameReadsIsRefusedWithItsNameAndSize)
{
    TemporaryFolder folder;
    const string file = folder.game_path("localization.txt");
    folder.write("localization.txt", "#TIMER= 30\n" + string(largest_keyed_text_file - 11, 'x'));
    EXPECT_EQ(KeyedTextFile(file, {"#TIMER="}).key_text("#TIMER="), "30");
    folder.write("localization.txt", "#TIMER= 30\n" + string(largest_keyed_text_file - 10, 'x'));
    const string expected = file + " is " + std::to_string(largest_keyed_text_file + 1) + " bytes, more than the " +
                            std::to_string(largest_keyed_text_file) + " bytes the game reads";
    try {
        KeyedTextFile(file, {"#TIMER="});
        FAIL() << "the file was read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    EXPECT_THROW(file_key_text("#TIMER=", file), FileError);
    EXPECT_THROW(replace_in_file("#TIMER= 30", "#TIMER= 45", file), FileError);
}

TEST(KeyedTextFile, WholeLinesMatchExactly)
{
    struct Case {
        string file;
        string line;
        bool found;
    };
    const Case cases[] = {
        {"#SOUND_EFFECTS= 0\n", "#SOUND_EFFECTS= 0", true},
        {"#SOUND_EFFECTS= 0 \n", "#SOUND_EFFECTS= 0", false},
        {"#SOUND_EFFECTS=  0\n", "#SOUND_EFFECTS= 0", false},
        {"#GRID= 1 \n", "#GRID= 1", false},
        {"#GRID= 1\r\n", "#GRID= 1", true},
        {"x\n#GRID= 1", "#GRID= 1", true},
        {" #GRID= 1\n", "#GRID= 1", false},
        {"#grid= 1\n", "#GRID= 1", false},
        {"", "#GRID= 1", false},
    };
    TemporaryFolder folder;
    const string file = folder.game_path("qvk.ini");
    for (const Case& c : cases) {
        folder.write("qvk.ini", c.file);
        EXPECT_EQ(file_has_line(c.line, file), c.found) << c.file;
    }
}

TEST(KeyedTextFile, ReplaceRewritesEveryOccurrence)
{
    struct Case {
        string before;
        string old_text;
        string new_text;
        string after;
    };
    const Case cases[] = {
        {"#FULL_SCREEN= 1\n#GRID= 1\n#TIMER= 30\n", "#GRID= 1", "#GRID= 0", "#FULL_SCREEN= 1\n#GRID= 0\n#TIMER= 30\n"},
        {"#GRID= 0\n", "#GRID= 1", "#GRID= 0", "#GRID= 0\n"},
        {"#GRID= 1\nx\n#GRID= 1\n", "#GRID= 1", "#GRID= 0", "#GRID= 0\nx\n#GRID= 0\n"},
        {"a #GRID= 1 b", "#GRID= 1", "#GRID= 0", "a #GRID= 0 b"},
        {"aaa", "aa", "b", "ba"},
        {"#TIMER= 30\n", "#TIMER= 3", "#TIMER= 45", "#TIMER= 450\n"},
        {"#GRID= 1\n", "", "x", "#GRID= 1\n"},
        {"", "#GRID= 1", "#GRID= 0", ""},
        // Windows line ends are read as text; the file is written back with plain line feeds.
        {"#GRID= 1\r\n#TIMER= 30\r\n", "#GRID= 1", "#GRID= 0", "#GRID= 0\n#TIMER= 30\n"},
    };
    TemporaryFolder folder;
    const string file = folder.game_path("qvk.ini");
    for (const Case& c : cases) {
        folder.write("qvk.ini", c.before);
        replace_in_file(c.old_text, c.new_text, file);
        EXPECT_EQ(folder.read("qvk.ini"), c.after) << c.before;
        EXPECT_EQ(file_system::list_folder(folder.game_path()).size(), 1u) << "a temporary file was left behind";
    }
}

TEST(KeyedTextFile, ALookupSeesTheLastRewrite)
{
    TemporaryFolder folder;
    const string file = folder.game_path("qvk.ini");
    folder.write("qvk.ini", "#BORDER_STYLE= 2\n");
    replace_in_file("#BORDER_STYLE= 2", "#BORDER_STYLE= 3", file);
    EXPECT_EQ(file_key_text("#BORDER_STYLE=", file), "3");
}

TEST(KeyedTextFile, AMissingFileFailsAndIsNotCreated)
{
    TemporaryFolder folder;
    const string file = folder.game_path("missing.ini");
    EXPECT_THROW(file_key_value("#GRID=", file), FileError);
    EXPECT_THROW(file_key_text("#GRID=", file), FileError);
    EXPECT_THROW(file_has_key("#GRID=", file), FileError);
    EXPECT_THROW(file_has_line("#GRID= 1", file), FileError);
    EXPECT_THROW(replace_in_file("#GRID= 1", "#GRID= 0", file), FileError);
    EXPECT_FALSE(file_system::exists(file));
}

} // namespace text_directory_file_support_test
} // namespace qvk
