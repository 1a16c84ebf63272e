/*
 * Runs the reader and writer of qvk.ini and campaign.ini against real files in a temporary folder.
 * A helper builds a qvk.ini from the key list with chosen values changed. The usual path is to
 * write a file, verify it, load it into a settings object and read values back by key. The writing
 * tests then change a value through the same object and compare both the file's text and the value
 * the object now gives. Keys are passed in full, with their leading # and trailing =.
 */
#include "support/settings_text.h"

#include <cmath>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "fixtures/build_folders.h"
#include "support/text_directory_file_support.h"
#include "temporary_folder.h"

namespace qvk {
namespace settings_text_test {

using testing::TemporaryFolder;
using std::string;

// A qvk.ini with every key at the value 0 but the ones given; a value of "" leaves the key's line out.
string settings_file(const std::map<string, string>& values = {})
{
    string file;
    for (const string& key : ApplicationSettingsText::application_settings_keys()) {
        const auto given = values.find(key);
        // A given value is appended straight behind the =, so it must bring its own blank:
        // {"#GRID=", " 1"} yields "#GRID= 1". A key in the map that is not in the key list is
        // silently ignored, so a misspelled one leaves the file at its zeros.
        if (given == values.end())
            file += key + " 0\n";
        else if (!given->second.empty())
            file += key + given->second + "\n";
    }
    return file;
}

TEST(SettingsText, TheKeyListsHoldTheGameKeysInOrder)
{
    const auto& keys = ApplicationSettingsText::application_settings_keys();
    // A shorter list must stop the test here, since the checks below index up to 36.
    ASSERT_EQ(keys.size(), 37u);
    EXPECT_EQ(keys[0], "#ORIGINAL_SCREEN_WIDTH=");
    EXPECT_EQ(keys[4], "#FULL_SCREEN=");
    EXPECT_EQ(keys[30], "#SOUND_EFFECTS=");
    EXPECT_EQ(keys[35], "#TIMER=");
    EXPECT_EQ(keys[36], "#INTERNATIONAL_DATE_FORMAT=");
    const std::vector<string> campaign = {
        "#CUSTOM_BITMAPS=", "#CUSTOM_INTERFACE=", "#CUSTOM_SOUND=", "#CUSTOM_LOCALIZATION="};
    EXPECT_EQ(CampaignSettingsText::campaign_settings_keys(), campaign);
}

TEST(SettingsText, ValidNumbers)
{
    // Blanks may surround a number, but a tab, a carriage return or a NUL may not. There must be a
    // digit on at least one side of the point and, after an e, in the exponent. Hexadecimal, inf
    // and nan are refused, although the C library's own float parsing accepts them.
    struct Case {
        // A string and not a char pointer: the case built with length 3 holds " 1" and a NUL,
        // which a pointer would cut off, leaving a valid number.
        string text;
        bool valid;
    };
    const Case cases[] = {
        {" 0", true},    {" 1", true},     {"1", true},
        {"   1", true},  {" 1   ", true},  {" 1.0", true},
        {" -3", true},   {" +3", true},    {" 1.5", true},
        {" .5", true},   {" -.5", true},   {" 5.", true},
        {" 1e3", true},  {" 1E+3", true},  {" 2.5e-2", true},
        {" 1024", true}, {"", false},      {" ", false},
        {"   ", false},  {" 1,0", false},  {"\t1", false},
        {" 1\t", false}, {" .", false},    {" -", false},
        {" +", false},   {" e3", false},   {" 1e", false},
        {" 1e+", false}, {" 1 2", false},  {" 0x10", false},
        {" one", false}, {" 1\r", false},  {string(" 1\0", 3), false},
        {" --1", false}, {" 1..2", false}, {" inf", false},
        {" nan", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_valid_number(c.text), c.valid) << '"' << c.text << '"';
}

TEST(SettingsText, VerifyReportsTheFirstFault)
{
    struct Case {
        string file;
        bool valid;
        string message;
    };
    // A key with nothing behind its = counts as present but with a bad number. The helper drops
    // the line for an empty value, so that case adds the bare "#GRID=" itself. The case with 5,000
    // blanks behind the number shows that a long line is still read whole.
    const Case cases[] = {
        {settings_file(), true, ""},
        {settings_file({{"#TIMER=", ""}}), false, "qvk.ini:  Could not find #TIMER="},
        {settings_file({{"#TIMER=", " x"}}), false, "qvk.ini:  #TIMER is not a valid number"},
        {settings_file({{"#GRID=", "  1.0"}, {"#TIMER=", " 30 "}}), true, ""},
        // Every missing key is reported before any bad number, whatever their order.
        {settings_file({{"#WINDOW_WIDTH=", " wide"}, {"#TIMER=", ""}}), false, "qvk.ini:  Could not find #TIMER="},
        {settings_file({{"#WINDOW_WIDTH=", " wide"}, {"#TIMER=", " x"}}), false,
         "qvk.ini:  #WINDOW_WIDTH is not a valid number"},
        {settings_file({{"#GRID=", " 1,0"}}), false, "qvk.ini:  #GRID is not a valid number"},
        {settings_file({{"#GRID=", ""}}) + "#GRID=\n", false, "qvk.ini:  #GRID is not a valid number"},
        {settings_file({{"#GRID=", string(" 1\0", 3)}}), false, "qvk.ini:  #GRID is not a valid number"},
        {settings_file({{"#GRID=", " 1" + string(5000, ' ')}}), true, ""},
        {"", false, "qvk.ini:  Could not find #ORIGINAL_SCREEN_WIDTH="},
        {string(3, '\0'), false, "qvk.ini:  Could not find #ORIGINAL_SCREEN_WIDTH="},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        folder.write("qvk.ini", c.file);
        // A new object for each file, so that a message left by the previous case cannot satisfy
        // this one.
        ApplicationSettingsText settings;
        EXPECT_EQ(settings.verify_settings_file(folder.game_path("qvk.ini")), c.valid) << c.message;
        EXPECT_EQ(settings.last_settings_text_error_string, c.message);
    }
}

// An editor that saves qvk.ini as UTF-8 may put a byte-order mark before its first key: the key is read as the
// first line's, and a setting written keeps the mark where it stands.
TEST(SettingsText, AByteOrderMarkBeforeTheFirstKeyIsReadAsOne)
{
    const string mark = "\xEF\xBB\xBF";
    TemporaryFolder folder;
    // #ORIGINAL_SCREEN_WIDTH= heads the key list, so the mark stands right before it. A reader
    // that took the mark as part of the line would not find the key.
    folder.write("qvk.ini", mark + settings_file({{"#ORIGINAL_SCREEN_WIDTH=", " 1024"}, {"#GRID=", " 0"}}));
    const string path = folder.game_path("qvk.ini");
    ApplicationSettingsText settings;
    ASSERT_TRUE(settings.verify_settings_file(path)) << settings.last_settings_text_error_string;
    settings.load_settings(path);
    EXPECT_EQ(settings.setting_whole_number("#ORIGINAL_SCREEN_WIDTH="), 1024);
    EXPECT_EQ(file_key_text("#ORIGINAL_SCREEN_WIDTH=", path), "1024");
    settings.flip_setting("#GRID=", path);
    // Read without loading again: after a flip the object itself must give the new value, not just
    // the file.
    EXPECT_TRUE(settings.setting_is_on("#GRID="));
    EXPECT_EQ(settings.setting_whole_number("#ORIGINAL_SCREEN_WIDTH="), 1024);
    // Four bytes are compared, the three of the mark and the # behind it, so a mark lost or
    // doubled by the rewrite fails here.
    EXPECT_EQ(folder.read("qvk.ini").substr(0, mark.size() + 1), mark + "#");
}

TEST(SettingsText, ACampaignIniNeedsItsFourSwitches)
{
    TemporaryFolder folder;
    // #CUSTOM_SOUND= is left out and the last line has no line end, so the message must name the
    // missing key and not the unfinished last one.
    folder.write("campaign.ini", "#CUSTOM_BITMAPS= 1\n#CUSTOM_INTERFACE= 0\n#CUSTOM_LOCALIZATION= 1");
    CampaignSettingsText settings;
    EXPECT_FALSE(settings.verify_settings_file(folder.game_path("campaign.ini")));
    EXPECT_EQ(settings.last_settings_text_error_string, "campaign.ini:  Could not find #CUSTOM_SOUND=");
    // The same object now checks a good file with its keys in another order. The lines end in CR
    // LF, and " 1\r" is no valid number, so the CR has to be gone before a value is checked.
    folder.write("campaign.ini",
                 "#CUSTOM_SOUND= 0\r\n#CUSTOM_BITMAPS= 1\r\n#CUSTOM_INTERFACE= 0\r\n#CUSTOM_LOCALIZATION= 1");
    ASSERT_TRUE(settings.verify_settings_file(folder.game_path("campaign.ini")));
    settings.load_settings(folder.game_path("campaign.ini"));
    EXPECT_TRUE(settings.setting_is_on("#CUSTOM_BITMAPS="));
    EXPECT_FALSE(settings.setting_is_on("#CUSTOM_INTERFACE="));
    EXPECT_FALSE(settings.setting_is_on("#CUSTOM_SOUND="));
    EXPECT_TRUE(settings.setting_is_on("#CUSTOM_LOCALIZATION="));
}

TEST(SettingsText, ValuesAndSwitches)
{
    struct Case {
        string value;
        float number;
        int whole;
        bool on;
    };
    // The fraction is cut off toward zero to get the whole number, and a switch is on just when
    // that number is 1. So 1.9 becomes 1 and is on, 0.5 becomes 0 and is off, and 2 is off
    // although it is not zero.
    const Case cases[] = {
        {" 1", 1.0f, 1, true},        {" 1.0", 1.0f, 1, true},     {"     1", 1.0f, 1, true},
        {" 0", 0.0f, 0, false},       {" 2", 2.0f, 2, false},      {" 0.5", 0.5f, 0, false},
        {" 1.9", 1.9f, 1, true},      {" -1.9", -1.9f, -1, false}, {" 1024", 1024.0f, 1024, false},
        {" 1e2", 100.0f, 100, false}, {" +7", 7.0f, 7, false},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        folder.write("qvk.ini", settings_file({{"#GRID=", c.value}}));
        ApplicationSettingsText settings;
        ASSERT_TRUE(settings.verify_settings_file(folder.game_path("qvk.ini"))) << c.value;
        settings.load_settings(folder.game_path("qvk.ini"));
        ASSERT_EQ(settings.settings_list.size(), 37u);
        EXPECT_FLOAT_EQ(settings.setting_value("#GRID="), c.number) << c.value;
        EXPECT_EQ(settings.setting_whole_number("#GRID="), c.whole) << c.value;
        EXPECT_EQ(settings.setting_is_on("#GRID="), c.on) << c.value;
    }
}

TEST(SettingsText, HugeValuesStayWithinWholeNumbers)
{
    struct Case {
        string value;
        int whole;
    };
    // The int maximum, 2147483647, has no exact float and would round up to 2147483648, which does
    // not fit an int. The highest float that fits is 2147483520, the maximum less 127. The minimum
    // is a power of two and exact, so it needs no such step. 1e999 is too big even for a float and
    // ends at the same upper limit, while 1e-999 shrinks to 0.
    const Case cases[] = {
        {" 1e30", std::numeric_limits<int>::max() - 127},
        {" -1e30", std::numeric_limits<int>::min()},
        {" 1e999", std::numeric_limits<int>::max() - 127},
        {" 1e-999", 0},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        folder.write("qvk.ini", settings_file({{"#TIMER=", c.value}}));
        ApplicationSettingsText settings;
        ASSERT_TRUE(settings.verify_settings_file(folder.game_path("qvk.ini"))) << c.value;
        settings.load_settings(folder.game_path("qvk.ini"));
        EXPECT_EQ(settings.setting_whole_number("#TIMER="), c.whole) << c.value;
    }
}

TEST(SettingsText, UnknownKeysAndAnUnloadedListReadAsZero)
{
    TemporaryFolder folder;
    ApplicationSettingsText settings;
    // Nothing is loaded yet, and a lookup gives 0 instead of failing. A caller therefore cannot
    // tell an unknown key from a setting of 0; verifying the file is what reports a missing key.
    EXPECT_EQ(settings.setting_value("#GRID="), 0.0f);
    folder.write("qvk.ini", settings_file({{"#GRID=", " 1"}}));
    settings.load_settings(folder.game_path("qvk.ini"));
    EXPECT_EQ(settings.setting_value("#NOT_A_SETTING="), 0.0f);
    EXPECT_EQ(settings.setting_value("#GRID="), 1.0f);
}

TEST(SettingsText, WritingASettingFollowsTheWholeLine)
{
    enum class Write { switch_off, flip, border_style_3, timer_45 };
    struct Case {
        string lines;
        Write write;
        string after;
        string key;
        int value_after;
    };
    // write_setting swaps the key, one blank and the old whole number as text: "#BORDER_STYLE=
    // 2.0" becomes "#BORDER_STYLE= 3.0" because the .0 is left standing, while two blanks give no
    // match. flip_setting wants the whole line to end in a plain 0 or 1, so "1.0" stays. Finding
    // no match raises no error: the file and the value read afterwards just stay as they were.
    const Case cases[] = {
        {"#GRID= 1\n", Write::switch_off, "#GRID= 0\n", "#GRID=", 0},
        // Without the blank after "=" the rewrite finds nothing and the switch stays on.
        {"#GRID=1\n", Write::switch_off, "#GRID=1\n", "#GRID=", 1},
        // Both keyed lines are rewritten, while a lookup reads the upper one only.
        {"#GRID= 1\n#GRID= 1\n", Write::switch_off, "#GRID= 0\n#GRID= 0\n", "#GRID=", 0},
        {"#GRID= 0\n", Write::flip, "#GRID= 1\n", "#GRID=", 1},
        {"#GRID= 1\n", Write::flip, "#GRID= 0\n", "#GRID=", 0},
        // A switch written in another form is no whole line of either kind: nothing changes.
        {"#GRID= 1.0\n", Write::flip, "#GRID= 1.0\n", "#GRID=", 1},
        {"#GRID= 1 \n", Write::flip, "#GRID= 1 \n", "#GRID=", 1},
        {"#GRID= 1\n#BORDER_STYLE= 2\n", Write::border_style_3, "#GRID= 1\n#BORDER_STYLE= 3\n", "#BORDER_STYLE=", 3},
        {"#GRID= 1\n#BORDER_STYLE= 2.0\n", Write::border_style_3, "#GRID= 1\n#BORDER_STYLE= 3.0\n",
         "#BORDER_STYLE=", 3},
        {"#GRID= 1\n#BORDER_STYLE=  2\n", Write::border_style_3, "#GRID= 1\n#BORDER_STYLE=  2\n", "#BORDER_STYLE=", 2},
        // The old number is replaced as text: its line must hold exactly that number.
        {"#TIMER= 30\n", Write::timer_45, "#TIMER= 45\n", "#TIMER=", 45},
    };
    TemporaryFolder folder;
    const string file = folder.game_path("qvk.ini");
    // The three keys the cases write are left out here, so the lines put in front are the only
    // ones for those keys. Cases without a #TIMER= line still load, since loading does not ask for
    // a complete file.
    const string rest = settings_file({{"#GRID=", ""}, {"#BORDER_STYLE=", ""}, {"#TIMER=", ""}});
    for (const Case& c : cases) {
        folder.write("qvk.ini", c.lines + rest);
        ApplicationSettingsText settings;
        settings.load_settings(file);
        switch (c.write) {
        case Write::switch_off: settings.write_setting("#GRID=", 0, file); break;
        case Write::flip: settings.flip_setting("#GRID=", file); break;
        case Write::border_style_3: settings.write_setting("#BORDER_STYLE=", 3, file); break;
        case Write::timer_45: settings.write_setting("#TIMER=", 45, file); break;
        }
        // Comparing the complete text also shows that the lines of the other keys were not
        // touched.
        EXPECT_EQ(folder.read("qvk.ini"), c.after + rest) << c.lines;
        EXPECT_EQ(settings.setting_whole_number(c.key), c.value_after) << c.lines;
    }
}

TEST(SettingsText, AWriteThroughALinkedQvkIniChangesTheFileItLeadsTo)
{
    TemporaryFolder folder;
    folder.write("kept\\qvk.ini", settings_file({{"#GRID=", " 1"}}));
    std::filesystem::create_symlink(folder.native() / "kept" / "qvk.ini", folder.native() / "qvk.ini");
    const string file = folder.game_path("qvk.ini");
    ApplicationSettingsText settings;
    settings.load_settings(file);
    settings.write_setting("#GRID=", 0, file);
    settings.flip_setting("#SOUND_EFFECTS=", file);
    // A writer that put a new file in place of the name would turn the link into a plain file and
    // leave the target at its old value. This line and the next catch both.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.native() / "qvk.ini"));
    EXPECT_EQ(folder.read("kept\\qvk.ini"), settings_file({{"#GRID=", " 0"}, {"#SOUND_EFFECTS=", " 1"}}));
    EXPECT_EQ(settings.setting_whole_number("#GRID="), 0);
    EXPECT_TRUE(settings.setting_is_on("#SOUND_EFFECTS="));
}

TEST(SettingsText, AReadOnlyQvkIniIsNotReplaced)
{
    TemporaryFolder folder;
    folder.write("qvk.ini", settings_file({{"#GRID=", " 1"}}));
    ::chmod((folder.native() / "qvk.ini").c_str(), 0444);
    const string file = folder.game_path("qvk.ini");
    ApplicationSettingsText settings;
    settings.load_settings(file);
    try {
        settings.write_setting("#GRID=", 0, file);
        // FAIL returns from the test at once, so the checks after the try block run only when the
        // write has thrown.
        FAIL() << "the setting was written";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "Could not write " + file + " (Permission denied)");
    }
    EXPECT_EQ(folder.read("qvk.ini"), settings_file({{"#GRID=", " 1"}}));
    // A single entry means that the refused write left no temporary file beside qvk.ini.
    EXPECT_EQ(file_system::list_folder(folder.game_path()).size(), 1u);
}

TEST(SettingsText, AMissingFileFails)
{
    TemporaryFolder folder;
    ApplicationSettingsText settings;
    // An absent file is thrown as FileError, whereas faulty content makes verify_settings_file
    // return false and set a message. Callers have to handle both.
    EXPECT_THROW(settings.verify_settings_file(folder.game_path("qvk.ini")), FileError);
    EXPECT_THROW(settings.load_settings(folder.game_path("qvk.ini")), FileError);
}

TEST(SettingsText, TheShippedSettingsLoad)
{
    // The path is built from the source folder and turned into the game's form, so this test reads
    // the qvk.ini kept with the sources and not one it wrote itself.
    const string file = file_system::game_path(std::string(qvk::fixtures::source_folder()) + "/data/qvk.ini");
    ASSERT_TRUE(file_system::exists(file)) << "data/qvk.ini is missing";
    ApplicationSettingsText settings;
    ASSERT_TRUE(settings.verify_settings_file(file)) << settings.last_settings_text_error_string;
    settings.load_settings(file);
    // The writers replace a key, one blank and a whole number: every value must stand in that form.
    for (const string& key : settings.settings_keys()) {
        // The number is written back without a fraction, so a value of 1.5 is looked for as "1"
        // and finds no line. Neither does 1.0, nor a number behind two blanks.
        const string line = key + " " + std::to_string(settings.setting_whole_number(key));
        EXPECT_TRUE(file_has_line(line, file)) << "no line " << line;
    }
}

} // namespace settings_text_test
} // namespace qvk
