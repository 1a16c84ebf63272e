// The end of a turn: the turn of the side to move is closed and the world runs, in one fixed order, until the
// next side can act.
//
// Three stages: closing the turn (date, weather, politics, scripts, income, victory); passing it to the side
// that moves next with its start-of-turn calculations; and, once the war is decided, the game-over close.
// Every phase is announced through the view's turn_phase as it begins, so that tests can follow the order; the
// script events' handlers are called through script_events(), which announces each by its name.
#pragma once

#include <string_view>

namespace qvk {

class Game;
class TurnView;

// Closes the turn of the side to move and runs the world until the next side can act: a person's turn on the
// screen, or the war decided. Computer turns in between are played and closed here too: a loop, so that a
// long game nests no deeper.
void handle_end_turn(Game& game, TurnView& view);
// Steps 1-18: the turn of the side that has just played is closed.
void close_turn(Game& game, TurnView& view);
// Steps 19-23: the turn passes to the side that moves next, with its start-of-turn calculations.
void pass_turn(Game& game, TurnView& view);
// The date of the next turn, shown.
void advance_date(Game& game, TurnView& view);
// A handler of the script events, announced in its place and called by its name; the end of turn's pass is
// the one of decision 0.
void script_events(Game& game, TurnView& view, std::string_view handler);
// The popups and decisions of a side's turn as it opens, and the filter after the decisions.
void open_turn_scripts(Game& game, TurnView& view);
// Steps 26-28: the war is decided; the whole map is seen, nothing moves any more.
void close_game(Game& game, TurnView& view);
// A decided war opened again (its last turn, or a saved game): closed as it was decided, and its last
// turn's summaries, the victory's with them, through the view's turn_summaries.
void show_decided_game(Game& game, TurnView& view);
// Both sides' fog of war made anew.
void calculate_both_fogs_of_war(Game& game);

} // namespace qvk
