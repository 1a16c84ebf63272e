// A whole game with the computer on every side, or between people who end each turn as it opens, played on
// the rules alone with nobody watching: the game's own turn loop over a view that shows nothing, in a program
// folder of its own, on the test clock. What each side-turn did is written down as one line; failures logged
// on the way are kept.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/map_position.h"
#include "rules/engine/side_passwords.h"
#include "rules/turn/email_turn.h"
#include "rules/unwatched_view.h"
#include "self_play_summary.h"
#include "side_turn_count.h"
#include "support/application_support.h"

namespace qvk {
class SavedGame;
struct PlayStamp;
} // namespace qvk

namespace qvk::autoplay {

class SelfPlay;

// The view of a self-played game: shows nothing, and gives the player's answers in code. The computer's turn
// and every hand-over go to the self-play, which writes the side-turn's line and hands the turn on as the play
// mode does; each strike is counted; each password question is answered with its own title.
class SelfPlayView : public UnwatchedView, public PasswordView {
public:
    SelfPlayView(Game& game, const LocalizationText& texts, SelfPlay& play);

    void turn_hand_over(TurnHandOver next) override;
    void combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override;
    std::optional<std::string> ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                            const std::string& warning, const std::string& initial) override;
    std::string password_text(std::string_view key) const override { return turn_text(key); }

    // The computer's whole turn, as the unwatched view plays it.
    void play_computer_turn_unwatched() { UnwatchedView::turn_hand_over(TurnHandOver::computer_turn); }

private:
    SelfPlay& play;
};

using AfterSideTurn = std::function<void(SelfPlay&, const SideTurn&)>;

// The self-play is also the view that opens an e-mail turn: each game the turn opens is taken up with a view of
// its own, the play record moved over, and each password question is answered as its view answers it.
class SelfPlay : public EmailTurnView {
public:
    SelfPlay(std::string program_folder, const SelfPlaySettings& settings);

    const SelfPlaySettings& settings;
    SelfPlaySummary summary;
    // Called after every side-turn, with its line made; a test checks the game there.
    AfterSideTurn after_side_turn;
    // The program's texts and settings, from its folder.
    ApplicationSupport support;
    // The game in play and its view (a game opened anew gets a view of its own).
    std::unique_ptr<Game> game;
    std::unique_ptr<SelfPlayView> view;

    // The program folder's texts and settings read; false (with the failure kept) when they are not there.
    bool start_up();
    // A new game of the settings' campaign in their mode, from the settings file, to its first turn: against
    // the computer it is played to the end inside. False when the campaign is missing.
    bool start_new_game();
    // The settings' kept game taken up again as the next side's turn begins: against the computer played on to
    // the end, between people to the person's turn. False when it is refused.
    bool open_kept_game();
    // The turns of a game between people, each ended as it opens, to its end (or to the side-turn limit).
    void play_people_turns();
    // What the summary keeps as play stops: the war's end, the victory summary, the idle units.
    void note_end();

    // The view's: the computer's turn with its line, and the turn handed on as the play mode hands it on.
    void play_computer_turn();
    void hand_over(TurnHandOver next);
    void count_strike(const MapPosition& attacker, const MapPosition& defender, const std::function<void()>& resolve);
    void note_failure(const std::string& failure) { summary.failures.push_back(failure); }

    // An e-mail turn opened.
    std::optional<std::string> ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                            const std::string& warning, const std::string& initial) override;
    std::string password_text(std::string_view key) const override { return view->password_text(key); }
    PlayRecord& email_record() override { return *view; }
    void email_game_opened(std::unique_ptr<Game> opened, const SavedGame& turn, bool played_back) override;
    void email_game_after_replay(std::unique_ptr<Game> after) override;
    void email_play_back() override { view->pass_play(); }
    void email_game_shown() override {}
    TurnView& email_turn_view() override { return *view; }
    void email_turn_refused(const std::string& refusal) override
    {
        note_failure("the e-mail turn was refused: " + refusal);
    }
    std::string email_folder() const override;

    // The game as the play mode would store it now, and the tile its view is kept on.
    std::shared_ptr<SavedGame> saved_game() const;
    MapPosition kept_view_centre() const { return view_centre; }

private:
    SideTurnCount count;
    bool stock_taken_at_start = false;
    MapPosition view_centre;

    // The game and its view; the record the game was opened with goes to the view.
    void take_up(std::unique_ptr<Game> new_game, PlayRecord record);
    PlayStamp play_stamp() const;
    bool store_autosave();
    // By e-mail: the turn just ended stored for the other player, who opens it (open_sent_email_turn) once the
    // end of turn is through. False when it was not stored.
    bool send_email_turn();
    bool email_turn_sent = false;
    // The units as they stood when the turn was sent, for the count to go on with in the opened game.
    StandingUnits units_sent;
    bool open_sent_email_turn();
    // The side to move is the computer's.
    bool computer_to_move() const;
    // The side-turn is the last the settings ask for; play stops after it, as the next side's turn begins.
    bool limit_reached(const SideTurn& turn) const;
    void stop_after_side_turn();
    // The first turn of a new game: the computer's played and handed on, a person's opened.
    void open_first_turn();
    // The last step of passing the turn: with a store folder, the game kept as the next side's turn begins.
    void on_phase(std::string_view routine);
};

// Plays the campaign to its end (or to the side-turn limit) and tells what happened.
SelfPlaySummary play_whole_game(const SelfPlaySettings& settings, AfterSideTurn after_side_turn = {});

// A game stored between two side-turns and read back goes on as it would have: the game is played with
// every side-turn's game kept (store_folder), then the games kept after every `every`-th side-turn are
// opened and played on for `side_turns_after` side-turns, each side-turn's line compared with the one the
// whole game had. One text per opened game that went otherwise (its first line that differs, or what it
// logged as failed); the whole game's own failures come first.
std::vector<std::string> reload_differences(const SelfPlaySettings& settings, int32_t side_turns_after,
                                            int32_t every = 1);

} // namespace qvk::autoplay
