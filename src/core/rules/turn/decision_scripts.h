// Decisions: the yes/no questions of a campaign, put to the side that plays the deciding country. The answer
// is kept under the decision's id, where the links of other events read it.
#pragma once

#include <cstdint>
#include <string>

namespace qvk {

class Game;
class TurnView;

// The decisions of the side to move, asked when its turn opens or when a turn ends: a person answers in the
// view's decision, the computer by its chance of yes. Each answer is stored and the events linked to it get
// their pass at once (not in the surrender's call, `skip_linked_scripts`).
void handle_beginning_of_turn_decision_scripts(Game& game, TurnView& view);
void handle_end_of_turn_decision_scripts(Game& game, TurnView& view, bool skip_linked_scripts);
void handle_decision_scripts(Game& game, TurnView& view, bool display_first, bool linked_pass,
                             const std::string& routine);
// The end-of-turn decisions asked before a country surrenders, and the removal of those that no longer apply.
void decisions_before_surrender(Game& game, TurnView& view);
// The pass right after an answered decision: only the events linked to it can fire.
void handle_linked_scripts(Game& game, TurnView& view, int32_t decision_id);

} // namespace qvk
