// An e-mail turn opened by the side it was sent to.
#include "rules/turn/email_turn.h"

#include <optional>
#include <utility>

#include "model/campaign.h"
#include "model/saved_game.h"
#include "model/turn_file.h"
#include "rules/engine/opened_email_turns.h"
#include "rules/engine/play_record.h"
#include "rules/engine/saved_game_folders.h"
#include "rules/game.h"
#include "rules/supply/unit_supply_calculations.h"
#include "rules/turn/end_of_turn.h"
#include "rules/turn/game_opening.h"
#include "rules/turn/turn_view.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"

namespace qvk {

EmailTurnOpened open_email_turn(SavedGame& turn, EmailTurnView& view, const std::string& program_folder, bool debug_ai)
{
    // The side whose turn it now is proves itself before any map is shown; a side that opens its first turn
    // chooses its password. A decided war is not passed on: the side that did not move last opens it.
    Options& options = *turn.options;
    const bool decided = turn.campaign->game_over;
    const bool axis = turn.campaign->axis_turn != decided;
    // The sender's forces, against the game its turn began on and the actions it recorded: nothing opens of a
    // turn that changed them as no turn can.
    if (turn.last_campaign) {
        const std::string refusal =
            own_side_turn_refusal(*turn.last_campaign, turn.replay_list, *turn.campaign,
                                  axis ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis);
        if (!refusal.empty()) {
            view.email_turn_refused(refusal);
            return EmailTurnOpened::refused;
        }
    }
    // A turn opens once: opened again, its moves could be played until the dice please.
    const PlayRecord& record = view.email_record();
    const std::string game_key = record.email_game_tag.empty() ? turn.campaign->name : record.email_game_tag;
    const std::optional<Date> last = last_opened_email_turn(view.email_folder(), game_key, axis);
    if (last && turn.campaign->date <= *last) {
        view.email_turn_refused("This side opened the turn of " + file_date_text(turn.campaign->date) +
                                " or a later one of this game before: a turn opens once.");
        return EmailTurnOpened::refused;
    }
    const bool proven = (axis ? options.axis_password : options.allied_password)
                            ? side_gives_password(options, axis, view)
                            : choose_side_password(options, axis, view);
    if (!proven) return EmailTurnOpened::refused;
    try {
        note_opened_email_turn(view.email_folder(), game_key, axis, turn.campaign->date);
    } catch (const std::exception& failure) {
        view.email_turn_refused(std::string("The turn cannot be marked as opened: ") + failure.what());
        return EmailTurnOpened::refused;
    }

    Game* game = nullptr;
    if (turn.last_campaign && !turn.replay_list.is_empty()) {
        // The other side's turn, played back on the game as it began and seen, from the first frame on, as
        // this side sees it; the options copied for the game after the replay, as the replay's takes the turn's.
        std::shared_ptr<Options> options_after_replay = deep_copy(turn.options);
        std::unique_ptr<Game> start =
            game_of_saved_game(turn, turn.last_campaign, view.email_record(), program_folder, debug_ai);
        // Not the fog the file brought: what the units of the side not to move see.
        start->calculate_ai_fog_of_war(true);
        rebuild_opened_game(*start);
        view.email_game_opened(std::move(start), turn, true);
        view.email_game_shown();
        view.email_record().replay_list = turn.replay_list;
        view.email_play_back();
        view.email_record().replay_list.wipe_out();
        // Then the game as the other side left it, with this side to move.
        std::unique_ptr<Game> after =
            Game::load_sprite_data_files(std::move(turn.campaign), std::move(options_after_replay), program_folder);
        after->set_debug_ai(debug_ai);
        after->calculate_naval_connection_map(true);
        UnitSupplyCalculations(*after).calculate_map_supply(after->campaign->axis_turn);
        game = after.get();
        view.email_game_after_replay(std::move(after));
    } else {
        // The turn opens on this side's own view as it sent its last turn (the turn's start keeps it), not on
        // the view of the side that sent this one; the game keeps the sender's, as after a replay, for the
        // turn's start that goes back to it.
        const std::shared_ptr<MapPosition> senders_view = turn.campaign->center_position;
        if (turn.last_campaign) turn.campaign->center_position = turn.last_campaign->center_position;
        std::unique_ptr<Game> opened =
            game_of_saved_game(turn, std::move(turn.campaign), view.email_record(), program_folder, debug_ai);
        rebuild_opened_game(*opened);
        game = opened.get();
        view.email_game_opened(std::move(opened), turn, false);
        game->campaign->center_position = senders_view;
    }
    view.email_record().last_campaign = deep_copy(game->campaign);
    TurnView& turn_view = view.email_turn_view();
    turn_view.turn_side_to_move(false);
    view.email_game_shown();
    if (!decided) return EmailTurnOpened::person_turn;
    show_decided_game(*game, turn_view);
    return EmailTurnOpened::decided_game;
}

} // namespace qvk
