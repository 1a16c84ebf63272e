// The game window's layer of turn handlers: the rules that run around a turn and need the window, because
// they show what they change or record it for the turn's summary. Their routines live beside the rules of
// their subsystem (rules/turn/ and the like), one job a file.
//
// Where the routines of GameWindow are defined, by group (folders under src/ui/; a ctest check holds every
// file named here to exist and to define some of them):
//   the layer itself, the turn's sounds and what it shows of the core's turn rules: window/game_window.cpp,
//     window/turn_sounds.cpp, window/turn_view.cpp
//   the end of turn and the screen while it passes: rules/turn/end_of_turn.cpp, rules/turn/turn_screen.cpp,
//     rules/turn/control_updates.cpp, rules/turn/fortification.cpp, rules/turn/debug_logs.cpp
//   between turns: rules/turn/mpp_collection.cpp, rules/turn/turns_remaining.cpp, rules/turn/weather.cpp,
//     rules/turn/naval_damage_at_sea.cpp, rules/turn/intelligence_reports.cpp
//   war entry, surrender and liberation: rules/turn/country_join.cpp, rules/turn/joining_country.cpp,
//     rules/turn/surrender.cpp, rules/turn/surrendered_country.cpp, rules/turn/liberation.cpp
//   convoys: rules/turn/convoys.cpp, rules/turn/convoy_lists.cpp
//   diplomacy and research: rules/turn/diplomacy.cpp, rules/turn/research.cpp
//   scripted events: rules/turn/event_firing.cpp, rules/turn/activation_scripts.cpp,
//     rules/turn/annexation_scripts.cpp, rules/turn/attrition_scripts.cpp, rules/turn/convoy_scripts.cpp,
//     rules/turn/decision_scripts.cpp, rules/turn/loop_scripts.cpp, rules/turn/partisan_scripts.cpp,
//     rules/turn/popup_scripts.cpp, rules/turn/resource_scripts.cpp, rules/turn/surrender_scripts.cpp,
//     rules/turn/unit_scripts.cpp, rules/turn/victory_scripts.cpp, rules/turn/war_entry_scripts.cpp,
//     rules/turn/unit_event_units.cpp
//   units on the map: rules/turn/unit_levels.cpp, rules/turn/unit_facing.cpp
//   the computer's turn: ai/passes/computer_turn.cpp, ai/passes/computer_chits.cpp,
//     ai/passes/computer_script_events.cpp, ai/passes/loop_arrivals.cpp, ai/passes/plan_declarations_of_war.cpp,
//     ai/passes/plan_passes.cpp
//   the selection and the game menu: window/input/selection_bookkeeping.cpp, window/input/unit_flashing.cpp,
//     window/input/game_menu_buttons.cpp, window/input/game_menu_tool_tips.cpp
//   splashes and message boxes: dialogs/splash/window_splashes.cpp
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/passes/computer_turn.h"
#include "model/map_position.h"
#include "platform/rect.h"
#include "rules/game.h"
#include "rules/turn/turn_handler_state.h"
#include "rules/turn/turn_view.h"
#include "rules/turn/unit_event_units.h"
#include "support/stored_containers.h"
#include "window/animation/animation_window.h"

namespace qvk {

class ConvoyEvent;
class GameEvent;
class PlanEvent;
class ActivationEventStruct;
class FreeUnitEvent;
class LoopEvent;
class PartisanEvent;
class Surrender1Event;
class Surrender2Event;
class Country;
class UnitEvent;
class Surrender1Event;
enum class EventOutcome;
class Resource;
class Unit;
class SplashMessageDialog;
class SplashSummaryDialog;
class SplashRaiderSummaryDialog;
class SplashConvoyMppSummaryDialog;
class SplashTurnSummaryDialog;
class SplashVictorySummaryDialog;
class InformationMessageMainDialog;
class QuestionMessageMainDialog;
class DecisionMessageMainDialog;

class GameWindow : public AnimationWindow, public TurnHandlerState, public TurnView {
public:
    // ---- what the turn's rules of the core show (window/turn_view.cpp) ----
    bool turn_in_computer_turn() const override { return ai_turn; }
    bool turn_playing_replay() const override { return playing_replay; }
    bool turn_focused() const override { return visible_with_focus(); }
    TurnHandlerState& turn_state() override { return *this; }
    bool turn_sound_effects() const override { return sound_effects; }
    int32_t turn_weather_in_view() const override { return weather_category_in_view(); }
    // The end of turn's frame, side and hand-overs (rules/turn/end_of_turn.cpp).
    void turn_phase(std::string_view routine) override { phase(routine); }
    void turn_frame(TurnFrame step) override;
    bool turn_weather_sound(int32_t category) override { return play_weather_change_sound(category); }
    void turn_side_to_move(bool computer) override;
    void turn_hand_over(TurnHandOver next) override;
    // The start of a side's turn (rules/turn/end_of_turn.cpp).
    void turn_summaries() override { handle_splash_summaries(); }
    void turn_loop_arrivals() override { handle_loop_arrivals(true); }
    Campaign* turn_start_campaign() override;
    void turn_opening_put_off() override;
    void turn_new_units() override;
    bool turn_all_sides_computer() const override { return debug_ai; }
    PositionList turn_placement_list(const Unit& unit) override { return calculate_unit_purchase_placement_list(unit); }
    bool turn_debug_logging() const override { return debug_logging(); }
    std::string turn_text(std::string_view key) const override { return window_text(key); }
    const LocalizationText& turn_texts() const override;
    void turn_wait(int32_t milliseconds) override { wait_milliseconds(milliseconds); }
    void turn_wait_cursor() override { change_cursot_to_wait(); }
    void turn_default_cursor() override { change_cursor_to_default(); }
    void turn_centre(const MapPosition& p) override { center_map_on_map_position(p, true); }
    void turn_highlight(const MapPosition& p) override;
    void turn_resource_highlight(const MapPosition& p) override;
    void turn_marker(const MapPosition& p) override;
    void turn_screen() override { draw_map_to_screen(); }
    void turn_redraw() override;
    void turn_layers() override { draw_map_layers_on_map_surface(); }
    void turn_entry(const MapPosition& p) override { draw_map_entry_to_screen(p); }
    void turn_mpp_shown() override { draw_mpp_text_to_screen(); }
    void turn_explosion(const MapPosition& p) override { animate_explosion(p); }
    void turn_mini_map(const MapPosition& p) override { draw_update_mini_map_dc(p); }
    void turn_mini_map_redrawn() override { draw_map_on_mini_map_dc(); }
    void turn_mini_map_shown(bool with_scroll_box) override;
    void turn_facing() override { verify_mirror_status_of_unit_map(); }
    void turn_splash(int32_t delay, const std::string& text, int32_t country_id) override
    {
        show_splash_message(delay, text, country_id);
    }
    void turn_event_splash(int32_t delay, const std::string& text, int32_t country_id,
                           const std::vector<std::string>& images, const std::vector<std::string>& sounds) override
    {
        show_event_splash_message(delay, text, country_id, images, sounds);
    }
    // The decision dialog (rules/turn/decision_scripts.cpp).
    bool turn_decision(const std::string& message, const std::vector<std::string>& images,
                       const std::vector<std::string>& sounds) override;
    void turn_missed_splash(const std::string& line) override { missed_splash_list.extend(line); }
    // The victory summary (rules/turn/victory_scripts.cpp) and the countdown (rules/turn/turns_remaining.cpp).
    void turn_victory(const std::string& text, bool shown) override;
    void turn_countdown(int32_t delay, const std::string& first, const std::string& second) override;
    void turn_convoy_summary(int32_t delay, const Array<int32_t>& old_mpp_array, const Array<int32_t>& new_mpp_array,
                             const Array<LinkedList<int32_t>>& convoy_mpp_array,
                             const std::array<std::vector<int32_t>, 7>& lost_convoy_mpp_array,
                             const Array<LinkedList<int32_t>>& convoy_season_decrease_array,
                             const Array<LinkedList<int32_t>>& convoy_country_id_array) override
    {
        show_splash_convoy_mpp_summary(delay, old_mpp_array, new_mpp_array, convoy_mpp_array, lost_convoy_mpp_array,
                                       convoy_season_decrease_array, convoy_country_id_array);
    }
    void turn_raider_summary(int32_t delay, const LinkedList<std::string>& lines,
                             const LinkedList<int32_t>& countries) override
    {
        show_splash_raider_summary(delay, lines, countries);
    }
    void turn_sound(TurnSound sound) override;
    void turn_activity(const std::string& line) override { activity_summary_list.extend(line); }
    void turn_research_news(const std::string& line) override { research_summary_list.extend(line); }
    void turn_record(const std::shared_ptr<ReplayStruct>& record) override { replay_list.extend(record); }

    // ---- what the computer's passes of the core show ----
    bool pass_debug_logging() const override { return debug_logging(); }
    std::string pass_text(std::string_view key) const override { return window_text(key); }
    void pass_working_line(const std::string& text) override { draw_working_text_to_screen(text); }
    void pass_redraw() override { turn_redraw(); }
    void pass_wait(int32_t milliseconds) override { wait_milliseconds(milliseconds); }
    void pass_mpp_shown() override { draw_mpp_text_to_screen(); }
    void pass_script_event(const std::string& popup, int32_t country_id) override
    {
        announce_computer_script_event(popup, country_id);
    }
    void pass_declaration_of_war(const PlanEvent& plan, int32_t target_id) override
    {
        declare_war_for_plan(plan, target_id);
    }

    using AnimationWindow::AnimationWindow;

    // Puts a game on the screen: the window keeps the rules object and its own copies of the map size.
    void set_game(std::unique_ptr<Game> new_game);

    // ---- end of turn (control_updates.cpp, fortification.cpp) ----

    // Empty tiles next to an enemy-held resource, and undefended ports next to enemy resources and units,
    // go back to the enemy.
    void handle_control_update_of_empty_tiles_around_resources();
    // Cut-off empty territory goes to the surrounding major power.
    void handle_control_update_of_abandoned_tiles();
    // Engineers whose work is done put their fortification on their cell.
    void handle_fortification_completions();

    // ---- the economy between turns (mpp_collection.cpp, turns_remaining.cpp, weather.cpp) ----

    // The side that has just played collects its income and its convoys, and sees the summary.
    void handle_mpp_collection();
    // When the campaign counts down, the side to move is told how many turns are left.
    void handle_turns_remaining();
    // New ground, sky and sea states for every weather zone.
    void handle_weather();
    void set_weather_log_header();

    // ---- war entry (country_join.cpp, joining_country.cpp) ----

    // The country goes to war on the side (1 Axis, 2 Allies): full activation, its territory to its
    // controlling major, the chits placed on it cleared, its starting units on the map when it was not
    // leaning to war before.
    void handle_country_join(int32_t country_id, Alignment side) override;
    // The side to move declares war on the country: it joins the other side, its minors follow, and the
    // activation events that wait for a declaration of war get their chance.
    void handle_declaration_of_war(int32_t country_id) override;
    // Moves the country's activation by the amount towards the side (against it when it leans the other
    // way); a country that reaches 100 joins on `join_side`, without one on the side it then leans to.
    // Returns whether it joined; `before_join` runs just before it joins.
    bool shift_activation(int32_t country_id, Alignment side, int32_t amount, std::optional<Alignment> join_side,
                          const std::function<void()>& before_join = {});
    // A joining country's tiles pass to its controlling major; a minor's resources restart at strength 5.
    void animate_and_update_control_id_for_a_joining_country(int32_t country_id);
    // A joining country's starting units are placed, each a fresh copy, under its controlling major.
    void animate_and_update_unit_map_for_a_country_when_adding_units(int32_t country_id);
    // Each listed country is free again: the news, its tiles back from its side, morale up for the majors of
    // the side that freed it and down for the others.
    void handle_country_liberation(const LinkedList<int32_t>& liberated);
    // The liberated country's tiles that its own side holds come back to it, under the holder of its capital.
    void animate_and_update_control_id_for_a_liberated_country(int32_t country_id);
    // The country by id; an id without a country fails with a text.
    Country& country_of(int32_t id) const;

    // ---- surrender (surrender.cpp, surrendered_country.cpp) ----

    // Each listed country of the other side has lost its seat of government: its government moves to a
    // capital its side still holds, a script saves it, it holds out, or it surrenders.
    void handle_country_surrender(const LinkedList<int32_t>& falling);
    // Whoever holds a capital of a surrendered country is its occupier.
    void handle_surrender_status_update();
    // The surrendered country's tiles pass to the conqueror (`transfer_id`) or to the side whose unit stands
    // there; works meant to fall with their ground go.
    void animate_and_update_control_id_for_a_surrendered_country(int32_t country_id, int32_t transfer_id);
    // The tiles the surrendered country held for others follow the unit on them or the holder of their
    // owner's capital.
    void animate_and_update_auxilary_control_id_for_a_surrendered_country(int32_t country_id);
    // The country's units that its own command leads leave the map, but for those at the kept positions.
    void animate_and_update_unit_map_for_a_country_when_removing_their_units(int32_t country_id,
                                                                             const PositionValueList& kept);

    // ---- convoys (convoys.cpp) ----

    // When the computer's side ends its turn: the losses the other side's submarines would inflict on every
    // convoy at sea, and its own majors' convoys sending more or less by them.
    void handle_dynamic_convoy_adjustment();
    // The convoys that sail and those held back, each with its sea route (convoy_lists.cpp). The end of turn
    // retires the one-chance and once-only convoys there; opening or storing a game leaves the campaign as it is.
    void handle_active_convoy_event_list(bool retire_events);
    void handle_inactive_convoy_event_list();
    void rebuild_convoy_event_lists(bool retire_events);
    PositionValueList convoy_route(const ConvoyEvent& convoy);
    // Whether a convoy of the active (inactive) list sails from the country.
    bool active_convoy_event_list_has_convoy(int32_t country_id);
    bool inactive_convoy_event_list_has_convoy(int32_t country_id);

    // ---- the phases of diplomacy and research (diplomacy.cpp, research.cpp) ----

    // The side whose turn ends turns its chits into influence; a success moves a country towards the leading
    // major's side, perhaps into the war.
    void handle_diplomacy();
    void set_diplomacy_log_header();
    // Every major of the side whose turn ends rolls in each research area; an area may rise a level.
    void handle_research_development_levels();
    void set_research_log_header();

    // ---- scripted events (rules/turn/: event_firing.cpp and one file a kind of script) ----
    // Each handler walks its kind's list once; an event that fires is shown and carries out its effect, and
    // its type says whether it stays. `decision_id` 0 is the end of turn's pass; a decision's id is the pass
    // right after that decision, in which only the events linked to it can fire.

    // Countries not yet at war enter it on the side they lean to.
    void handle_war_entry_scripts(int32_t decision_id);
    // The yes/no decisions of the side to move, asked when its turn opens or when a turn ends: a person
    // answers in the decision dialog, the computer by its chance of yes. Each answer is stored and the
    // events linked to it get their pass at once (not in the surrender's call, `skip_linked_scripts`).
    void handle_beginning_of_turn_decision_scripts();
    void handle_end_of_turn_decision_scripts(bool skip_linked_scripts);
    // The campaign's story messages, shown when a turn opens or when a turn ends.
    void handle_beginning_of_turn_popup_scripts();
    void handle_end_of_turn_popup_scripts();
    // The first victory event whose side holds all its positions ends the game.
    void handle_victory_scripts();
    // Activation events push a country's readiness for war towards or away from a side, on a date under
    // conditions (kinds 2 and 3, then the drift of the countries on the brink of war, which only the end of
    // turn's pass makes), or when a country surrenders (kind 1, from the surrender scripts). A country pushed
    // to 100 joins the war; announced, the map shows it.
    void handle_activation_scripts(int32_t decision_id);
    void handle_surrender_activation_scripts(int32_t surrendered_id, int32_t decision_id);
    void apply_activation_change(const ActivationEventStruct& change, int32_t country_id, bool announced);
    // The enemy's submarines on and next to the paths of the convoys at sea raid them; what they sink is
    // left in lost_convoy_mpp_array for the collection, and a summary of the raids is shown.
    void handle_convoy_scripts();
    // The summary of the convoys raided this turn, one flag a line.
    virtual void show_splash_raider_summary(int32_t delay, const LinkedList<std::string>& lines,
                                            const LinkedList<int32_t>& countries);
    // Surrenders: the listed tiles of a country that has just surrendered change hands (kind 1, with the
    // activation events that watch surrenders); a whole country is knocked out by script (kind 2), and the
    // free unit events hand some of its units to a friend.
    void handle_surrender_1_scripts(int32_t decision_id);
    void handle_surrender_2_scripts(int32_t decision_id);
    // Where a bought unit may be placed: the rules' placement list (a test may choose the tiles instead).
    virtual PositionList calculate_unit_purchase_placement_list(const Unit& unit)
    {
        return game->calculate_unit_purchase_placement_list(unit);
    }
    // Partisans rise on their country's soil held by the enemy: a partisan unit, and sabotage around it.
    void handle_partisan_scripts(int32_t decision_id);
    // Resources held out of the turn's update are let go: the event fires on its date, or before it when a
    // side's units come near one of its places.
    void handle_resource_scripts(int32_t decision_id);
    // A new unit of the kind for the country: a copy of the template of its row, commanded by its parent;
    // then the country's morale to start with, combat values and cost for it.
    std::shared_ptr<Unit> unit_from_template(int32_t kind, int32_t country_id) override;
    void give_template_values(Unit& unit);
    // Unit events: new units made from the templates at or near the event's place (the units of its list
    // give their kinds, names, strengths and experience), for a country at war on a date or near a side's
    // units, when there is room.
    void handle_unit_scripts(int32_t decision_id);
    // Loops: the units the event's country commands on its start tiles leave the map as one circuit.
    void handle_loop_scripts(int32_t decision_id);
    // Scripted attrition, each in its season: supply events wear down the resources the enemies of a country
    // hold, strength events the units of a side around listed places (never below strength 1).
    void handle_supply_scripts(int32_t decision_id);
    void handle_strength_scripts(int32_t decision_id);
    // A minor country not at war loses its land: all of it, and it is annexed; or the listed tiles.
    void handle_annexation_scripts(int32_t decision_id);
    // The popups and decisions of a side's turn as it opens, and the filter after the decisions.
    void open_turn_scripts();
    void handle_territory_scripts(int32_t decision_id);

    // The window's decision dialog with the event's pictures and sounds (plain names already); 6 is yes.
    virtual int32_t show_decision_message(const std::string& message, const std::vector<std::string>& images,
                                          const std::vector<std::string>& sounds);
    // The splash message with an event's pictures and sounds (plain names already).
    virtual void show_event_splash_message(int32_t delay, const std::string& message, int32_t country_id,
                                           const std::vector<std::string>& images,
                                           const std::vector<std::string>& sounds);
    // The victory summary over the black map, showing the first text of the list, until the player answers
    // (with delay 0).
    virtual void show_splash_victory_summary(int32_t delay, const LinkedList<std::string>& texts);
    virtual void play_game_over_sound();

    // ---- debug logs (debug_logs.cpp) ----

    // The planning and decision logs start with a header that explains their codes.
    void set_planning_log_header();
    void set_decision_log_header();
    // Debug logs are written with F2 on in a game with a computer player.
    bool debug_logging() const;
    // Appends to DEBUGLOGS\<file_name>; the first failure to write a log is told on the error output, and
    // the game goes on without the line.
    void append_debug_log(const std::string& file_name, const std::string& text);
    // Writes the header into DEBUGLOGS\<file_name> when the file does not exist yet.
    void write_debug_log_header(const std::string& file_name, const std::string& header);
    // The campaign date as the logs write it: 09/03/1939.
    std::string debug_log_date() const;

    // ---- the end of turn (end_of_turn.cpp) ----

    // Closes the turn of the side to move and runs the world until the next side can act: a person's turn
    // on the screen, or the war decided. Computer turns in between are played and closed here too.
    void handle_end_turn();
    // Told of each phase of the end of turn as it begins, by its routine's name (a trace for tests).
    virtual void on_end_of_turn_phase(std::string_view /*routine*/) {}
    // Whether the window is shown and has the keys; a window that shows nothing never has them.
    virtual bool visible_with_focus() const { return false; }
    // While the next side's turn is worked out: the map as it stands, "#CALCULATING_SUPPLY=" across its middle
    // (rules/turn/turn_screen.cpp).
    virtual void draw_calculating_supply_notice_to_screen();
    // The computer plays the whole turn of the side to move: the core's routine of the same name
    // (ai/passes/computer_turn.h), which asks the window for the passes still its own
    // (ai/passes/computer_turn.cpp).
    virtual void animate_and_handle_artificial_intelligence();
    void pass_turn_begun() override;
    void pass_step_begun(std::string_view routine) override { on_computer_turn_step(routine); }
    // Told of each step of the computer's turn as it begins, by its routine's name (a trace for tests).
    virtual void on_computer_turn_step(std::string_view /*routine*/) {}

    // ---- the computer's plan handlers (the steps are the core's, ai/passes/plan_passes.h; the window's
    //      routines in ai/passes/plan_passes.cpp) ----
    // The side's plans that fail their conditions go, and the planning log is written.
    void handle_plan_removals();
    // The side's plans are started from the campaign's master plans and given units.
    void handle_plan_primary_assignment();
    // Units left without a plan get Offensive and Defensive plans near the nearest town.
    void handle_plan_secondary_assignment();
    // Mature build-up plans become their operations and declare the wars they need.
    virtual void handle_plan_declarations_of_war();
    // The planning country declares war on the target, with the news centred on the plan's goal
    // (ai/passes/plan_declarations_of_war.cpp).
    void declare_war_for_plan(const PlanEvent& plan, int32_t target_id);

    // ---- the computer's purchase, diplomacy and research events (the passes are the core's,
    //      ai/passes/events_in_force.h and computer_chits.h; the window's routines in
    //      ai/passes/computer_script_events.cpp and computer_chits.cpp) ----
    // The side's events of each kind in force this turn: those of the master list whose conditions hold.
    virtual void handle_ai_purchases();
    virtual void handle_ai_diplomacy();
    virtual void handle_ai_research();
    // The chits the side's diplomacy and research events in force buy.
    virtual void handle_ai_diplomacy_assignment();
    virtual void handle_ai_research_assignment();
    // A fired script event's message: shown with the country's flag and kept for the turn's summary.
    void announce_computer_script_event(const std::string& popup, int32_t country_id);

    // ---- units on the map (unit_levels.cpp; units placed with the fog map following are the animation
    //      engine's add_unit_and_update_fog_of_war_map and remove_unit_and_update_fog_of_war_map) ----

    // A new unit gets the research levels of its country in the areas of its level slots.
    void set_unit_levels(const std::shared_ptr<Unit>& unit) override;
    // Every unit's picture faces the enemy it is most concerned with (edge_id bits 3 and 5).
    void verify_mirror_status_of_unit_map() override;

    // ---- selection and moves (window/input/) ----

    // The flashing of the units that can still act: started at 500 ms unless running; stopping it redraws
    // the map when asked.
    void start_unit_flashing();
    void stop_unit_flashing(bool redraw);

    // (selection_bookkeeping.cpp) Clears the selection and the pending orders; a moved unit keeps its
    // lists until its move is committed.
    void reset_lists_and_flags();
    // The map grid on or off, in the settings file too.
    void toggle_grid();
    // Hides the units from the map, or shows them again.
    void hide_show_units();
    // Selects, as a click would, the next unit of the side to move that can still act, column by column
    // from the one selected last.
    void select_next_active_unit();

    // ---- the game menu (game_menu_buttons.cpp): eight positions right of the map, seven pages ----

    // Button n (1 to 56) is position ((n - 1) mod 8) + 1 of page (n - 1) div 8 (the rectangles and the
    // states are the drawing layer's).
    // The command button n sends, 0 for none; and its help text's key, empty for none.
    static int32_t game_menu_button_command(int32_t n);
    static const char* game_menu_button_help_key(int32_t n);
    // The tool tips of the buttons on show (game_menu_tool_tips.cpp); one control for the window's life,
    // with the `tool_tips` setting as last read.
    void update_game_menu_tool_tips();

    // ---- storms at sea (naval_damage_at_sea.cpp) ----

    // The ships of the side whose turn ends that stand in a storm may be damaged or lost; each event is shown
    // on the map unless the computer plays that side with the fog of war on.
    void handle_naval_damages_at_sea();
    virtual void play_storm_sound();

    // ---- intelligence reports (intelligence_reports.cpp) ----

    // The hidden enemy units the side to move's intelligence reveals are marked on the map and, unless the
    // computer plays the side, shown one by one with their report.
    void handle_unit_intelligence_reports();
    // "Intelligence report: <unit> spotted in/near <place>", as the report tells it.
    std::string intelligence_report_text(const Unit& unit, const MapPosition& p) const;
    virtual void play_report_sound();

    // ---- splashes and message boxes (dialogs/splash/window_splashes.cpp) ----

    // The window's splashes and boxes, each made at its first use and kept for the run.
    SplashMessageDialog& splash_message_dialog();
    SplashSummaryDialog& splash_summary_dialog();
    SplashRaiderSummaryDialog& splash_raider_summary_dialog();
    SplashConvoyMppSummaryDialog& splash_convoy_mpp_summary_dialog();
    SplashTurnSummaryDialog& splash_turn_summary_dialog();
    SplashVictorySummaryDialog& splash_victory_summary_dialog();
    InformationMessageMainDialog& information_message_main_dialog();
    QuestionMessageMainDialog& question_message_main_dialog();
    DecisionMessageMainDialog& decision_message_main_dialog();

    // When a turn is put on the screen: the last turn's losses, activity and research (for a person who
    // wants them), then the outcome of the war. The three summary lists are emptied in every case, the
    // victory list once it has been shown.
    void handle_splash_summaries();

    // The window's question box: a title and one line (line_3) or two (line_1, line_2); 6 yes, 7 no, 2 Escape.
    virtual int32_t show_question_message(const std::string& title, const std::string& line_1,
                                          const std::string& line_2, const std::string& line_3);
    // The window's information box, with an OK button.
    virtual void show_information_message(const std::string& title, const std::string& line_1,
                                          const std::string& line_2, const std::string& line_3);
    // Adds a line to the chat (the oldest of more than six dropped) and shows it on the map, with the chat
    // sound in a network game.
    virtual void draw_chat_text_to_screen(const std::string& text, ColorRef color);
    // A line that tells how the game stands (soft grey): it takes the place of the same line said before, so
    // that a status said every turn never pushes the players' own lines out of the chat.
    void draw_status_text_to_screen(const std::string& text);
    // Shows the chat on the map, with the chat sound in a network game.
    void show_chat_lines();
    // In a network game the end of a turn hands the game to the other side instead of opening the next turn
    // here (the main window sends it).
    virtual void hand_over_network_turn() {}
    // The window's splash message, shown for `delay` ms with the country's flag.
    void show_splash_message(int32_t delay, const std::string& message, int32_t country_id) override;
    // The two-line splash of the turn summary, shown for `delay` ms.
    virtual void show_splash_turn_summary(int32_t delay, const std::string& first, const std::string& second);
    // Each major's stock before and after collection, and what its convoys brought, lost and lost to the season.
    virtual void show_splash_convoy_mpp_summary(int32_t delay, const Array<int32_t>& old_mpp_array,
                                                const Array<int32_t>& new_mpp_array,
                                                const Array<LinkedList<int32_t>>& convoy_mpp_array,
                                                const std::array<std::vector<int32_t>, 7>& lost_convoy_mpp_array,
                                                const Array<LinkedList<int32_t>>& convoy_season_decrease_array,
                                                const Array<LinkedList<int32_t>>& convoy_country_id_array);
    virtual void play_mpp_collection_sound();
    virtual void play_liberation_sound();
    // The activation events that answer a declaration of war on the victim (activation_scripts.cpp).
    virtual void handle_declaration_of_war_events(int32_t victim_id);

    // ---- the units a unit event brings (rules/turn/unit_event_units.cpp) ----

    // A new unit for the event, made from the template of its country and the kind of `model`, with the
    // model's name (or one of the country's build lists), strength and experience.
    std::shared_ptr<Unit> new_unit_of_event(const UnitEvent& event, const Unit& model);
    // Which operational list places a land unit that cannot stand on the event's position.
    using EventOperateList = qvk::EventOperateList;
    // Where the unit goes: the event's position when it is free and holds a strong resource; else a land
    // unit the first place of its operational list from there, a ship the first free water within 5; none
    // when there is none. The search leaves the position as it found it.
    std::shared_ptr<MapPosition> event_unit_position(const UnitEvent& event, const std::shared_ptr<Unit>& unit,
                                                     EventOperateList operate_list);
    // The screen behind the turns-remaining notice: the buffer black, its panels drawn, the map area black,
    // the buffer on the window.
    virtual void draw_panels_over_black_map_to_screen();
    virtual void play_corps_army_movement2_sound();
    // The weather's sound when the weather in view changes to rain, winter or sandstorm: whether one played.
    virtual bool play_weather_change_sound(int32_t weather_state);

    // The country's units travelling the loop circuits off the map leave them (rules/turn/loop_scripts.cpp).
    void remove_loop_units_of_country(int32_t country_id);
    // As a side's turn opens: the travellers of the side to move count one more turn (with `advance`), and
    // those whose time has come are back next to their loop's finish, or its start when they took too long
    // (the core's, rules/turn/loop_arrivals.h).
    void handle_loop_arrivals(bool advance);

    // The turn of the person who moves next, opened after the end of turn passed it to them; a game between
    // people hands it over first.
    virtual void open_person_turn() { start_person_turn(); }
    // The start-of-turn steps of a person's turn on the screen, for a hand-over that opens the turn itself.
    void start_person_turn_on_screen() { start_person_turn(); }
    // The war was decided by the end of this side's turn: in a game between people the other player learns
    // it with the last turn (the main window hands it over), and the player here sees its outcome.
    virtual void hand_over_decided_game() {}
    // A game whose war is decided, put on the screen (read back, or received from the other player): closed
    // as the end of the deciding turn closed it, then its outcome shown.
    void show_decided_game();
    // After the outcome of the war: the box that says so and how to get back to the main menu, and the same
    // way back on the message line.
    void tell_war_is_over();

private:
    struct Dialogs;
    std::shared_ptr<Dialogs> dialogs_; // made at the first dialog's use
    void handle_popup_scripts(bool display_first, const std::string& routine);
    bool convoy_list_has_source(const LinkedList<std::shared_ptr<ConvoyEvent>>& convoys, int32_t country_id) const;

protected:
    // The stages and steps of handle_end_turn (the play modes open a turn with them too).
    void phase(std::string_view routine);
    void script_events(std::string_view handler);
    void calculate_both_fogs_of_war();
    int32_t weather_category_in_view() const;
    // The core's routines of the same names (rules/turn/turn_start.h).
    void start_computer_turn();
    void start_person_turn();
    void close_game();
    // The map offsets of the person's view as they ended their turn (handle_end_turn keeps them before the
    // turn is closed): whatever the end of turn and the computer's turns scroll to in between (the computer
    // scrolls the map to wherever it acts), the person's next turn opens on them again.
    std::optional<Point> person_view_offsets;
    // What the screen shows of the turn's passing (rules/turn/turn_screen.cpp): the frame's panels with a
    // blank game menu column; the tray icon's blinking held while the turn closes; and, once the war is
    // decided, the buttons of the turn (ending it, the new units) off for good.
    void draw_panels_to_screen();
    void stop_tray_icon_timer();
    void start_tray_icon_timer();
    void disable_game_menu_buttons();
};

} // namespace qvk
