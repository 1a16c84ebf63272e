// A game that nobody watches: the views of the turn's rules, of the computer's passes and of the replay, all
// showing nothing. The core changes the game as in any other game; what a window would show is dropped, a
// wait only moves the clock on, and what the turn keeps for later (its summaries, the records for the other
// player, the game as the turn began) is kept here as the window keeps it. Who takes the game over once the
// end of turn is through (a person, the other player of a network game, the decided war) is the play mode's:
// the view tells it through `hand_over`; the computer's turn it plays itself.
//
// Every rule a side-turn meets, the computer's passes and the loops' arrivals included, is the core's, and so
// are a new game from the settings file (rules/turn/game_start.h), a stored game opened again
// (rules/turn/game_opening.h) and an e-mail turn opened (rules/turn/email_turn.h: each game it opens gets a
// view of its own, the play record moved over). A strike is the core's (commit_unit_combat), each one resolved through combat_strike, where a game
// that counts its strikes may watch them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ai/passes/computer_turn.h"
#include "ai/passes/pass_context.h"
#include "ai/passes/pass_view.h"
#include "rules/commits/combat_view.h"
#include "rules/commits/replay_view.h"
#include "rules/engine/play_record.h"
#include "rules/turn/turn_handler_state.h"
#include "rules/turn/turn_view.h"
#include "support/stored_containers.h"

namespace qvk {

class Campaign;
class Game;
class LocalizationText;

// What the turn keeps for later is the view's play record, as it is the window's: the game stores its autosave
// and its e-mail turn from it (rules/engine/stored_play.h).
class UnwatchedView : public PlayRecord, public TurnView, public PassView, public ReplayView, public CombatView {
public:
    UnwatchedView(Game& game, const LocalizationText& texts);

    Game& game;
    // How the game is played: the computer plays the side to move (and its turn plays as a recorded turn);
    // the computer answers for every side; the player is there as a turn opens; unit pictures rather than
    // military symbols (the pictures of a moved unit change with it).
    bool ai_turn = false;
    bool playing_replay = false;
    bool all_sides_computer = false;
    bool focused = true;
    bool three_d_units = false;
    // Each phase of the end of turn as it begins, and the play mode's part of a hand-over.
    std::function<void(std::string_view routine)> on_phase;
    std::function<void(TurnHandOver next)> hand_over;

    // What the turn keeps besides the play record.
    TurnHandlerState state;
    LinkedList<std::string> victory_texts; // the victory summary as it was last opened
    LinkedList<std::string> replay_refusals;
    EdgeList unit_movement_list;
    PositionList unit_operate_list;
    PositionList unit_purchase_placement_list;
    PassContext pass_context{unit_movement_list, unit_operate_list, unit_purchase_placement_list, replay_list, {}, {}};

    // ---- the turn's rules ----
    bool turn_in_computer_turn() const override { return ai_turn; }
    bool turn_playing_replay() const override { return playing_replay; }
    bool turn_focused() const override { return focused; }
    TurnHandlerState& turn_state() override { return state; }
    bool turn_all_sides_computer() const override { return all_sides_computer; }
    PositionList turn_placement_list(const Unit& unit) override;
    bool turn_sound_effects() const override { return false; }
    int32_t turn_weather_in_view() const override { return 0; }
    bool turn_debug_logging() const override { return false; }
    std::string turn_text(std::string_view key) const override;
    const LocalizationText& turn_texts() const override { return texts_; }
    void turn_wait(int32_t milliseconds) override { wait(milliseconds); }
    void turn_wait_cursor() override {}
    void turn_default_cursor() override {}
    void turn_centre(const MapPosition&) override {}
    void turn_highlight(const MapPosition&) override {}
    void turn_resource_highlight(const MapPosition&) override {}
    void turn_marker(const MapPosition&) override {}
    void turn_screen() override {}
    void turn_redraw() override {}
    void turn_layers() override {}
    void turn_entry(const MapPosition&) override {}
    void turn_mpp_shown() override {}
    void turn_explosion(const MapPosition&) override {}
    void turn_mini_map(const MapPosition&) override {}
    void turn_mini_map_redrawn() override {}
    void turn_mini_map_shown(bool) override {}
    void turn_facing() override;
    void turn_phase(std::string_view routine) override
    {
        if (on_phase) on_phase(routine);
    }
    void turn_frame(TurnFrame step) override;
    bool turn_weather_sound(int32_t) override { return false; }
    void turn_side_to_move(bool computer) override { ai_turn = playing_replay = computer; }
    void turn_hand_over(TurnHandOver next) override;
    void turn_summaries() override;
    void turn_loop_arrivals() override;
    Campaign* turn_start_campaign() override { return last_campaign.get(); }
    void turn_opening_put_off() override {}
    void turn_new_units() override {}
    void turn_splash(int32_t delay, const std::string&, int32_t) override { wait(delay); }
    void turn_event_splash(int32_t delay, const std::string&, int32_t, const std::vector<std::string>&,
                           const std::vector<std::string>&) override
    {
        wait(delay);
    }
    // Every decision is answered yes.
    bool turn_decision(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) override
    {
        return true;
    }
    void turn_missed_splash(const std::string& line) override { missed_splash_list.extend(line); }
    void turn_sound(TurnSound) override {}
    void turn_raider_summary(int32_t delay, const LinkedList<std::string>&, const LinkedList<int32_t>&) override
    {
        wait(delay);
    }
    void turn_victory(const std::string& text, bool shown) override;
    void turn_countdown(int32_t delay, const std::string&, const std::string&) override { wait(delay); }
    void turn_convoy_summary(int32_t delay, const Array<int32_t>&, const Array<int32_t>&,
                             const Array<LinkedList<int32_t>>&, const std::array<std::vector<int32_t>, 7>&,
                             const Array<LinkedList<int32_t>>&, const Array<LinkedList<int32_t>>&) override
    {
        wait(delay);
    }
    void turn_activity(const std::string& line) override { activity_summary_list.extend(line); }
    void turn_research_news(const std::string& line) override { research_summary_list.extend(line); }
    void turn_record(const std::shared_ptr<ReplayStruct>& record) override { replay_list.extend(record); }

    // ---- the computer's passes ----
    bool pass_debug_logging() const override { return false; }
    std::string pass_text(std::string_view key) const override { return turn_text(key); }
    void pass_turn_begun() override {}
    void pass_step_begun(std::string_view) override {}
    void pass_working_line(const std::string&) override {}
    void pass_redraw() override {}
    void pass_wait(int32_t milliseconds) override { wait(milliseconds); }
    void pass_mpp_shown() override {}
    void pass_upgrade_shown(const MapPosition&, bool) override {}
    void pass_purchase_shown(const MapPosition&, const std::string&, int32_t) override {}
    bool pass_in_computer_turn() const override { return ai_turn; }
    bool pass_play() override;
    void pass_combat(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override;
    void pass_contact_shown(const MapPosition&, const std::string&, int32_t) override {}
    void pass_script_event(const std::string& popup, int32_t country_id) override;
    void pass_declaration_of_war(const PlanEvent& plan, int32_t target_id) override;

    // ---- the replay ----
    bool replay_fast() const override { return true; }
    bool replay_debug_view() const override { return false; }
    bool replay_three_d_units() const override { return three_d_units; }
    bool replay_in_computer_turn() const override { return ai_turn; }
    bool replay_playing() const override { return playing_replay; }
    std::string replay_text(std::string_view key) const override { return turn_text(key); }
    bool near_view_edge(const MapPosition&) const override { return false; }
    void pause() override {}
    void replay_wait(int32_t) override {}
    void replay_layers() override {}
    void replay_screen() override {}
    void replay_redraw() override {}
    void replay_centre(const MapPosition&, bool) override {}
    void replay_highlight(const MapPosition&) override {}
    void replay_mark(const MapPosition&) override {}
    void replay_cursor(const std::optional<MapPosition>&, const MapPosition&) override {}
    void replay_target(const MapPosition&) override {}
    void replay_select(const std::optional<MapPosition>&) override {}
    void replay_moved_to(const MapPosition&) override {}
    void replay_revealed() override {}
    void replay_map_drawn() override {}
    void replay_placement(const MapPosition&) override {}
    void replay_mini_map(const MapPosition&) override {}
    void replay_facing() override { turn_facing(); }
    void replay_explosion(const MapPosition&) override {}
    void replay_evaded(const MapPosition&) override {}
    void replay_splash(const std::string&, int32_t) override {}
    bool replay_sound(ReplaySound, const Unit*) override { return false; }
    bool replay_attack_sound(const Unit&, int32_t) override { return false; }
    void replay_movement_sound(const Unit&, bool) override {}
    void replay_air_slide(const std::shared_ptr<Unit>&, const MapPosition&, const MapPosition&, bool) override {}
    void replay_refused(int32_t cursor, const std::string& reason) override;
    void replay_loss(const std::string& line) override { losses_summary_list.extend(line); }
    void replay_activity(const std::string& line) override { activity_summary_list.extend(line); }
    void replay_slides_begun() override {}
    void replay_slide(const std::shared_ptr<Unit>&, const MapPosition&, const MapPosition&, int32_t) override {}
    void replay_unit_redrawn(const Unit&, const MapPosition&) override {}
    void replay_war_declared(int32_t country_id) override;
    void replay_country_joined(int32_t country_id, Alignment side) override;

    // ---- a strike ----
    bool combat_in_computer_turn() const override { return ai_turn; }
    bool combat_sound_effects() const override { return false; }
    std::string combat_text(std::string_view key) const override { return turn_text(key); }
    ReplayList& combat_records() override { return replay_list; }
    LinkedList<std::string>& combat_losses_summary() override { return losses_summary_list; }
    void combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override;
    void combat_layers() override {}
    void combat_screen() override {}
    void combat_screen_from_buffer() override {}
    void combat_cursor(const MapPosition&) override {}
    void combat_wait(int32_t milliseconds) override { wait(milliseconds); }
    void combat_explosion(const MapPosition&) override {}
    void combat_evaded(const MapPosition&) override {}
    void combat_splash(int32_t delay, const std::string&, int32_t) override { wait(delay); }
    void combat_attack_sound(const Unit&, int32_t) override {}
    void combat_fortification_sound() override {}
    void combat_mpp_shown() override {}
    void combat_adjacent_tile_control(int32_t control_id, int32_t country_id, const MapPosition& p) override;

private:
    const LocalizationText& texts_;
    // The time of a wait passes on the clock; nobody waits for it.
    static void wait(int32_t milliseconds);
};

} // namespace qvk
