// Victory: the rules decide the war at the end of a turn (a victory event fires, or the campaign's time runs
// out in a stalemate); the view tells it, at once outside a network game.
#include "rules/turn/victory_scripts.h"

#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"

namespace qvk {

void handle_victory_scripts(Game& game, TurnView& view)
{
    guarded_engine("handle_victory_scripts", [&] {
        const WarEnd end = game.decide_war();
        if (!end.decided()) return;
        const std::string text = end.outcome == WarEnd::Outcome::stalemate ? view.turn_text("#STALEMATE=") : end.popup;
        // A victory without a text ends the game silently.
        if (text.empty()) return;
        // In a network game the other side is told with the turn it receives.
        view.turn_victory(text, !game.options->network);
    });
}

} // namespace qvk
