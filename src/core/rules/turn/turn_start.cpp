// The start of a side's turn, once the end of the turn before has passed it on.
#include "rules/turn/turn_start.h"

#include "rules/game.h"
#include "rules/turn/end_of_turn.h"
#include "rules/turn/intelligence_reports.h"
#include "rules/turn/turn_view.h"
#include "rules/turn/turns_remaining.h"
#include "support/failure.h"

namespace qvk {

namespace {

// Both sides' fog of war and the units' facing, as the side's turn opens.
void open_side_turn(Game& game, TurnView& view)
{
    view.turn_phase("calculate_fog_of_war");
    calculate_both_fogs_of_war(game);
    view.turn_phase("verify_mirror_status_of_unit_map");
    view.turn_facing();
}

// What the end of the last turn left for this one: its summaries, and the travellers of the loops, one turn
// further on.
void show_what_the_last_turn_left(TurnView& view)
{
    view.turn_phase("draw_map_layers_on_map_surface");
    view.turn_frame(TurnFrame::after_turn);
    view.turn_phase("handle_splash_summaries");
    view.turn_summaries();
    view.turn_phase("handle_loop_arrivals");
    view.turn_loop_arrivals();
}

void report_and_open(Game& game, TurnView& view)
{
    view.turn_phase("handle_unit_intelligence_reports");
    handle_unit_intelligence_reports(game, view);
    open_turn_scripts(game, view);
}

} // namespace

void start_computer_turn(Game& game, TurnView& view)
{
    guarded_engine("start_computer_turn", [&] {
        // 24. What the computer's side is told before it plays.
        open_side_turn(game, view);
        show_what_the_last_turn_left(view);
        report_and_open(game, view);
    });
}

void start_person_turn(Game& game, TurnView& view)
{
    guarded_engine("start_person_turn", [&] {
        // 25. The person's turn on the screen, on the view they had when they ended their turn.
        open_side_turn(game, view);
        view.turn_phase("handle_turns_remaining");
        handle_turns_remaining(game, view);
        view.turn_frame(TurnFrame::person_view);
        show_what_the_last_turn_left(view);
        if (!view.turn_focused()) {
            view.turn_opening_put_off();
            return;
        }
        report_and_open(game, view);
        view.turn_phase("new_units_command");
        view.turn_new_units();
    });
}

} // namespace qvk
