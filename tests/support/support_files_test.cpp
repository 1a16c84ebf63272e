/*
 * Checks the list of files the game needs, the paths and messages made from it, and the lists and
 * texts that ApplicationSupport loads. Plain tests check the list, the execution path and the
 * missing-file messages, writing empty files into a temporary folder where files are needed. The
 * ProgramFolder tests start from a complete folder with filled text and settings files, then
 * damage it, trim it or add a campaign to it. Those that look at path lists call support_file_path
 * first, which fills them; calling it again undoes what a campaign replaced. Game paths use
 * backslashes throughout, and native paths appear where the standard library touches the disk.
 */
#include "support/support_files.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "fixtures/given_text_keys.h"
#include "support/application_support.h"
#include "support/text_directory_file_support.h"
#include "temporary_folder.h"

namespace qvk {
namespace support_files_test {

using testing::TemporaryFolder;
using std::string;

// Returns a reference, not a copy: callers take begin() and end() from two separate calls, and
// both iterators must belong to the same vector.
const std::vector<string>& required() { return ApplicationSupportFileInfo::application_support_files(); }

// Keeps the closing backslash, so "Interface\A\x.bmp" gives "Interface\A\". Without a backslash
// rfind returns npos, npos + 1 wraps to 0, and the result is the empty string that stands for the
// program folder itself.
string folder_of(const string& path) { return path.substr(0, path.rfind('\\') + 1); }

// A program folder with every required file, empty, but the skipped ones.
void write_support_files(const TemporaryFolder& folder, const std::set<string>& skipped = {})
{
    for (const string& file : required()) {
        // A skipped name has to match its list entry exactly. A misspelt one is ignored and the
        // folder comes out complete.
        if (!skipped.count(file)) folder.write(file, "");
    }
}

// The value follows the key directly, so the caller supplies the blank between them: "#GRID=" with
// " 0" gives the line "#GRID= 0".
string every_key_of(const std::vector<string>& keys, const string& value)
{
    string file;
    for (const string& key : keys) file += key + value + "\n";
    return file;
}

TEST(SupportFiles, TheRequiredFilesComeInTheirFolders)
{
    // An assertion that ends the test, because the code below indexes the list up to entry 244 and
    // would read past the end of a shorter one.
    ASSERT_EQ(required().size(), 380u);
    // A set drops duplicates, so an equal count means that no file is listed twice.
    EXPECT_EQ(std::set<string>(required().begin(), required().end()).size(), 380u);
    // Folders in list order with their number of files.
    std::vector<std::pair<string, int>> folders;
    for (const string& file : required()) {
        // A new entry starts whenever the folder differs from the previous file's, so this counts
        // runs and not totals. A folder that comes back later gets a second entry, which is why
        // the empty name stands twice in the expected list.
        if (folders.empty() || folders.back().first != folder_of(file)) folders.push_back({folder_of(file), 0});
        ++folders.back().second;
    }
    const std::vector<std::pair<string, int>> expected = {
        {"Bitmaps\\", 41},
        {"Interface\\", 44},
        {"Interface\\A\\", 70},
        {"Interface\\B\\", 70},
        {"Snf\\", 8},
        {"Inf\\", 11},
        {"", 1},
        {"Templates\\Events\\", 19},
        {"Templates\\AI\\", 11},
        {"Sound\\", 104},
        {"", 1},
    };
    EXPECT_EQ(folders, expected);
    EXPECT_EQ(required().front(), "Bitmaps\\activation_sprites.bmp");
    // The six runs before it hold 41 + 44 + 70 + 70 + 8 + 11 = 244 files, so this is the 245th, at
    // index 244.
    EXPECT_EQ(required()[245 - 1], "localization.txt");
    EXPECT_EQ(required().back(), "qvk.ini");
    // The B pictures are the A pictures, in the same order.
    for (size_t i = 0; i < 70; ++i) {
        // The A files start at 41 + 44 = 85 and the B files 70 later, at 155. "Interface\A\" and
        // "Interface\B\" are both 12 characters long, so substr(12) leaves the bare file names to
        // compare.
        EXPECT_EQ(required()[85 + i].substr(12), required()[155 + i].substr(12));
    }
    EXPECT_EQ(CampaignSupportFileInfo::campaign_support_files(), std::vector<string>{"campaign.ini"});
}

TEST(SupportFiles, ExecutionPathEndsWithOneBackslash)
{
    struct Case {
        const char* working_folder;
        const char* path;
    };
    // Slashes become backslashes, and one is added at the end only if none is there: the root
    // stays a single backslash instead of growing to two.
    const Case cases[] = {
        {"/home/player/qvk", "\\home\\player\\qvk\\"},
        {"/home/player/qvk/", "\\home\\player\\qvk\\"},
        {"/", "\\"},
        {"relative", "relative\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(execution_path_of(c.working_folder), c.path) << c.working_folder;
    // A folder whose path holds a backslash cannot be named by game paths: refused, named as it is.
    try {
        execution_path_of("/home/player/my\\games/qvk");
        // Reached only when nothing was thrown. By default FAIL records the failure and returns
        // from the test, so the catch below doesn't swallow it.
        FAIL() << "a folder with a backslash was taken";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("/home/player/my\\games/qvk holds a backslash"), std::string::npos)
            << error.what();
    }
    // Computed once, from the working folder.
    EXPECT_EQ(&execution_path(), &execution_path());
    EXPECT_EQ(execution_path(), execution_path_of(std::filesystem::current_path().string()));
    // Appending an empty name adds a trailing separator. Path comparison counts it, and it matches
    // the backslash that ends the execution path.
    EXPECT_EQ(file_system::native_path(execution_path()), std::filesystem::current_path() / "");
}

TEST(SupportFiles, VerifyReportsTheFirstMissingFileInListOrder)
{
    struct Case {
        std::set<string> missing;
        string message;
    };
    // The sets sort their names, so the order in which a case writes them means nothing. The cases
    // with several names are chosen so that list order and alphabetical order disagree:
    // storm_sprites.bmp sorts before terrain_sprites.bmp, yet the terrain file is the one
    // reported.
    const Case cases[] = {
        {{}, ""},
        {{"Bitmaps\\activation_sprites.bmp"}, "Could not find Bitmaps\\activation_sprites.bmp"},
        {{"qvk.ini", "Sound\\winter.wav"}, "Could not find Sound\\winter.wav"},
        // List order, not folder or alphabetical order.
        {{"Sound\\air_fleet_attack1.wav", "Templates\\Events\\convoy.txt"},
         "Could not find Templates\\Events\\convoy.txt"},
        {{"Bitmaps\\yellow_tile_outline.bmp", "Bitmaps\\terrain_sprites.bmp", "Bitmaps\\storm_sprites.bmp"},
         "Could not find Bitmaps\\terrain_sprites.bmp"},
        {{"localization.txt"}, "Could not find localization.txt"},
        {{"Interface\\B\\yes_no_message_dialog_3.bmp"}, "Could not find Interface\\B\\yes_no_message_dialog_3.bmp"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, since files written for an earlier case would hide the ones
        // missing here.
        TemporaryFolder folder;
        write_support_files(folder, c.missing);
        ApplicationSupportFileInfo info;
        // A marker that shows whether the check touches the string. Success leaves it as it was,
        // so callers must go by the returned bool and not by an empty string.
        info.last_support_file_error_string = "earlier";
        EXPECT_EQ(info.verify_application_support_files(folder.game_path()), c.missing.empty()) << c.message;
        EXPECT_EQ(info.last_support_file_error_string, c.missing.empty() ? "earlier" : c.message);
    }
}

TEST(SupportFiles, NamesAreMatchedExactly)
{
    TemporaryFolder folder;
    // The required file is left out and two near matches take its place, one differing in the case
    // of the file name, the other in the case of the folder. Neither may stand in for it.
    write_support_files(folder, {"Snf\\road.snf"});
    folder.write("Snf\\Road.snf", "");
    folder.write("snf\\road.snf", "");
    ApplicationSupportFileInfo info;
    EXPECT_FALSE(info.verify_application_support_files(folder.game_path()));
    EXPECT_EQ(info.last_support_file_error_string, "Could not find Snf\\road.snf");
    // A folder of that name counts as present; the check opens nothing.
    std::filesystem::create_directories(folder.native() / "Snf" / "road.snf");
    EXPECT_TRUE(info.verify_application_support_files(folder.game_path()));
}

TEST(SupportFiles, ACampaignFolderNeedsItsCampaignIni)
{
    struct Case {
        string folder;
        string message;
    };
    // The message names the last folder of the path and the file, however long the path before
    // them is.
    const Case cases[] = {
        {"\\home\\player\\qvk\\Campaigns\\1939\\", "Could not find 1939\\campaign.ini"},
        {"Campaigns\\Fall Weiss\\", "Could not find Fall Weiss\\campaign.ini"},
        {"1939\\", "Could not find 1939\\campaign.ini"},
    };
    for (const Case& c : cases) {
        CampaignSupportFileInfo info;
        EXPECT_FALSE(info.verify_campaign_support_files(c.folder));
        EXPECT_EQ(info.last_support_file_error_string, c.message);
    }
    TemporaryFolder folder;
    folder.write("Campaigns\\1939\\campaign.ini", "");
    CampaignSupportFileInfo info;
    EXPECT_TRUE(info.verify_campaign_support_files(folder.game_path("Campaigns\\1939\\")));
    EXPECT_EQ(info.last_support_file_error_string, "");
}

// A program folder with every support file, texts for every key and settings for every key.
class ProgramFolder : public ::testing::Test {
protected:
    // Runs before each test of the fixture, on a new object with its own folder, so a test may
    // spoil its files without affecting the others.
    void SetUp() override
    {
        // Has to come first: it also writes localization.txt and qvk.ini, both empty, and would
        // wipe their contents if it ran after the lines below.
        write_support_files(folder);
        string texts;
        for (const string& key : ApplicationText::application_text_keys()) {
            // Drops the leading # and the closing =, so each key's text is its own name: "#OK="
            // has length 4, substr(1, 2) gives "OK", and the line reads "#OK= OK". Tests can then
            // tell which key a text came from.
            texts += key + " " + key.substr(1, key.size() - 2) + "\n";
        }
        // The upper line of a key wins: the campaigns folder is "Campaigns".
        folder.write("localization.txt", "#CAMPAIGNS= Campaigns\n" + texts);
        folder.write("qvk.ini", every_key_of(ApplicationSettingsText::application_settings_keys(), " 0"));
    }

    TemporaryFolder folder;
};

// The damage is done in the reverse order of the checks and never repaired. Each new message
// therefore shows that its check runs before those that failed earlier: required files first, then
// texts, then settings.
TEST_F(ProgramFolder, StartUpChecksRunInOrder)
{
    {
        ApplicationSupport support(folder.game_path());
        EXPECT_EQ(support.check_and_load_start_up_files(), std::nullopt);
        EXPECT_EQ(support.localized_text("#MAIN_MENU="), "MAIN_MENU");
        EXPECT_EQ(support.settings_list.size(), 37u);
    }
    folder.write("qvk.ini", "#GRID= 1\n");
    {
        ApplicationSupport support(folder.game_path());
        EXPECT_EQ(support.check_and_load_start_up_files(), "qvk.ini:  Could not find #ORIGINAL_SCREEN_WIDTH=");
        // The texts are loaded although the settings failed.
        EXPECT_EQ(support.localized_text("#MAIN_MENU="), "MAIN_MENU");
    }
    folder.write("localization.txt", "#QVK_TITLE= qvk\n");
    {
        ApplicationSupport support(folder.game_path());
        EXPECT_EQ(support.check_and_load_start_up_files(),
                  "localization.txt:  Could not find #BITS_PER_PIXEL_ERROR_MESSAGE=");
    }
    // One byte over the limit. This message gives the full path, whereas the one for a missing key
    // gives just the file name.
    folder.write("localization.txt", string(largest_keyed_text_file + 1, '#'));
    {
        ApplicationSupport support(folder.game_path());
        EXPECT_EQ(support.check_and_load_start_up_files(),
                  folder.game_path("localization.txt") + " is " + std::to_string(largest_keyed_text_file + 1) +
                      " bytes, more than the " + std::to_string(largest_keyed_text_file) + " bytes the game reads");
    }
    std::filesystem::remove(folder.native() / "Inf" / "cost.inf");
    {
        ApplicationSupport support(folder.game_path());
        EXPECT_EQ(support.check_and_load_start_up_files(), "Could not find Inf\\cost.inf");
    }
}

TEST_F(ProgramFolder, PathListsFollowTheRequiredFiles)
{
    ApplicationSupport support(folder.game_path());
    support.support_file_path();
    EXPECT_EQ(support.bitmap_path_list.size(), 41u);
    // 44 + 70 + 70 required pictures and the logo. The Interface files take indices 0 to 43, A
    // starts at 44, B at 44 + 70 = 114, and the logo is last at 184.
    EXPECT_EQ(support.interface_path_list.size(), 185u);
    EXPECT_EQ(support.interface_a_path_list.size(), 70u);
    EXPECT_EQ(support.interface_b_path_list.size(), 70u);
    EXPECT_EQ(support.sound_path_list.size(), 104u);
    EXPECT_EQ(support.interface_path_list[43], "Interface\\yes_no_message_dialog_3.bmp");
    EXPECT_EQ(support.interface_path_list[44], "Interface\\A\\advanced_dialog.bmp");
    EXPECT_EQ(support.interface_path_list[114], "Interface\\B\\advanced_dialog.bmp");
    // The logo is not required, but shown where it is.
    EXPECT_EQ(support.interface_path_list.back(), "Interface\\logo.bmp");
    EXPECT_EQ(support.sound_path_list.back(), "Sound\\winter.wav");
    // The texts are loaded again with the lists.
    EXPECT_EQ(support.localized_text("#OK="), "OK");
}

// A folder made to the lists the game was given: no logo picture, and texts without the keys the game
// added. It starts, and each added text is the game's English one.
TEST_F(ProgramFolder, TheFilesAndTextsTheGameAddedMayBeMissing)
{
    // Guards the premise: the fixture writes the required files only, and the logo is not among
    // them.
    ASSERT_FALSE(std::filesystem::exists(folder.native() / "Interface" / "logo.bmp"));
    const std::pair<string, string> added[] = {
        {"#GAME_RESEARCH_WARNING_3=", "Giving back this chit would take your MPP past 9999."},
        {"#CHOOSE_SIDE_DIFFICULTY_HINT=", "Difficulty: how much the computer produces"},
        {"#CHOOSE_SIDE_BONUS_HINT=", "Experience bonus of the computer's units"},
        {"#CHOOSE_SIDE_TIMER_HINT=", "Minutes each side has for a turn (0: no limit)"},
        {"#NETWORK_WAIT_ESCAPE_HINT=", "Press Esc to stop waiting."},
        {"#TABLE_BUTTON=", "Table"},
        {"#CLOSE_BUTTON=", "Close"},
        {"#LOSSES_BUTTON=", "Losses"},
        {"#START_BUTTON=", "Start"},
        {"#VICTORY_CONDITIONS_BUTTON=", "Victory Conditions"},
        {"#ADVANCED_BUTTON=", "Advanced"},
        {"#YES_BUTTON=", "Yes"},
        {"#NO_BUTTON=", "No"},
        {"#HONOURS_BUTTON=", "Honours"},
        {"#WAR_MAP_BUTTON=", "War Map"},
        {"#CONVOY_MAP_BUTTON=", "Convoy Map"},
        {"#RETURN_BUTTON=", "Return"},
        {"#DECLARE_WAR_BUTTON=", "Declare War"},
        {"#ACTIVATIONS_BUTTON=", "Activations"},
        {"#BUY_BUTTON=", "Buy"},
        {"#QUEUE_BUTTON=", "Queue"},
        {"#SCRIPTS_BUTTON=", "Scripts"},
        {"#WAR_OVER_TEXT_1=", "The War Is Over"},
        {"#WAR_OVER_TEXT_2=", "The map and the reports stay open."},
        {"#WAR_OVER_TEXT_3=", "Quit (Ctrl+Q) returns to the main menu."},
        {"#SAVED_GAME_TEXT_24=", "The last game is over: there is no game to continue."},
        {"#ENEMY_PORT_TEXT=", "An enemy port cannot be entered"},
        {"#BACK_BUTTON=", "Back"},
        {"#GAME_SAVED_TEXT=", "Saved:"},
        {"#UNIT_BOUGHT_TEXT=", "Bought:"},
        {"#HOTSEAT_HAND_OVER_TEXT=", "Press OK when this side's player is at the screen."},
    };
    string texts = "#CAMPAIGNS= Campaigns\n";
    // Every given key gets its own name as text, so an English sentence in the results can't have
    // come from this file.
    for (const string& key : fixtures::given_text_keys()) texts += key + " " + key.substr(1, key.size() - 2) + "\n";
    folder.write("localization.txt", texts);
    ApplicationSupport support(folder.game_path());
    ASSERT_EQ(support.check_and_load_start_up_files(), std::nullopt);
    for (const auto& [key, english] : added) EXPECT_EQ(support.localized_text(key), english) << key;
    EXPECT_EQ(support.localized_text("#GAME_RESEARCH_WARNING_2="), "GAME_RESEARCH_WARNING_2");
    // A file that holds a key gives its own text.
    folder.write("localization.txt",
                 texts + "#GAME_RESEARCH_WARNING_3= Zu viel\n#NETWORK_WAIT_ESCAPE_HINT= Esc beendet das Warten.\n");
    // A new object, so that the texts come from the rewritten file and not from what the first one
    // loaded.
    ApplicationSupport translated(folder.game_path());
    ASSERT_EQ(translated.check_and_load_start_up_files(), std::nullopt);
    EXPECT_EQ(translated.localized_text("#GAME_RESEARCH_WARNING_3="), "Zu viel");
    EXPECT_EQ(translated.localized_text("#NETWORK_WAIT_ESCAPE_HINT="), "Esc beendet das Warten.");
}

TEST_F(ProgramFolder, InterfaceLookUps)
{
    ApplicationSupport support(folder.game_path());
    support.support_file_path();
    using Lookup = std::optional<string> (ApplicationSupport::*)(std::string_view) const;
    // The look-up is a pointer to a member function, so one table can run the same name through
    // the three lists.
    struct Case {
        Lookup lookup;
        string name;
        std::optional<string> path;
    };
    // The whole interface list is searched in order and the first match wins: advanced_dialog.bmp
    // is found in Interface before A and B, while background.bmp first turns up in A. The name
    // must equal the whole file name, case included, so "dialog.bmp" does not match
    // "advanced_dialog.bmp".
    const Case cases[] = {
        {&ApplicationSupport::interface_file_path, "advanced_dialog.bmp", "Interface\\advanced_dialog.bmp"},
        {&ApplicationSupport::interface_a_file_path, "advanced_dialog.bmp", "Interface\\A\\advanced_dialog.bmp"},
        {&ApplicationSupport::interface_b_file_path, "advanced_dialog.bmp", "Interface\\B\\advanced_dialog.bmp"},
        {&ApplicationSupport::interface_file_path, "background.bmp", "Interface\\A\\background.bmp"},
        {&ApplicationSupport::interface_b_file_path, "background.bmp", "Interface\\B\\background.bmp"},
        {&ApplicationSupport::interface_file_path, "Advanced_Dialog.bmp", std::nullopt},
        {&ApplicationSupport::interface_file_path, "ADVANCED_DIALOG.BMP", std::nullopt},
        {&ApplicationSupport::interface_a_file_path, "credits.bmp", std::nullopt},
        {&ApplicationSupport::interface_file_path, "dialog.bmp", std::nullopt},
        {&ApplicationSupport::interface_file_path, "", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ((support.*c.lookup)(c.name), c.path) << c.name;
    EXPECT_EQ(path_with_file_name(support.bitmap_path_list, "tile_sprites.bmp"), "Bitmaps\\tile_sprites.bmp");
    // An entry without a folder is all file name and can match too; being first, it wins over the
    // one in Bitmaps.
    EXPECT_EQ(path_with_file_name({"plain.bmp", "Bitmaps\\plain.bmp"}, "plain.bmp"), "plain.bmp");
}

TEST_F(ProgramFolder, ACampaignBringsItsOwnFilesUntilTheMainMenu)
{
    const string campaign = "Campaigns\\1939\\";
    // Sound is switched off on purpose: the campaign holds a theme.wav below, and the program's
    // own must stay in use.
    folder.write(campaign + "campaign.ini", "#CUSTOM_BITMAPS= 1\n#CUSTOM_INTERFACE= 1\n#CUSTOM_SOUND= 0\n"
                                            "#CUSTOM_LOCALIZATION= 1\n");
    folder.write(campaign + "Bitmaps\\tile_sprites.bmp", "");
    // This file and unknown.bmp have no entry in the bitmap list. They must be passed over, not
    // appended.
    folder.write(campaign + "Bitmaps\\notes.txt", "");
    folder.write(campaign + "Bitmaps\\unknown.bmp", "");
    folder.write(campaign + "Interface\\background.bmp", "");
    folder.write(campaign + "Interface\\B\\map_dialog.bmp", "");
    folder.write(campaign + "Sound\\theme.wav", "");
    folder.write(campaign + "localization.txt", "#OK= Jawohl\n#SAVE= Elsewhere\n");

    ApplicationSupport support(folder.game_path());
    ASSERT_EQ(support.check_and_load_start_up_files(), std::nullopt);
    support.support_file_path();
    CampaignSettingsText settings;
    ASSERT_TRUE(settings.verify_settings_file(folder.game_path(campaign + "campaign.ini")));
    settings.load_settings(folder.game_path(campaign + "campaign.ini"));
    // A copy, because the list itself is changed by the next call and is compared with this state
    // twice.
    const std::vector<string> bitmaps_before = support.bitmap_path_list;

    support.apply_campaign_support_files(folder.game_path(campaign), settings);
    // The entry keeps its place; no other entry changes.
    std::vector<string> bitmaps_expected = bitmaps_before;
    std::replace(bitmaps_expected.begin(), bitmaps_expected.end(), string("Bitmaps\\tile_sprites.bmp"),
                 string("Campaigns\\1939\\Bitmaps\\tile_sprites.bmp"));
    EXPECT_EQ(support.bitmap_path_list, bitmaps_expected);
    // Makes sure the replacement above found its entry. Without it, a list lacking
    // tile_sprites.bmp would compare equal though nothing had been replaced.
    EXPECT_NE(bitmaps_expected, bitmaps_before);
    // A picture of Interface replaces that name in all three folders of the interface list.
    int replaced = 0;
    for (const string& path : support.interface_path_list) {
        replaced += path == "Campaigns\\1939\\Interface\\background.bmp";
    }
    // One entry each for A and B; the Interface folder itself has no background.bmp.
    EXPECT_EQ(replaced, 2);
    // The separate A list is not touched by a picture placed directly in the campaign's Interface
    // folder. It takes one from the matching subfolder only, as the B list does with
    // map_dialog.bmp below.
    EXPECT_EQ(support.interface_a_file_path("background.bmp"), "Interface\\A\\background.bmp");
    EXPECT_EQ(support.interface_b_file_path("map_dialog.bmp"), "Campaigns\\1939\\Interface\\B\\map_dialog.bmp");
    EXPECT_EQ(support.interface_a_file_path("map_dialog.bmp"), "Interface\\A\\map_dialog.bmp");
    EXPECT_EQ(path_with_file_name(support.sound_path_list, "theme.wav"), "Sound\\theme.wav");
    EXPECT_EQ(support.localized_text("#OK="), "Jawohl");
    // Not every text of a campaign is taken: its line for this key is ignored, while the one for
    // #OK= is used.
    EXPECT_EQ(support.localized_text("#SAVE="), "SAVE");

    // Rebuilds the lists and reloads the program's texts, which drops everything the campaign
    // replaced. Index 45 is the second A picture, as A starts at 44.
    support.support_file_path();
    EXPECT_EQ(support.bitmap_path_list, bitmaps_before);
    EXPECT_EQ(support.interface_path_list[45], "Interface\\A\\background.bmp");
    EXPECT_EQ(support.localized_text("#OK="), "OK");
}

} // namespace support_files_test
} // namespace qvk
