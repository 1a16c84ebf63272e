// An e-mail game of the sample campaign on the core alone: each side's turn stored for the other player from the
// game and its play record, then opened by the other side's program, which proves the side, plays the recorded
// turn back on the game as it began and goes on with the game as it was sent; a decided war shows its outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/sample_campaign.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/saved_game.h"
#include "model/turn_file.h"
#include "model/unit.h"
#include "platform/clock.h"
#include "rules/engine/stored_play.h"
#include "rules/game.h"
#include "rules/turn/email_turn.h"
#include "rules/turn/end_of_turn.h"
#include "rules/turn/game_start.h"
#include "rules/turn/turn_start.h"
#include "rules/unwatched_view.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "temporary_folder.h"

namespace qvk::testing {
namespace email_turn_test {

// One player's program, nobody watching: the game it plays with an unwatched view of its own (a game the turn
// opens gets a new view, the play record moved over), the passwords' questions answered from a script (none:
// the player goes back) and written down ("prompt | warning"), and a look at the game the records were
// played back on before the game of the turn takes its place.
class PlayersProgram : public EmailTurnView {
public:
    explicit PlayersProgram(const LocalizationText& texts) : texts(texts) {}

    const LocalizationText& texts;
    std::unique_ptr<Game> game;
    std::unique_ptr<UnwatchedView> view;
    PlayRecord record_before_any_game;
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> asked;
    std::function<void(const Game& played_back_on)> after_play_back;
    bool played_back_as_replay = false;

    void take_up(std::unique_ptr<Game> taken)
    {
        PlayRecord record = std::move(email_record());
        view.reset();
        game = std::move(taken);
        view = std::make_unique<UnwatchedView>(*game, texts);
        static_cast<PlayRecord&>(*view) = std::move(record);
    }

    std::optional<std::string> ask_for_text(const std::string&, const std::string& prompt, bool,
                                            const std::string& warning, const std::string&) override
    {
        asked.push_back(prompt + " | " + warning);
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::string password_text(std::string_view key) const override { return texts.localized_text(key); }
    PlayRecord& email_record() override
    {
        if (view) return *view;
        return record_before_any_game;
    }
    void email_game_opened(std::unique_ptr<Game> opened, const SavedGame&, bool played_back) override
    {
        take_up(std::move(opened));
        view->playing_replay = played_back;
    }
    void email_game_after_replay(std::unique_ptr<Game> after) override
    {
        if (after_play_back) after_play_back(*game);
        take_up(std::move(after));
    }
    void email_play_back() override
    {
        played_back_as_replay = view->playing_replay;
        EXPECT_TRUE(view->pass_play()) << "no record refused";
    }
    void email_game_shown() override {}
    TurnView& email_turn_view() override { return *view; }
    void email_turn_refused(const std::string& refusal) override { refusals.push_back(refusal); }
    std::vector<std::string> refusals;
    // Each player's program has an e-mail folder of its own, where the turns it opened are kept.
    TemporaryFolder own_folder;
    std::string email_folder() const override { return own_folder.game_path(); }
};

struct EmailGame {
    clock::ScopedTestClock test_clock;
    ApplicationText texts;
    TemporaryFolder folder;
    PlayStamp stamp;
    std::string data_folder = fixtures::sample_data_folder();

    EmailGame()
    {
        texts.load_localized_texts(data_folder + "localization.txt");
        stamp = {folder.game_path(),
                 [this](std::string_view key) { return texts.localized_text(key); },
                 Date(2026, 12, 31),
                 "v1.00",
                 MapPosition(10, 10),
                 {},
                 {}};
    }
    std::string text(std::string_view key) const { return texts.localized_text(key); }
    // A new e-mail game of the sample campaign with the sides' passwords, its first turn opened in the program
    // of the side that moves first, which keeps the game as the turn began; none without the sample data.
    std::shared_ptr<Campaign> start(PlayersProgram& program, const std::optional<std::string>& axis_password,
                                    const std::optional<std::string>& allied_password) const
    {
        auto campaign = fixtures::sample_campaign();
        if (!campaign) return nullptr;
        auto options = std::make_shared<Options>();
        options->email = true;
        options->fog_of_war = true;
        if (axis_password) options->axis_password = password_hash(*axis_password);
        if (allied_password) options->allied_password = password_hash(*allied_password);
        program.take_up(new_game_of_campaign(campaign, options, data_folder, false));
        prepare_first_turn(*program.game, *program.view);
        program.view->last_campaign = deep_copy(program.game->campaign);
        return campaign;
    }
    // The turn the other player finds in the e-mail folder, read and checked as a file from outside.
    std::shared_ptr<SavedGame> sent_turn(const Game& game) const
    {
        TurnReading read =
            read_turn_file(play_mode_folder(game, stamp) + "\\" + email_turn_file_name(*game.campaign, "", stamp.text));
        EXPECT_TRUE(read.turn) << read.refusal;
        return read.turn;
    }
    // The program's side ends the turn it opened: the end of turn hands it over, and it is sent.
    void end_and_send(PlayersProgram& program)
    {
        std::vector<TurnHandOver> hand_overs;
        UnwatchedView& view = *program.view;
        view.hand_over = [&](TurnHandOver next) {
            hand_overs.push_back(next);
            store_email_turn(*program.game, view, stamp);
        };
        handle_end_turn(*program.game, view);
        ASSERT_EQ(hand_overs, std::vector<TurnHandOver>{TurnHandOver::person_turn});
        EXPECT_TRUE(view.replay_list.is_empty()) << "the records went with the turn";
    }
};

// An Axis land unit with an empty land tile next to it.
std::optional<std::pair<MapPosition, MapPosition>> axis_step(Game& game)
{
    const Campaign& campaign = *game.campaign;
    for (int32_t x = 0; x < campaign.unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign.unit_map.height(); ++y) {
            const auto& unit = campaign.unit_map.item(x, y);
            if (!unit || unit->type_id != TypeIdConstants::land ||
                campaign.country_array.item(unit->country_id)->alignment != PoliticalAlignmentConstants::axis)
                continue;
            for (const MapPosition& to :
                 game.calculate_range_list_from_position(MapPosition(x, y), 1, TypeIdConstants::land, true))
                if (!campaign.unit_map.item(to.x, to.y)) return std::pair{MapPosition(x, y), to};
        }
    return std::nullopt;
}

TEST(EmailTurn, EachSideOpensTheOtherSidesTurnOnTheCoreAloneWithItsRecordsPlayedBackAndItsPassword)
{
    EmailGame mail;
    // The Axis's program: the first turn, one unit moved a tile and recorded for the other player.
    PlayersProgram axis(mail.texts);
    const std::shared_ptr<Campaign> campaign = mail.start(axis, "Blitz", std::nullopt);
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    ASSERT_TRUE(campaign->axis_turn);
    const auto step = axis_step(*axis.game);
    ASSERT_TRUE(step);
    const auto [from, to] = *step;
    const std::shared_ptr<Unit> mover = campaign->unit_map.item(from.x, from.y);
    auto move = std::make_shared<ReplayStruct>();
    move->make(std::make_shared<MapPosition>(from), std::make_shared<MapPosition>(to), 0, 0, ReplayAction::move, 0, {},
               nullptr, false, false);
    axis.view->replay_list.extend(move);
    ASSERT_TRUE(axis.view->pass_play());
    ASSERT_EQ(campaign->unit_map.item(to.x, to.y), mover);
    mail.end_and_send(axis);
    std::shared_ptr<SavedGame> turn = mail.sent_turn(*axis.game);
    ASSERT_TRUE(turn);
    ASSERT_FALSE(turn->replay_list.is_empty());

    // The Allies' program opens it: first a copy in which the Axis's units stand at strength 99, which opens
    // nothing and asks nothing; then the turn itself, their first, so they choose a password, typed twice.
    PlayersProgram allies(mail.texts);
    const std::shared_ptr<SavedGame> first_turn = deep_copy(turn);
    const std::shared_ptr<SavedGame> forged = deep_copy(turn);
    for (int32_t x = 0; x < forged->campaign->unit_map.width(); ++x)
        for (int32_t y = 0; y < forged->campaign->unit_map.height(); ++y)
            if (const auto& unit = forged->campaign->unit_map.item(x, y);
                unit &&
                forged->campaign->country_array.item(unit->control_id)->alignment == PoliticalAlignmentConstants::axis)
                unit->strength = 99;
    EXPECT_EQ(open_email_turn(*forged, allies, mail.data_folder, false), EmailTurnOpened::refused);
    ASSERT_EQ(allies.refusals.size(), 1u);
    EXPECT_NE(allies.refusals[0].find("has strength 99"), std::string::npos) << allies.refusals[0];
    EXPECT_TRUE(allies.asked.empty());
    EXPECT_FALSE(allies.game) << "nothing of the forged turn opened";
    allies.refusals.clear();
    allies.answers = {"Overlord", "Overlord"};
    bool replayed = false;
    allies.after_play_back = [&](const Game& played_back_on) {
        const Campaign& start = *played_back_on.campaign;
        replayed = !start.unit_map.item(from.x, from.y) && start.unit_map.item(to.x, to.y) &&
                   start.unit_map.item(to.x, to.y)->name == mover->name;
    };
    const std::string choose = mail.text("#PASSWORD_DIALOG_TEXT_3="), give = mail.text("#PASSWORD_DIALOG_TEXT_2="),
                      wrong = mail.text("#PASSWORD_DIALOG_TEXT_4=");
    EXPECT_EQ(open_email_turn(*turn, allies, mail.data_folder, false), EmailTurnOpened::person_turn);
    EXPECT_EQ(allies.asked, (std::vector<std::string>{choose + " | ", give + " | "}));
    EXPECT_TRUE(allies.played_back_as_replay);
    EXPECT_TRUE(replayed) << "the Axis's move played back on the game as its turn began";
    ASSERT_TRUE(allies.game);
    const Campaign& allied = *allies.game->campaign;
    EXPECT_FALSE(allied.axis_turn);
    EXPECT_EQ(allied.unit_map.item(to.x, to.y)->name, mover->name) << "the game as the Axis left it";
    EXPECT_TRUE(password_matches(allies.game->options->allied_password, "Overlord"));
    EXPECT_TRUE(password_matches(allies.game->options->axis_password, "Blitz"));
    const UnwatchedView& allied_view = *allies.view;
    ASSERT_TRUE(allied_view.last_campaign);
    EXPECT_NE(allied_view.last_campaign, allies.game->campaign) << "the turn's start is a copy";
    EXPECT_EQ(allied_view.last_campaign->date, allied.date);
    EXPECT_TRUE(allied_view.replay_list.is_empty());
    EXPECT_FALSE(allied_view.ai_turn || allied_view.playing_replay);

    // The Allies play their turn and send it back.
    start_person_turn(*allies.game, *allies.view);
    mail.end_and_send(allies);
    turn = mail.sent_turn(*allies.game);
    ASSERT_TRUE(turn);

    // The Axis's program: going back from the question opens nothing; a wrong password is refused and asked
    // again.
    const Game* axis_game = axis.game.get();
    axis.answers = {std::nullopt};
    EXPECT_EQ(open_email_turn(*turn, axis, mail.data_folder, false), EmailTurnOpened::refused);
    EXPECT_EQ(axis.game.get(), axis_game) << "nothing of the turn opened";
    EXPECT_EQ(axis.asked, std::vector<std::string>{give + " | "});
    axis.asked.clear();
    axis.answers = {"Blits", "Blitz"};
    EXPECT_EQ(open_email_turn(*turn, axis, mail.data_folder, false), EmailTurnOpened::person_turn);
    EXPECT_EQ(axis.asked, (std::vector<std::string>{give + " | ", give + " | " + wrong}));
    EXPECT_TRUE(axis.game->campaign->axis_turn);
    EXPECT_GT(axis.game->campaign->date, campaign->date) << "the game as the Allies left it";

    // A turn opens once: the Axis's program opening the same turn again, or the Allies' program the Axis's
    // first turn (whose opening would let them choose a password anew), says so and opens nothing.
    const std::shared_ptr<SavedGame> again = mail.sent_turn(*allies.game);
    ASSERT_TRUE(again);
    const Game* opened = axis.game.get();
    axis.asked.clear();
    EXPECT_EQ(open_email_turn(*again, axis, mail.data_folder, false), EmailTurnOpened::refused);
    EXPECT_EQ(axis.game.get(), opened);
    EXPECT_TRUE(axis.asked.empty());
    ASSERT_EQ(axis.refusals.size(), 1u);
    EXPECT_NE(axis.refusals[0].find("a turn opens once"), std::string::npos) << axis.refusals[0];
    allies.asked.clear();
    EXPECT_EQ(open_email_turn(*first_turn, allies, mail.data_folder, false), EmailTurnOpened::refused);
    EXPECT_TRUE(allies.asked.empty()) << "no new password chosen";
    ASSERT_EQ(allies.refusals.size(), 1u);
    EXPECT_TRUE(password_matches(allies.game->options->allied_password, "Overlord"));
}

TEST(EmailTurn, ADecidedWarOpensWithItsOutcomeForTheSideThatDidNotMoveLast)
{
    EmailGame mail;
    PlayersProgram axis(mail.texts);
    const std::shared_ptr<Campaign> campaign = mail.start(axis, std::nullopt, "Overlord");
    ASSERT_TRUE(campaign) << "the build has not written the sample data";

    // The Axis's turn decides the war: the outcome goes to the other player with the last turn.
    campaign->game_over = true;
    axis.view->victory_summary_list.extend("The Axis has won the war");
    store_email_turn(*axis.game, *axis.view, mail.stamp);
    std::shared_ptr<SavedGame> turn = mail.sent_turn(*axis.game);
    ASSERT_TRUE(turn);

    PlayersProgram allies(mail.texts);
    allies.answers = {"Overlord"};
    EXPECT_EQ(open_email_turn(*turn, allies, mail.data_folder, false), EmailTurnOpened::decided_game);
    const UnwatchedView& allied_view = *allies.view;
    ASSERT_EQ(allied_view.victory_texts.count(), 1);
    EXPECT_EQ(allied_view.victory_texts.first(), "The Axis has won the war");
    EXPECT_TRUE(allied_view.victory_summary_list.is_empty()) << "the summary was shown";
    EXPECT_FALSE(allies.game->options->fog_of_war) << "the game closed: the whole map is seen";
    EXPECT_EQ(allies.asked.size(), 1u) << "the side that did not move last gave its password";
}

} // namespace email_turn_test
} // namespace qvk::testing
