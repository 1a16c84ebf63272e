/*
 * Writes small localization files into a temporary folder and checks how the game's texts are
 * verified, loaded and then overridden by a campaign. The key list is the backbone: its order
 * decides which missing key is reported, and its positions are those of the loaded text list, so a
 * key that stands twice fills two places. A load comes first and replaces the whole list; a
 * campaign file applied afterwards changes just the keys it holds. The last test runs the same
 * checks on the texts in the source folder.
 */
#include "support/localization_text.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "fixtures/build_folders.h"
#include "fixtures/given_text_keys.h"
#include "temporary_folder.h"

namespace qvk {
namespace localization_text_test {

using testing::TemporaryFolder;
using std::string;

// Hands on a reference to the one shared list, so the key addresses and positions stay the same
// between calls.
const std::vector<string>& keys() { return ApplicationText::application_text_keys(); }

// A text file with a line for every key but the skipped ones, in list order; each text names its key.
string texts_without(const std::set<string>& skipped = {})
{
    string file;
    for (const string& key : keys()) {
        // Cuts the leading # and the closing =, so #OK= gets the text "Text of OK". The blanks
        // around it are there to be trimmed by the load. A key that stands twice in the list gets
        // two equal lines.
        if (!skipped.count(key)) file += key + "  Text of " + key.substr(1, key.size() - 2) + "  \n";
    }
    return file;
}

TEST(LocalizationText, TheKeyListHoldsTheGameKeysInOrder)
{
    // 630 keys end with "#WEBSITE="; the game's own three hints of the choice of side, the network
    // wait's help line, the words of seventeen buttons, the four texts of the end of the war, the
    // enemy port's line, the Back button's word, the message line's words for a saved game and a bought
    // unit, and the hotseat hand-over's line follow.
    ASSERT_EQ(keys().size(), 660u);
    EXPECT_EQ(keys().front(), "#QVK_TITLE=");
    // Index 629 is the 630th key. The indexes below pin the order of the later keys, so a key put
    // in between instead of at the end shows up here.
    EXPECT_EQ(keys()[629], "#WEBSITE=");
    EXPECT_EQ(keys()[632], "#CHOOSE_SIDE_TIMER_HINT=");
    EXPECT_EQ(keys()[633], "#NETWORK_WAIT_ESCAPE_HINT=");
    EXPECT_EQ(keys()[636], "#LOSSES_BUTTON=");
    EXPECT_EQ(keys()[639], "#ADVANCED_BUTTON=");
    EXPECT_EQ(keys()[641], "#NO_BUTTON=");
    EXPECT_EQ(keys()[642], "#HONOURS_BUTTON=");
    EXPECT_EQ(keys()[650], "#SCRIPTS_BUTTON=");
    EXPECT_EQ(keys()[654], "#SAVED_GAME_TEXT_24=");
    EXPECT_EQ(keys()[655], "#ENEMY_PORT_TEXT=");
    EXPECT_EQ(keys()[656], "#BACK_BUTTON=");
    EXPECT_EQ(keys()[657], "#GAME_SAVED_TEXT=");
    EXPECT_EQ(keys()[658], "#UNIT_BOUGHT_TEXT=");
    EXPECT_EQ(keys().back(), "#HOTSEAT_HAND_OVER_TEXT=");
    // Positions counted from 1: the five keys that stand twice.
    const std::pair<size_t, const char*> twice[] = {
        {328, "#SURRENDERED="}, {383, "#SURRENDERED="}, {481, "#DESERT="},  {553, "#DESERT="}, {501, "#ARTILLERY="},
        {528, "#ARTILLERY="},   {502, "#ROCKETS="},     {529, "#ROCKETS="}, {574, "#MAY="},    {586, "#MAY="},
    };
    // Positions count from 1 and the list from 0, hence the minus one: position 328 is index 327.
    for (const auto& [position, key] : twice) EXPECT_EQ(keys()[position - 1], key) << position;
    // 660 entries less the five that repeat an earlier key.
    EXPECT_EQ(std::set<string>(keys().begin(), keys().end()).size(), 655u);
    for (const string& key : keys()) {
        EXPECT_TRUE(key.size() > 2 && key.front() == '#' && key.back() == '=') << key;
    }
    // Asking again must give the same object, not an equal copy.
    EXPECT_EQ(&ApplicationText::application_text_keys(), &keys());
}

TEST(LocalizationText, VerifyReportsTheFirstMissingKeyInListOrder)
{
    struct Case {
        string file;
        bool valid;
        string message;
    };
    // The fifth and seventh rows hold no key at all, so the list's first key is reported. The row
    // with zero bytes needs its length of 15, 12 characters and 3 zeros, as a plain literal would
    // end at the first zero. It holds the title key, so the search moves on to the next key of the
    // list.
    const Case cases[] = {
        {texts_without(), true, ""},
        {texts_without({"#WEBSITE="}), false, "localization.txt:  Could not find #WEBSITE="},
        {texts_without({"#OK=", "#MAIN_MENU="}), false, "localization.txt:  Could not find #OK="},
        // Reversed file order still reports the first missing key of the list.
        {"#WEBSITE= w\n#MAIN_MENU= m\n", false, "localization.txt:  Could not find #QVK_TITLE="},
        {"", false, "localization.txt:  Could not find #QVK_TITLE="},
        {string("#QVK_TITLE= \0\0\0", 15), false, "localization.txt:  Could not find #BITS_PER_PIXEL_ERROR_MESSAGE="},
        {string(20000, 'a'), false, "localization.txt:  Could not find #QVK_TITLE="},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        folder.write("localization.txt", c.file);
        ApplicationText texts;
        // Set beforehand to show that a successful check leaves the message as it was and a failed
        // one overwrites it.
        texts.last_localization_text_error_string = "earlier";
        EXPECT_EQ(texts.verify_localization_file(folder.game_path("localization.txt")), c.valid);
        EXPECT_EQ(texts.last_localization_text_error_string, c.valid ? "earlier" : c.message);
    }
}

// A file with exactly the keys the texts were first made to: every key the game added since has a text of
// its own, the given keys keep the file's, and dropping any one given key is still refused.
TEST(LocalizationText, AFileOfTheGivenKeysAloneIsEnough)
{
    const std::vector<string> given = fixtures::given_text_keys();
    ASSERT_EQ(given.size(), 629u);
    string file;
    for (const string& key : given) file += key + " Given " + key.substr(1, key.size() - 2) + "\n";
    TemporaryFolder folder;
    folder.write("localization.txt", file);
    ApplicationText texts;
    // Asserted, because the checks after the load make sense only for a file that was accepted.
    ASSERT_TRUE(texts.verify_localization_file(folder.game_path("localization.txt")))
        << texts.last_localization_text_error_string;
    texts.load_localized_texts(folder.game_path("localization.txt"));
    const std::set<string> given_set(given.begin(), given.end());
    for (const string& key : keys()) {
        // Asked for every key of the full list, given or not: a key the file lacks must be
        // answered by its own fallback text, never by an empty one.
        EXPECT_FALSE(texts.localized_text(key).empty()) << key;
        if (given_set.count(key))
            EXPECT_EQ(texts.localized_text(key), "Given " + key.substr(1, key.size() - 2));
        else
            EXPECT_NE(texts.fallback_text(key), nullptr) << key;
    }
    // One key from the start, one from the middle and one from the end, so the refusal does not
    // hang on where the gap is.
    for (const string& key : {given.front(), given[248], given.back()}) {
        string without;
        for (const string& k : given)
            if (k != key) without += k + " x\n";
        folder.write("localization.txt", without);
        EXPECT_FALSE(texts.verify_localization_file(folder.game_path("localization.txt"))) << key;
        EXPECT_EQ(texts.last_localization_text_error_string, "localization.txt:  Could not find " + key);
    }
}

TEST(LocalizationText, AMissingFileFails)
{
    TemporaryFolder folder;
    ApplicationText texts;
    // An absent file throws; the result false is kept for a file that can be read but lacks a key.
    EXPECT_THROW(texts.verify_localization_file(folder.game_path("localization.txt")), FileError);
    EXPECT_THROW(texts.load_localized_texts(folder.game_path("localization.txt")), FileError);
}

TEST(LocalizationText, LoadKeepsTheTrimmedTextOfEveryKey)
{
    TemporaryFolder folder;
    // The four keys are left out of the generated part so that each has at most the one line
    // written here. The text of #OK= is itself made of the marks of a key and must come through
    // unchanged; the line end with a carriage return must not stay in the text.
    folder.write("localization.txt", "#MAIN_MENU=   Main Menu  \r\n#OK= =#=\n#MAY= May\n" +
                                         texts_without({"#MAIN_MENU=", "#OK=", "#MAY=", "#WEBSITE="}));
    ApplicationText texts;
    texts.load_localized_texts(folder.game_path("localization.txt"));
    // Asserted before the list is indexed below; its size is that of the key list, whatever the
    // file holds.
    ASSERT_EQ(texts.localized_text_list.size(), 660u);
    EXPECT_EQ(texts.localized_text("#MAIN_MENU="), "Main Menu");
    EXPECT_EQ(texts.localized_text("#OK="), "=#=");
    EXPECT_EQ(texts.localized_text("#QVK_TITLE="), "Text of QVK_TITLE");
    // #MAY= stands at positions 574 and 586, that is index 573 and 585. The one line in the file
    // fills both.
    EXPECT_EQ(texts.localized_text_list[573], "May");
    EXPECT_EQ(texts.localized_text_list[585], "May");
    // A key the file lacks is none in the list and an empty text when asked for.
    EXPECT_FALSE(texts.localized_text_list[629].has_value());
    EXPECT_EQ(texts.localized_text("#WEBSITE="), "");
    EXPECT_EQ(texts.localized_text("#NOT_A_KEY="), "");
    // The text is returned by reference to a stored string, so two calls give the same address.
    EXPECT_EQ(&texts.localized_text("#OK="), &texts.localized_text("#OK="));
    // A new load replaces the whole list.
    folder.write("localization.txt", "#OK= Fine\n");
    texts.load_localized_texts(folder.game_path("localization.txt"));
    EXPECT_EQ(texts.localized_text("#OK="), "Fine");
    // The first load had a text for this key; an old text that lingered would show here.
    EXPECT_EQ(texts.localized_text("#MAIN_MENU="), "");
}

TEST(LocalizationText, NothingIsLoadedBeforeTheFirstLoad)
{
    ApplicationText texts;
    // Without a load there is no text to find, and the answer is empty rather than a failure.
    EXPECT_EQ(texts.localized_text("#OK="), "");
}

TEST(LocalizationText, ACampaignOverridesOnlyTheKeysItHolds)
{
    TemporaryFolder folder;
    folder.write("localization.txt", texts_without());
    // The first line has no key and must do no harm to the lines after it. #MAY= is chosen because
    // it has two places to override.
    folder.write("Campaigns\\1939\\localization.txt", "junk line\n#MAY=  Mai \n#OK= Gut\n");
    ApplicationText texts;
    texts.load_localized_texts(folder.game_path("localization.txt"));
    texts.apply_custom_localized_texts(folder.game_path("Campaigns\\1939\\localization.txt"));
    EXPECT_EQ(texts.localized_text_list[573], "Mai");
    EXPECT_EQ(texts.localized_text_list[585], "Mai");
    EXPECT_EQ(texts.localized_text("#MAY="), "Mai");
    EXPECT_EQ(texts.localized_text("#OK="), "Gut");
    // A key the campaign does not mention keeps the text of the first load, unlike after a second
    // load, which would empty it.
    EXPECT_EQ(texts.localized_text("#MAIN_MENU="), "Text of MAIN_MENU");
}

TEST(LocalizationText, SetTextReachesEveryPositionOfItsKey)
{
    TemporaryFolder folder;
    folder.write("localization.txt", texts_without());
    ApplicationText texts;
    texts.load_localized_texts(folder.game_path("localization.txt"));
    texts.set_localized_text("#DESERT=", "Sand");
    // Positions 481 and 553 of the key list. Changing just the first would leave the old text for
    // code that reads the list by index.
    EXPECT_EQ(texts.localized_text_list[480], "Sand");
    EXPECT_EQ(texts.localized_text_list[552], "Sand");
    EXPECT_EQ(texts.localized_text("#DEPRESSION="), "Text of DEPRESSION");
}

TEST(LocalizationText, ACampaignNeverRenamesTheSaveFolders)
{
    TemporaryFolder folder;
    folder.write("localization.txt", texts_without());
    string campaign;
    // The campaign tries to rename each folder key, and #OK= is added as an ordinary key: its
    // change proves that the file was read and the folder keys were passed over. Renamed folders
    // would put saved games out of reach of the names used before.
    for (const string& key : ApplicationText::folder_text_keys()) campaign += key + " Elsewhere\n";
    campaign += "#OK= Gut\n";
    folder.write("Campaigns\\1939\\localization.txt", campaign);
    ApplicationText texts;
    texts.load_localized_texts(folder.game_path("localization.txt"));
    texts.apply_campaign_localized_texts(folder.game_path("Campaigns\\1939\\localization.txt"));
    EXPECT_EQ(texts.localized_text("#OK="), "Gut");
    EXPECT_EQ(texts.localized_text("#SAVE="), "Text of SAVE");
    EXPECT_EQ(texts.localized_text("#CAMPAIGNS="), "Text of CAMPAIGNS");
    EXPECT_EQ(texts.localized_text("#SAVED_GAME_TEXT_4="), "Text of SAVED_GAME_TEXT_4");
    // Without a file of its own the campaign changes nothing.
    texts.apply_campaign_localized_texts(folder.game_path("Campaigns\\1940\\localization.txt"));
    EXPECT_EQ(texts.localized_text("#OK="), "Gut");
}

TEST(LocalizationText, TheShippedTextsHoldEveryKey)
{
    const string file = file_system::game_path(std::string(qvk::fixtures::source_folder()) + "/data/localization.txt");
    // Checked first for a plain message, since the verification below throws when the file is
    // absent.
    ASSERT_TRUE(file_system::exists(file)) << "data/localization.txt is missing";
    ApplicationText texts;
    EXPECT_TRUE(texts.verify_localization_file(file)) << texts.last_localization_text_error_string;
    texts.load_localized_texts(file);
    for (const string& key : ApplicationText::folder_text_keys()) {
        const string& name = texts.localized_text(key);
        EXPECT_FALSE(name.empty()) << key;
        // These characters cannot stand in a Windows file name, and the two slashes would also
        // split the name into several folders.
        EXPECT_EQ(name.find_first_of("\\/:*?\"<>|"), string::npos) << key << " is no folder name: " << name;
    }
}

} // namespace localization_text_test
} // namespace qvk
