// The countdown notice: when a campaign counts down, the side to move learns how many turns are left.
#include "rules/turn/turns_remaining.h"

#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/turn_view.h"
#include "support/failure.h"

namespace qvk {

void handle_turns_remaining(Game& game, TurnView& view)
{
    guarded_engine("handle_turns_remaining", [&] {
        const Campaign& campaign = *game.campaign;
        if (!campaign.show_countdown || game.turns_remaining() > campaign.countdown_start) return;
        const std::string first = view.turn_text(campaign.axis_turn ? "#SAVED_GAME_TEXT_7=" : "#SAVED_GAME_TEXT_8=");
        const std::string second = std::to_string(game.turns_remaining()) + " " + view.turn_text("#ADVANCED_TEXT_10=");
        view.turn_countdown(5000, first, second);
    });
}

} // namespace qvk
