// The game window's layer of the turn: what the window shows of the turn's rules and of the computer's passes
// (the rules themselves are the core's, rules/turn/ and ai/passes/, told to the window as their views), the
// end of turn and the hand-overs, the selection, the game menu, and the splashes and message boxes.
//
// Where the routines of GameWindow are defined, by group (folders under src/ui/; a ctest check holds every
// file named here to exist and to define some of them):
//   the layer itself and the core's rules it is asked for: window/game_window.cpp
//   what it shows of the core's turn rules, and the turn's sounds: window/turn_view.cpp, window/turn_sounds.cpp
//   the end of turn and the screen while it passes: window/turn_passing.cpp, window/turn_screen.cpp
//   the computer's turn: window/passes_shown.cpp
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

    // ---- the core's rules that the replay, the dialogs and the play modes ask of the window
    //      (window/game_window.cpp) ----

    // The country goes to war on the side (1 Axis, 2 Allies): full activation, its territory to its
    // controlling major, the chits placed on it cleared, its starting units on the map when it was not
    // leaning to war before.
    void handle_country_join(int32_t country_id, Alignment side) override;
    // The side to move declares war on the country: it joins the other side, its minors follow, and the
    // activation events that wait for a declaration of war get their chance.
    void handle_declaration_of_war(int32_t country_id) override;
    // The country by id; an id without a country fails with a text.
    Country& country_of(int32_t id) const;
    // A new unit of the kind for the country: a copy of the template of its row, commanded by its parent;
    // then the country's morale to start with, combat values and cost for it.
    std::shared_ptr<Unit> unit_from_template(int32_t kind, int32_t country_id) override;
    // A new unit gets the research levels of its country in the areas of its level slots.
    void set_unit_levels(const std::shared_ptr<Unit>& unit) override;
    // Every unit's picture faces the enemy it is most concerned with (edge_id bits 3 and 5).
    void verify_mirror_status_of_unit_map() override;
    // Debug logs are written with F2 on in a game with a computer player.
    bool debug_logging() const;
    // As a side's turn opens: the hidden enemy units the side's intelligence reveals, marked on the map and,
    // unless the computer plays the side, shown one by one with their report; and, when the campaign counts
    // down, how many turns are left.
    void handle_unit_intelligence_reports();
    void handle_turns_remaining();
    // Where a bought unit may be placed: the rules' placement list (a test may choose the tiles instead).
    virtual PositionList calculate_unit_purchase_placement_list(const Unit& unit)
    {
        return game->calculate_unit_purchase_placement_list(unit);
    }

    // ---- the end of turn (window/turn_passing.cpp) and the screen while it passes (window/turn_screen.cpp) ----

    // Closes the turn of the side to move and runs the world until the next side can act: a person's turn
    // on the screen, or the war decided. Computer turns in between are played and closed here too.
    void handle_end_turn();
    // Told of each phase of the end of turn as it begins, by its routine's name (a trace for tests).
    virtual void on_end_of_turn_phase(std::string_view /*routine*/) {}
    // Whether the window is shown and has the keys; a window that shows nothing never has them.
    virtual bool visible_with_focus() const { return false; }
    // While the next side's turn is worked out: the map as it stands, "#CALCULATING_SUPPLY=" across its middle.
    virtual void draw_calculating_supply_notice_to_screen();
    // The screen behind the turns-remaining notice: the buffer black, its panels drawn, the map area black,
    // the buffer on the window.
    virtual void draw_panels_over_black_map_to_screen();
    // The popups and decisions of a side's turn as it opens, and the filter after the decisions.
    void open_turn_scripts();
    // The turn of the person who moves next, opened after the end of turn passed it to them; a game between
    // people hands it over first.
    virtual void open_person_turn() { start_person_turn(); }
    // The start-of-turn steps of a person's turn on the screen, for a hand-over that opens the turn itself.
    void start_person_turn_on_screen() { start_person_turn(); }
    // In a network game the end of a turn hands the game to the other side instead of opening the next turn
    // here (the main window sends it).
    virtual void hand_over_network_turn() {}
    // The war was decided by the end of this side's turn: in a game between people the other player learns
    // it with the last turn (the main window hands it over), and the player here sees its outcome.
    virtual void hand_over_decided_game() {}
    // A game whose war is decided, put on the screen (read back, or received from the other player): closed
    // as the end of the deciding turn closed it, then its outcome shown.
    void show_decided_game();
    // After the outcome of the war: the box that says so and how to get back to the main menu, and the same
    // way back on the message line.
    void tell_war_is_over();

    // ---- the computer's turn on the screen (window/passes_shown.cpp) ----

    // The computer plays the whole turn of the side to move: the core's routine of the same name
    // (ai/passes/computer_turn.h), the window its pass view.
    virtual void animate_and_handle_artificial_intelligence();
    void pass_turn_begun() override;
    void pass_step_begun(std::string_view routine) override { on_computer_turn_step(routine); }
    // Told of each step of the computer's turn as it begins, by its routine's name (a trace for tests).
    virtual void on_computer_turn_step(std::string_view /*routine*/) {}
    // The planning country declares war on the target, with the news centred on the plan's goal.
    void declare_war_for_plan(const PlanEvent& plan, int32_t target_id);
    // A fired script event's message: shown with the country's flag and kept for the turn's summary.
    void announce_computer_script_event(const std::string& popup, int32_t country_id);
    // As a side's turn opens: the travellers of the side to move count one more turn (with `advance`), and
    // those whose time has come are back next to their loop's finish, or its start when they took too long
    // (the core's, rules/turn/loop_arrivals.h).
    void handle_loop_arrivals(bool advance);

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

    // ---- splashes, message boxes and sounds (dialogs/splash/window_splashes.cpp, window/turn_sounds.cpp) ----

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
    // The summary of the convoys raided this turn, one flag a line.
    virtual void show_splash_raider_summary(int32_t delay, const LinkedList<std::string>& lines,
                                            const LinkedList<int32_t>& countries);
    // A scripted event's decision dialog with its pictures and sounds (plain names already), 6 being yes; and
    // its splash message.
    virtual int32_t show_decision_message(const std::string& message, const std::vector<std::string>& images,
                                          const std::vector<std::string>& sounds);
    virtual void show_event_splash_message(int32_t delay, const std::string& message, int32_t country_id,
                                           const std::vector<std::string>& images,
                                           const std::vector<std::string>& sounds);
    // The victory summary over the black map, showing the first text of the list, until the player answers
    // (with delay 0).
    virtual void show_splash_victory_summary(int32_t delay, const LinkedList<std::string>& texts);
    virtual void play_game_over_sound();
    virtual void play_storm_sound();
    virtual void play_report_sound();
    virtual void play_mpp_collection_sound();
    virtual void play_liberation_sound();
    virtual void play_corps_army_movement2_sound();
    // The weather's sound when the weather in view changes to rain, winter or sandstorm: whether one played.
    virtual bool play_weather_change_sound(int32_t weather_state);

private:
    struct Dialogs;
    std::shared_ptr<Dialogs> dialogs_; // made at the first dialog's use

protected:
    // The stages and steps of handle_end_turn (the play modes open a turn with them too).
    void phase(std::string_view routine);
    void calculate_both_fogs_of_war();
    int32_t weather_category_in_view() const;
    // The core's routines of the same names (rules/turn/turn_start.h).
    void start_computer_turn();
    void start_person_turn();
    // The map offsets of the person's view as they ended their turn (handle_end_turn keeps them before the
    // turn is closed): whatever the end of turn and the computer's turns scroll to in between (the computer
    // scrolls the map to wherever it acts), the person's next turn opens on them again.
    std::optional<Point> person_view_offsets;
    // What the screen shows of the turn's passing: the frame's panels with a blank game menu column; the tray
    // icon's blinking held while the turn closes; and, once the war is decided, the buttons of the turn
    // (ending it, the new units) off for good.
    void draw_panels_to_screen();
    void stop_tray_icon_timer();
    void start_tray_icon_timer();
    void disable_game_menu_buttons();
};

} // namespace qvk
