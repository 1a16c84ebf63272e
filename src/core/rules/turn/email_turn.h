// An e-mail turn opened by the side it was sent to, once: a turn opened here before, or one older than the
// last turn of its game opened here, is refused, and so is a turn that changed its sender's forces as no turn
// can (model/turn_file.h). The side proves itself before anything of the game is
// shown (or chooses its password as it opens its first turn); then the other side's turn is played back on the
// game as that turn began, seen as this side sees it, and the game goes on as the other side left it, with
// this side to move. A decided war is not passed on: the side that did not move last opens its outcome.
//
// The view is the window, or a game nobody watches: it answers the passwords' questions, takes over each game
// the turn opens and shows it (a game nobody watches gives each game a view of its own and moves the play
// record over), and plays the recorded turn back on the game it holds.
#pragma once

#include <memory>
#include <string>

#include "rules/engine/side_passwords.h"

namespace qvk {

class Game;
class SavedGame;
class TurnView;
struct PlayRecord;

class EmailTurnView : public PasswordView {
public:
    // The play record of the game the view holds, which the opened turn's lists go into.
    virtual PlayRecord& email_record() = 0;
    // The game the turn opens on, from the turn as read: the view keeps it and shows it as a saved game opened;
    // with `played_back` it is the game as the other side's turn began, its records to be played back on it
    // (the view's replay flag is set from the first frame on).
    virtual void email_game_opened(std::unique_ptr<Game> game, const SavedGame& turn, bool played_back) = 0;
    // The replay is over: the game of the turn in place of the game it was played on.
    virtual void email_game_after_replay(std::unique_ptr<Game> game) = 0;
    // The play record's recorded actions played back on the game the view holds.
    virtual void email_play_back() = 0;
    // The game the view holds, as it now stands, on the screen.
    virtual void email_game_shown() = 0;
    // The turn's view of the game the view holds.
    virtual TurnView& email_turn_view() = 0;
    // The turn is not opened, as the text says: it changed what no turn of the sender can change, or it was
    // opened here before.
    virtual void email_turn_refused(const std::string& refusal) = 0;
    // The e-mail folder of this side's program, where the turns it opened are kept (rules/engine/opened_email_turns.h).
    virtual std::string email_folder() const = 0;
};

enum class EmailTurnOpened {
    refused,      // the player went back from a password's question, or the turn was refused: nothing opened
    person_turn,  // the game is the view's, this side to move: its turn starts (start_person_turn)
    decided_game, // the war's outcome was shown through the turn's view
};

// Opens the turn read from its file into the view; the turn's campaigns, options and lists are handed over.
// The games are made over the program folder's pictures, the computer's debug switch as given.
EmailTurnOpened open_email_turn(SavedGame& turn, EmailTurnView& view, const std::string& program_folder, bool debug_ai);

} // namespace qvk
