// The research phase: at the end of its turn every major of the side rolls once in each research area, and an
// area may rise a level; the news goes to the player and to the research summary.
#pragma once

namespace qvk {

class Game;
class TurnView;

void handle_research_development_levels(Game& game, TurnView& view);
void set_research_log_header(const Game& game, const TurnView& view);

} // namespace qvk
