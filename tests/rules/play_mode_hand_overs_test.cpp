// How the play modes hand a turn over, on the core alone: the sides' passwords asked through a view that
// answers from a script; the autosave and the e-mail turn stored with the game's record and read back whole.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/rules_game.h"
#include "fixtures/small_campaign.h"
#include "model/campaign.h"
#include "model/replay_actions.h"
#include "model/saved_game.h"
#include "platform/file_system.h"
#include "rules/engine/play_record.h"
#include "rules/engine/side_passwords.h"
#include "rules/engine/stored_play.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "temporary_folder.h"

namespace qvk {
namespace play_mode_hand_overs_test {

// Answers each question with the next line of its script (none: the player goes back) and writes down what
// it was asked: "title | prompt | warning".
class ScriptedPasswords : public PasswordView {
public:
    explicit ScriptedPasswords(std::deque<std::optional<std::string>> answers) : answers(std::move(answers)) {}

    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> asked;

    std::optional<std::string> ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                            const std::string& warning, const std::string&) override
    {
        EXPECT_TRUE(hidden) << "a password shows stars";
        asked.push_back(title + " | " + prompt + " | " + warning);
        if (answers.empty()) {
            ADD_FAILURE() << "asked once more than the script answers";
            return std::nullopt;
        }
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string password_text(std::string_view key) const override
    {
        static const std::map<std::string, std::string, std::less<>> texts = {
            {"#PASSWORD_DIALOG_TEXT_1=", "Password"},
            {"#PASSWORD_DIALOG_TEXT_2=", "Type it"},
            {"#PASSWORD_DIALOG_TEXT_3=", "Choose one"},
            {"#PASSWORD_DIALOG_TEXT_4=", "Wrong"},
            {"#AXIS=", "Axis"},
            {"#ALLIES=", "Allies"}};
        const auto text = texts.find(key);
        return text == texts.end() ? std::string(key) : text->second;
    }
};

TEST(SidePasswords, ASideChoosesItsPasswordTypedTwiceOrNoneOrGoesBack)
{
    struct Case {
        const char* what;
        std::deque<std::optional<std::string>> answers;
        bool answered;                       // the player did not go back
        std::optional<std::string> password; // the password the side then has
        std::vector<std::string> asked;
    };
    const std::string choose = "Password: Axis | Choose one | ", again = "Password: Axis | Type it | ";
    const std::vector<Case> cases = {
        {"typed twice", {"secret", "secret"}, true, "secret", {choose, again}},
        {"a slip of a finger, then typed twice",
         {"secret", "secert", "secret", "secret"},
         true,
         "secret",
         {choose, again, choose + "Wrong", again}},
        {"nothing typed", {""}, true, std::nullopt, {choose}},
        {"the player goes back", {std::nullopt}, false, std::nullopt, {choose}},
    };
    for (const Case& c : cases) {
        Options options;
        options.axis_password = password_hash("an old one");
        ScriptedPasswords view(c.answers);
        EXPECT_EQ(choose_side_password(options, true, view), c.answered) << c.what;
        EXPECT_EQ(view.asked, c.asked) << c.what;
        EXPECT_EQ(options.axis_password.has_value(), c.password.has_value()) << c.what;
        if (c.password) {
            EXPECT_TRUE(password_matches(options.axis_password, *c.password)) << c.what;
        }
        EXPECT_FALSE(options.allied_password) << c.what << ": the other side's is not touched";
    }
}

TEST(SidePasswords, TheSideToMoveGivesItsOwnPasswordOrGoesBack)
{
    struct Case {
        const char* what;
        bool has_password;
        std::deque<std::optional<std::string>> answers;
        bool proven;
        std::vector<std::string> asked;
    };
    const std::string ask = "Password: Allies | Type it | ";
    const std::vector<Case> cases = {
        {"a side without a password is not asked", false, {}, true, {}},
        {"its own password", true, {"secret"}, true, {ask}},
        {"a wrong one is refused and asked again", true, {"guess", "secret"}, true, {ask, ask + "Wrong"}},
        {"the player goes back", true, {std::nullopt}, false, {ask}},
    };
    for (const Case& c : cases) {
        Options options;
        if (c.has_password) options.allied_password = password_hash("secret");
        ScriptedPasswords view(c.answers);
        EXPECT_EQ(side_gives_password(options, false, view), c.proven) << c.what;
        EXPECT_EQ(view.asked, c.asked) << c.what;
    }
}

// A game between people in play, with its record: the summaries, the kept campaign and two recorded actions.
struct GameInPlay {
    std::shared_ptr<Campaign> campaign = fixtures::small_campaign();
    std::unique_ptr<Game> game = fixtures::game_of(campaign);
    PlayRecord play;
    testing::TemporaryFolder folder;
    // The texts that name the folders and files are their keys without the marks: "#AUTOSAVE=" is "AUTOSAVE".
    PlayStamp stamp{folder.game_path(),
                    [](std::string_view key) { return std::string(key.substr(1, key.size() - 2)); },
                    Date(2026, 12, 31),
                    "v1.00",
                    MapPosition(7, 3),
                    {},
                    {}};

    GameInPlay()
    {
        play.last_campaign = std::make_shared<Campaign>(*campaign);
        play.activity_summary_list.extend("Warsaw captured");
        for (int i = 0; i < 2; ++i) {
            auto record = std::make_shared<ReplayStruct>();
            record->make(std::make_shared<MapPosition>(i, 1), nullptr, 0, 0, ReplayAction::unit_leaves, 0, {}, nullptr,
                         false, false);
            play.replay_list.extend(record);
        }
    }
    // The saved game in the play mode's folder under the file name, its bytes read back as they were stored
    // (the small campaign is not one a player could open: the checks of an opened turn are not asked here).
    std::shared_ptr<SavedGame> read(const std::string& file_name) const
    {
        const std::string bytes = file_system::read_file(play_mode_folder(*game, stamp) + "\\" + file_name);
        MemorySource source(bytes);
        return std::dynamic_pointer_cast<SavedGame>(retrieve_graph(source));
    }
};

TEST(StoredPlay, TheAutosaveKeepsTheGameItsRecordAndThePersonsView)
{
    GameInPlay in_play;
    in_play.game->options->hotseat = true;
    store_autosave(*in_play.game, in_play.play, in_play.stamp);

    const std::shared_ptr<SavedGame> saved = in_play.read(autosave_file_name(in_play.stamp.text));
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved->campaign->center_position);
    EXPECT_EQ(*saved->campaign->center_position, MapPosition(7, 3)) << "the game opens again on the person's view";
    EXPECT_FALSE(in_play.campaign->center_position && *in_play.campaign->center_position == MapPosition(7, 3))
        << "the game in play keeps its own";
    EXPECT_TRUE(saved->options->hotseat);
    EXPECT_TRUE(saved->last_campaign);
    EXPECT_EQ(saved->version, "v1.00");
    EXPECT_EQ(saved->date_stamp, Date(2026, 12, 31));
    ASSERT_EQ(saved->activity_summary_list.count(), 1);
    EXPECT_EQ(saved->activity_summary_list.first(), "Warsaw captured");
    EXPECT_EQ(saved->replay_list.count(), 2);
    EXPECT_EQ(in_play.play.replay_list.count(), 2) << "the autosave leaves the record as it is";
}

TEST(StoredPlay, TheEmailTurnGoesToTheOtherPlayerWithItsRecordedActions)
{
    GameInPlay in_play;
    in_play.game->options->email = true;
    store_email_turn(*in_play.game, in_play.play, in_play.stamp);

    const std::shared_ptr<SavedGame> saved =
        in_play.read(email_turn_file_name(*in_play.campaign, "", in_play.stamp.text));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->options->email);
    EXPECT_EQ(saved->replay_list.count(), 2) << "the other player replays them";
    EXPECT_TRUE(in_play.play.replay_list.is_empty()) << "the next turn records anew";
}

} // namespace play_mode_hand_overs_test
} // namespace qvk
