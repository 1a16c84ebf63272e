// The options of a new game read from the settings file in the core, as every way of playing starts one:
// each switch of the file becomes its option, and research and diplomacy only where the campaign has them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "rules/turn/game_start.h"
#include "support/options.h"
#include "support/settings_text.h"

namespace qvk::testing {
namespace game_option_settings_test {

// The settings file with every switch of the game's options at the value given (the other keys as shipped).
ApplicationSettingsText settings_with(const std::string& switches)
{
    // The process id in the name keeps test processes that run at the same time from writing over
    // each other's settings file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qvk_game_option_settings_" + std::to_string(getpid()) + ".ini");
    std::ofstream out(file);
    for (const std::string& key : ApplicationSettingsText::application_settings_keys()) {
        // The value is the single character that follows the key, so a key has to contain its
        // equals sign for the lookup to hit the digit. From "#FOG_OF_WAR=2#WEATHER=1" the fog key
        // gets 2 and the weather key 1; a key that does not occur in the text is written as 0.
        const size_t at = switches.find(key);
        out << key << " " << (at == std::string::npos ? "0" : switches.substr(at + key.size(), 1)) << "\n";
    }
    // Closing flushes the buffered lines; a load before this could read an empty or cut-off file.
    out.close();
    ApplicationSettingsText settings;
    settings.load_settings(file.string());
    std::filesystem::remove(file);
    return settings;
}

TEST(GameOptionSettings, EachSwitchOfTheSettingsFileIsItsOptionAndResearchAndDiplomacyNeedTheCampaigns)
{
    // The expected Options object carries more than the test looks at: only the eight fields
    // compared at the end of the loop count.
    struct Case {
        const char* name;
        std::string switches;
        bool campaign_research, campaign_diplomacy;
        Options expected;
    };
    // Eight bools in a row are easy to swap: they follow the same order as the keys in all_on, so
    // a row of the table can be read against that string.
    auto options = [](bool fog, bool weather, bool undo, bool changes, bool delay, bool soft, bool research,
                      bool diplomacy) {
        Options o;
        o.fog_of_war = fog;
        o.weather = weather;
        o.undo_moves = undo;
        o.allow_changes = changes;
        o.production_delay = delay;
        o.soft_build_limits = soft;
        o.research = research;
        o.diplomacy = diplomacy;
        return o;
    };
    const std::string all_on = "#FOG_OF_WAR=1#WEATHER=1#UNDO_MOVES=1#ALLOW_CHANGES=1#PRODUCTION_DELAY=1"
                               "#SOFT_BUILD_LIMITS=1#RESEARCH=1#DIPLOMACY=1";
    // The third row leaves out ALLOW_CHANGES and SOFT_BUILD_LIMITS, which are therefore written as
    // 0 and expected false in fourth and sixth place. The row with a 2 shows that only a 1 turns a
    // switch on. The last row has every switch at 1, yet expects research and diplomacy false,
    // because the campaign's own flags must be set as well.
    const Case cases[] = {
        {"every switch on", all_on, true, true, options(true, true, true, true, true, true, true, true)},
        {"every switch off", "", true, true, options(false, false, false, false, false, false, false, false)},
        {"as the game ships", "#FOG_OF_WAR=1#WEATHER=1#UNDO_MOVES=1#PRODUCTION_DELAY=1#RESEARCH=1#DIPLOMACY=1", true,
         true, options(true, true, true, false, true, false, true, true)},
        {"a switch of 2 is off", "#FOG_OF_WAR=2#WEATHER=1", true, true,
         options(false, true, false, false, false, false, false, false)},
        {"a campaign without research or diplomacy", all_on, false, false,
         options(true, true, true, true, true, true, false, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto campaign = fixtures::small_campaign();
        campaign->research = c.campaign_research;
        campaign->diplomacy = c.campaign_diplomacy;
        // A fresh object for each case, so that a value left by the case before cannot pass for
        // one that was taken from the settings.
        Options played;
        take_game_option_settings(played, *campaign, settings_with(c.switches));
        EXPECT_EQ(played.fog_of_war, c.expected.fog_of_war);
        EXPECT_EQ(played.weather, c.expected.weather);
        EXPECT_EQ(played.undo_moves, c.expected.undo_moves);
        EXPECT_EQ(played.allow_changes, c.expected.allow_changes);
        EXPECT_EQ(played.production_delay, c.expected.production_delay);
        EXPECT_EQ(played.soft_build_limits, c.expected.soft_build_limits);
        EXPECT_EQ(played.research, c.expected.research);
        EXPECT_EQ(played.diplomacy, c.expected.diplomacy);
    }
}

} // namespace game_option_settings_test
} // namespace qvk::testing
