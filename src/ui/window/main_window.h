// The last layer of the window chain, the one that is made: the window's message handlers. Start-up lives
// in shell/; the commands, mouse, keys, menus and tool tips in window/input/, one job a file.
//
// Where the routines of MainWindow are defined, by group (folders under src/ui/; a ctest check holds every
// file named here to exist and to define some of them):
//   the window, its dialogs and its surfaces: window/main_window.cpp, window/timers_and_painting.cpp,
//     window/display_switching.cpp, window/lost_surfaces.cpp, sound/change_sound_mode.cpp
//   start-up and the start screens: shell/start_up.cpp, window/input/video_mode_at_start_up.cpp,
//     window/input/start_screens.cpp
//   starting, opening and leaving a game: window/input/start_game.cpp, window/input/reset_game_window.cpp,
//     shell/game_opening_on_window.cpp, shell/saved_games.cpp
//   the play modes between people: shell/multiplayer_menu.cpp, shell/hand_overs.cpp, shell/passwords.cpp,
//     shell/network_entry.cpp, shell/network_connection.cpp, shell/network_game_start.cpp,
//     shell/network_turns.cpp
//   commands: window/input/menu_commands.cpp, window/input/unit_commands.cpp, window/input/sea_transport.cpp,
//     window/input/production_commands.cpp, window/input/game_screen_dialogs.cpp,
//     dialogs/maps/window_map_dialogs.cpp
//   the mouse and the keys: window/input/left_button.cpp, window/input/map_press.cpp,
//     window/input/right_button.cpp, window/input/unit_popup_menus.cpp, window/input/mouse_move.cpp,
//     window/input/keyboard.cpp
//   moving and attacking: window/input/unit_move.cpp, window/input/attack.cpp, window/input/move_commits.cpp
//   the computer's thinking shown to testers: window/assessment_boxes.cpp
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/setup/multiplayer_choice.h"
#include "model/replay_actions.h"
#include "rules/engine/saved_game_entries.h"
#include "rules/engine/side_passwords.h"
#include "rules/engine/stored_play.h"
#include "rules/turn/email_turn.h"
#include "window/input/game_screen_dialogs.h"
#include "window/input/shared_dialog.h"
#include "window/input/unit_menus.h"
#include "window/main_draw_window.h"

namespace qvk {

class ChooseSideDialog;
class Country;
class DiplomacyDialog;
class GameProductionDialog;
class Message;
class Hq;
class HqStruct;
class MapDialog;
class MultiplayerDialog;
class NewUnitsDialog;
struct TurnReading;
class OptionsDialog;
class PropertiesDialog;
class Paratroops;
class PurchaseUnitDialog;
class ReportsDialog;
class Resource;
class SavedGameDialog;
class SelectCampaignDialog;
class SettingsDialog;
class Terrain;
class TextEntryDialog;
class Tile;
class Sound;
class VideoModeDialog;

class MainWindow : public MainDrawWindow, public EmailTurnView {
public:
    // Made and let go in main_window.cpp, where the window's dialogs are whole types.
    MainWindow();
    explicit MainWindow(std::string program_folder);
    ~MainWindow() override;

    // ---- start-up (shell/start_up.cpp) ----

    // Checks the support files, texts and settings, the display and its modes, opens and places the
    // window, and loads the start screens. Each failed check shows its box and leaves `runable` false.
    void make();
    // The text of "#QVK_TITLE=", a blank and the version text.
    std::string window_title() const;
    // The status the program ends with when `make` leaves `runable` false: 1 when no display could be
    // opened, 0 after any other failed check.
    int start_up_exit_code = 0;

    // ---- timers and painting (window/timers_and_painting.cpp) ----

    // Paints the screen in force (splash, main menu, credits, game), only while the window is active.
    void on_paint() override;
    void on_timer(int timer_id) override;
    // The window is visible and has the keyboard focus.
    bool active() const { return is_visible() && has_focus(); }

    // ---- input (window/input/): one handler a file ----

    void on_menu_command(int command_id) override;
    // The country of that id in the campaign in play.
    Country& country_record(int32_t id) const { return *game->campaign->country_array.item(id); }
    // The computer plays the side to move: the player's commands and map presses wait for the player's turn.
    bool computer_moving() const;
    // The game-wide commands (window/input/menu_commands.cpp).
    void end_turn_after_question();            // 15
    void run_game_menu_dialog(int command_id); // 16, 19, 20, 21
    void offer_new_units();                    // 17
    void show_map_and_missed_messages();       // 18
    void change_options();                     // 27
    // The unit commands, 33 to 71 (window/input/unit_commands.cpp).
    void run_unit_command(int command_id);
    void undo_last_move();             // 33
    void replace_commander(int32_t n); // 62 to 71: candidate n
    void put_to_sea(bool amphibious);  // 39 and 40 (window/input/sea_transport.cpp)
    // What moving the unit by rail or by sea costs: movement_cost_in_mpp (entry 19, 20, 21), of the pass layer.
    // What disbanding gives back: a tenth of the cost for each point of the lower of strength and supply, a
    // fifth of that for land and air units, a twentieth for ships.
    static int32_t disband_refund(const Unit& unit);
    // The row of a unit's pictures: a major's own, 7 for an Allied minor, 8 for an Axis minor, 0 otherwise.
    int32_t nation_set(const Unit& unit) const;
    // The commanders an HQ may get: its country's list, less the names a unit of the country bears.
    std::vector<std::shared_ptr<HqStruct>> commander_candidates(const Hq& hq) const;
    // Clears the selection and redraws the map, the boxes and the buttons, with the MPP text when asked.
    void redraw_after_unit_command(bool with_mpp);
    // Command 29: asks, and on yes goes back to the main menu.
    void quit_game();
    // Commands 30 and 31: the game is dropped and the main menu shown again; after a saved e-mail turn a
    // notice says where the turn was saved.
    void return_to_main_menu(bool after_saved_turn);
    void on_left_button_down(int keys, int x, int y) override;
    void on_left_button_up(int keys, int x, int y) override;
    // A double click is a second press.
    void on_left_button_double_click(int keys, int x, int y) override;

    // ---- the left button on the game screen (window/input/left_button.cpp, map_press.cpp) ----
    // The sound object when sound effects are on, else none.
    Sound* effects() const;
    void press_on_game_screen(int keys, int x, int y);
    // The game menu page the selection calls for after a press.
    int32_t game_menu_page() const;
    void press_game_menu_button(int32_t n, int32_t sprite);
    // The column of game menu buttons from the client buffer onto the screen.
    void blit_game_menu_column();
    // A press on a flag of the flag box centres the map on that major power's capital.
    void centre_on_capital_of_flag(int x, int y);
    // The press on the map: placing, operating, unloading, or the plain press.
    void press_on_map(int keys, int x, int y);
    // The unit at the position selected with its reach and strike range (a moved transport only unloads).
    void select_unit_for_orders(const MapPosition& pos);
    void show_selected_unit(const MapPosition& pos, bool after_move);
    void place_new_unit(int keys, int x, int y, const MapPosition& pos);
    void finish_operational_move(int x, int y, const MapPosition& pos);
    void finish_unloading(int x, int y, const MapPosition& pos);
    void draw_info_bar_text_to_mouse_tile(int x, int y);
    void redraw_map_and_boxes();
    // The unit on the tile is hidden from the side to move.
    bool hidden_by_fog(const MapPosition& p) const;
    // In e-mail and network games the actions of a turn are recorded for the other side.
    bool recording_actions() const;
    void record_action(ReplayAction::Kind type, const std::optional<MapPosition>& start,
                       const std::optional<MapPosition>& end, int32_t value_1, int32_t value_2 = 0);

    // ---- moving and attacking (window/input/unit_move.cpp, attack.cpp) ----
    void move_selected_unit(int keys, int x, int y, const MapPosition& pos);
    void failed_drop(Paratroops& paratroops, const MapPosition& own_tile, const MapPosition& drop_tile,
                     const std::shared_ptr<Unit>& contact);
    void attack_with_selected_unit(int keys, int x, int y, const MapPosition& target);
    // An enemy unit that fires: it spends its points and comes out of the fog.
    void react(const MapPosition& p);
    // The way of the move not yet committed, from the selected tile to where it ended.
    PositionList path_of_last_move();

    // ---- closing moves (window/input/move_commits.cpp) ----
    void commit_last_unit_moved();
    void commit_last_unit_on_second_move();
    // The selection cleared and the move committed: the unit's turn is over.
    void close_moved_unit();

    // ---- the right button and the unit pop-up menus (window/input/right_button.cpp, unit_popup_menus.cpp) ----
    // The map, the panels and the buttons redrawn, the info bar on the tile under the mouse.
    void whole_redraw(int x, int y);
    void open_production_view_of_flag(int x, int y);
    void right_click_with_selection(int x, int y);
    void open_unit_popup(int x, int y);
    void show_popup(PopupMenu& menu, int x, int y);
    // What stands on a tile, as a menu reads it.
    struct TileContents {
        const Tile* tile = nullptr;
        const Terrain* river = nullptr;
        const Terrain* terrain = nullptr;
        const Terrain* rail = nullptr;
        const Resource* resource = nullptr;
        const Unit* unit = nullptr;
        bool visible_unit = false; // the unit is there and the side to move sees it
    };
    TileContents tile_contents(const MapPosition& pos) const;
    UnitMenus& unit_menus();
    // The unit pop-up's items for the tile, then their grey states and check marks.
    void build_unit_popup_menu(const MapPosition& pos);
    void set_unit_popup_menu_states(const MapPosition& pos);
    // The unit's country is at war and an enemy stands next to it.
    bool threatened(const Unit& unit, const MapPosition& pos) const;
    bool affordable(const Unit& unit, int32_t entry) const;
    bool sea_state_2_at(const MapPosition& p) const;
    // One of the tiles may take a new transport of the unit's.
    bool qualifying_start(const Unit& unit, const PositionList& candidates) const;

    // ---- the mouse on the screens (window/input/mouse_move.cpp) ----
    void hover_main_menu(int x, int y);
    void hover_game_screen(int keys, int x, int y);
    void hover_game_menu(int x, int y);
    // The selected unit: where its move ended, or where it stands.
    const Unit* selected_unit() const;
    // Whether the tile is a target the selected unit may attack from where it is.
    bool attack_target(const Unit& attacker, const MapPosition& pos) const;
    void on_right_button_down(int keys, int x, int y) override;
    void on_mouse_move(int keys, int x, int y) override;
    void on_char_down(int character) override;
    // F1 to F4 switch the debug options (outside network games).
    void on_key_down(int virtual_key, int key_data) override;
    // A unit move or a mode is in progress, so the game menu's keys wait; some keys still work while a
    // replay plays.
    bool player_busy(bool counting_replay = true) const;
    // The computer's thinking, for testers, when a computer player takes part (window/assessment_boxes.cpp):
    // the plan and the assessment's values at the selected unit's tile, and every plan with the threatened
    // towns and ports.
    void display_unit_plan_info();
    void display_artificial_intelligence_info();
    // A press or a key on a splash screen moves on to the next screen; true when one was shown.
    bool advance_splash_screen();

    // ---- starting a game (window/input/start_game.cpp) ----

    // Who plays the game: a person against the computer, or two people at this computer, by e-mail or
    // over a network.
    enum class PlayMode { computer, hotseat, email, network };
    // Command 8: the player picks a campaign, a side and the options; the rules object and the game screen
    // are made, the first turn's state worked out, and the first turn opened for the player or the computer.
    // A game between people picks no side: each side may choose a password instead.
    void start_new_game(PlayMode mode = PlayMode::computer);
    // The frame's steps of the turn, with the notice of a new game's first turn.
    void turn_frame(TurnFrame step) override;
    // Back from the choice of side or the options of a new game: no game, the main menu again.
    void give_up_new_game();
    // The steps a new game and an opened saved game share: the game screen built for the rules object's
    // campaign; the selection's lists cleared; the game menu as a game starts; the game screen's timers; and
    // the turn of the side to move opened, the computer's or the person's. A game stored as its turn began
    // (`at_turn_start`: the autosave) opens with what the start of that turn still had to show and bring:
    // the last turn's summaries and the units of loops that come back.
    void build_game_screen();
    void reset_turn_lists();
    void set_game_menu_at_start();
    void start_game_screen_timers();
    void open_turn_on_screen(bool at_turn_start = false);

    // ---- the play modes (shell/): the multiplayer menu, saved games, hand-overs ----

    // Command 10: the multiplayer menu, then the game it asks for.
    void open_multiplayer_menu();
    virtual MultiplayerChoice::Choice run_multiplayer_dialog();
    // Network play (shell/network_entry.cpp): one side hosts, the other joins.
    virtual void host_network_game();
    virtual void join_network_game();
    // A kept network game taken up again: this side hosts it and plays the side it played.
    void host_kept_network_game(SavedGame& kept);
    // A multiplayer game taken up again from its folder.
    void continue_multiplayer_game();
    // ---- saved games (shell/saved_games.cpp, game_opening_on_window.cpp) ----

    // Command 9 (and the multiplayer menu's continue, with `multiplayer_only`): the saved-game list, then
    // the game chosen.
    void load_saved_game(bool multiplayer_only);
    virtual std::optional<std::string> run_saved_game_dialog(std::vector<SavedGameEntry> entries);
    // Reads the saved game or turn of the file and opens it; a refused one is said so, with its reason, and
    // the main menu stays as it was.
    void open_saved_game_file(const std::string& path);
    // A saved game read from the file at `path`, opened as its play mode opens it.
    void open_read_saved_game(const std::string& path, TurnReading read);
    // Command 11: the autosave written last, of whichever play mode, whose war is not decided.
    void continue_last_game();
    // Command 28: the game saved under a name the player types, asked before an older one is replaced; in
    // an e-mail game whose turn has just ended, the turn stored for the other player instead.
    void save_game_under_name();
    // The rules object, the window's lists and the game screen from a saved game, showing `campaign_shown`
    // (the saved game's own campaign, or the one its turn began with); nothing of the turn is opened yet.
    // The saved game is handed over: the campaign shown, its options, its other campaigns and its lists
    // are taken from it, not copied.
    void show_saved_game(SavedGame& saved, std::shared_ptr<Campaign> campaign_shown);
    // The game opened from a saved game (rules/turn/game_opening.h) taken over and the game screen built.
    void show_opened_game(std::unique_ptr<Game> opened, const SavedGame& saved);
    // A saved game opened and its turn taken up: the computer's, or the person's, from the turn's start when
    // it was stored as the turn began. The saved game is handed over as by show_saved_game.
    void open_saved_game(SavedGame& saved, bool at_turn_start = false);
    // The game as it stands, as a saved game, its campaign centred on the person's view.
    std::shared_ptr<SavedGame> saved_game_of_window() const;
    // What a game stored now is stamped with, and where it goes.
    PlayStamp play_stamp() const;
    // The tile in the middle of the view a game saved now opens on: between a person's turns the view
    // their next turn opens on, whatever the computer's turn scrolled to.
    MapPosition kept_view_centre() const;
    // Stores the game into the folder under the file name; a failure is said and answers false.
    bool store_saved_game(const std::string& folder, const std::string& file_name);
    // The store done; a failure is said and answers false.
    bool stored(const std::function<void()>& store);
    // The save folder of the game's play mode, as a game path.
    std::string play_mode_folder() const;
    // The autosave of the play mode, as the turn begins.
    void store_autosave();
    // Looks the window's keyed texts up for the save folders' names.
    TextOfKey text_of_key() const;

    // ---- hand-overs between people (shell/hand_overs.cpp) ----

    // After the end of turn passed it: the hotseat hand-over, or the e-mail turn stored for the other player.
    void open_person_turn() override;
    // The war decided: a network game's side that sent the last turn sees the outcome; an e-mail game's
    // last turn is stored for the other player like every turn; any other game is kept as its autosave.
    void hand_over_decided_game() override;
    // Command 14: no map shows until the side to move gave its password; going back leaves the game.
    void hand_over_hotseat_turn();
    // The e-mail turn stored for the other player, and the main menu (once the window is active again).
    void send_email_turn();
    // What the paint found put off while the window was hidden: the turn's reports and new units, the
    // hand-over, or the e-mail turn's store.
    bool run_put_off_hand_over();
    void draw_hand_over_screen();
    // The turn just ended stored in the e-mail folder: the game after it, the game it began with and its
    // recorded actions.
    void store_email_turn();
    bool email_turn_waiting() const { return email_turn_to_store; }
    // A turn from the other player opened (rules/turn/email_turn.h): the side to move gives its password (or
    // chooses one at its first turn), the other side's turn is played back, and the person takes over.
    void open_email_turn(const std::shared_ptr<SavedGame>& turn);
    // What the window shows of an e-mail turn as it opens.
    PlayRecord& email_record() override { return *this; }
    void email_game_opened(std::unique_ptr<Game> opened, const SavedGame& turn, bool played_back) override;
    void email_game_after_replay(std::unique_ptr<Game> after) override;
    void email_play_back() override { animate_replay_list(); }
    void email_game_shown() override;
    TurnView& email_turn_view() override { return *this; }
    void email_turn_refused(const std::string& refusal) override;
    std::string email_folder() const override { return program_folder() + email_save_folder(text_of_key()); }

    // A line the player types (shell/passwords.cpp, the window's text entry): none when the player went back. A hidden line shows
    // stars; the warning stands under the line.
    std::optional<std::string> ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                            const std::string& warning, const std::string& initial = "") override;
    std::string password_text(std::string_view key) const override { return localized_text(std::string(key)); }
    // The sides' passwords, asked through the window (the core's, rules/engine/side_passwords.h).
    bool side_gives_password(const Options& options, bool axis)
    {
        return qvk::side_gives_password(options, axis, *this);
    }
    // The game menu buttons as a game starts: those the campaign and the options leave out, and the pages'
    // blanks, are off.
    void set_game_menu_buttons_at_start();
    // No unit selected, no reach or way kept, the unit flashing paced anew: the lists as a turn opens.
    void clear_selection_lists();
    void take_game_option_settings();

    // What the campaign selection gives: result 1 when a campaign was chosen, the campaign read from its
    // file, and its folder (a game path ending with a backslash).
    struct CampaignChoice {
        int32_t result_id = 2;
        std::shared_ptr<Campaign> campaign;
        std::string last_path;
    };
    // The campaign selection, on the window's shared instance.
    virtual CampaignChoice select_campaign();
    // The options dialog, which writes the option keys of the settings file; answers its result (2 when it
    // was left through its settings button, 3 when the player went back from a new game's options).
    virtual int32_t run_options_dialog();
    // The settings dialog, which writes the video, sound and tool-tip keys.
    virtual void run_settings_dialog();
    // The choice of side, on the window's shared instance; a network game's choice holds the turn timer.
    // False when the player went back instead of choosing.
    virtual bool run_choose_side_dialog();
    // The diplomacy screen, where the side to move places chits (command 20).
    virtual void run_diplomacy_dialog();
    // The statistics screen with its graphs, which leads on to the losses (command 21).
    virtual void run_reports_dialog();

    // A new transport's action points from the strength of its port and its kind's maximum: all of them
    // above 5 (or with a maximum of 1), one less above 0, half at 0.
    static int32_t transport_action_points(int32_t supply, int32_t maximum);
    // The tile a new transport starts on for the land unit at `at`, none when no tile will take it.
    std::optional<MapPosition> sea_transport_start(const MapPosition& at, bool amphibious) const;

    // ---- the game's dialogs, one a command ----
    // The purchase, the production view and the new units (window/input/production_commands.cpp).
    virtual void run_purchase_unit_dialog();
    // The new units dialog: the unit chosen for placing, none when the player placed nothing.
    virtual std::shared_ptr<Unit> run_new_units_dialog();
    // The map dialog: the tile the player chose to centre on, none without a choice.
    virtual std::optional<MapPosition> run_map_dialog();
    // The production view of a major power.
    virtual void run_game_production_dialog(int32_t country_id);
    // The research dialog and the unit pop-up's dialogs (window/input/game_screen_dialogs.cpp).
    virtual void run_research_dialog();
    virtual void run_reinforce_unit_dialog(bool elite);
    virtual void run_upgrade_dialog(const std::shared_ptr<Stored>& unit_or_resource);
    virtual void run_rename_dialog();
    virtual void run_properties_dialog(const std::shared_ptr<const Stored>& shown);
    // The fortify dialog: the tile edge chosen, none when cancelled.
    virtual std::optional<int32_t> run_fortify_dialog();
    // The video settings of qvk.ini applied after the settings changed: the window's size, full screen or a
    // window, the colour depth; with `force` the switch runs even when none of them differs
    // (window/display_switching.cpp).
    virtual void change_cooperative_level(bool force);

    // ---- ranges of the rules, as the selection keeps them ----
    // The enemy tiles the unit at the position may strike.
    PositionList calculate_unit_strike_range_list(const MapPosition& position);
    // The reach of an air fleet or a carrier.
    EdgeList calculate_air_fleet_range_list(const MapPosition& position, bool ignore_weather)
    {
        return game->calculate_air_fleet_range_list(position, ignore_weather);
    }

    // The new units dialog's chosen unit, and its taking out of the production list.
    virtual std::shared_ptr<Unit> new_unit_to_place();
    virtual void remove_placed_unit_from_production_list();
    // In a network game, after a committed action: the turn's actions so far go to the other side and the
    // multiplayer autosave is written (shell/network_turns.cpp).
    virtual void save_multiplayer_turn();

    // The next mouse move redraws the map cursor.
    void reset_last_map_position() { last_map_position = MapPosition(0, 0); }

    // ---- the window's shared dialogs (window/input/shared_dialog.h; window/main_window.cpp) ----
    ChooseSideDialog& choose_side_dialog();
    SelectCampaignDialog& select_campaign_dialog();
    OptionsDialog& options_dialog();
    SettingsDialog& settings_dialog();
    PurchaseUnitDialog& purchase_unit_dialog();
    GameProductionDialog& game_production_dialog();
    NewUnitsDialog& new_units_dialog();
    DiplomacyDialog& diplomacy_dialog();
    ReportsDialog& reports_dialog();
    MapDialog& map_dialog(); // dialogs/maps/window_map_dialogs.cpp
    PropertiesDialog& properties_dialog();
    VideoModeDialog& video_mode_dialog();
    // The start-up's choice of the play size when the desktop changed (window/input/video_mode_at_start_up.cpp).
    void run_video_mode_dialog() override;

    // The turn's messages are shown only while the player can see them: the window is shown and has the keys.
    bool visible_with_focus() const override { return active(); }

    // ---- lost surfaces (window/lost_surfaces.cpp) ----

    // When the display may be drawn on again and surfaces were lost: restores and redraws them.
    void recover_lost_surfaces();

    // Gaining the focus on the game screen: recovers lost surfaces and starts the unit flashing again.
    void on_set_focus() override;
    // Restores the desktop's display mode and lets every resource of the window go, each only if it exists.
    void on_destroy() override;

    // Leaving the game screen: stops its timers and lets its DCs, bitmaps and surfaces go.
    void reset_game_window();

    // ---- network play (shell/network_connection.cpp, network_turns.cpp, network_entry.cpp) ----

    // Writes the message to the other side; with `echo` its text is also a chat line in the colour.
    void send_network_message(const Message& message, ColorRef color, bool echo);
    // The graph onto the connection; throws when it cannot be written.
    void write_to_connection(const Stored& graph);
    // Runs a send; a failure ends the network game (see lose_network_game). False when it failed or the
    // game had already been lost.
    bool network_send(const std::function<void()>& body);
    // The connection is gone or the other side broke the rules: the connection is closed at once, and the
    // game ends with the text once no handler is under way, so that no caller is left with a game that is gone.
    void lose_network_game(const std::string& reason);
    // Timer 2: the end of a lost game, the bytes that came in and the turn clock.
    void poll_network();
    // The graphs that came, each taken in turn; false when the connection was lost meanwhile.
    bool take_network_graphs();
    void take_network_graph(const std::shared_ptr<Stored>& graph);
    // Leaving a game: the connection, the listener and what was received go; timer 2 stops.
    void close_network_connection();
    // The time left on the turn clock: the turn's time less the time elapsed since the turn began.
    Time network_time_remaining() override;

    // The saved game of the network game as it stands, with the time left.
    std::shared_ptr<SavedGame> network_saved_game(const Time& time_left);
    // The multiplayer autosave; with `whole_turn` also the game of the last whole turn.
    void store_network_autosave(const SavedGame& saved, bool whole_turn);
    // The end of this side's turn: the game goes to the other side, and this side waits.
    void hand_over_network_turn() override;
    // This side waits for the other side's turn: the game it begins on is kept.
    void wait_for_other_turn();
    // The other side's turn arrived: its actions are played, then its game is taken up and, when the turn
    // is this side's, opened.
    void take_network_turn(const std::shared_ptr<SavedGame>& turn);
    // Throws when the other side's actions cannot all be played on the game as it stands here.
    void refuse_network_actions(const LinkedList<std::shared_ptr<ReplayStruct>>& actions) const;
    // Actions of the other side's turn as they happen, played on the waiting game.
    void play_network_actions(LinkedList<std::shared_ptr<ReplayStruct>> actions);
    // The received game on the game screen, when none is shown yet (the first turn of a joined game).
    void open_network_game_screen(const std::shared_ptr<SavedGame>& turn);
    // The turn of this side opens (or, when the war is decided, the end is shown).
    void open_network_turn();
    // How often timer 2 looks at the connection.
    static constexpr int network_poll_ms = 50;
    // The host listens on the port and waits for the other player (Escape gives up); the other player
    // joins the host at its address and port. True when the connection was made; a failure is shown.
    bool host_network_game_on_port(int port);
    bool join_network_game_at(const std::string& host, int port);
    void start_network_connection(std::unique_ptr<SocketStream> socket);
    // What the main screen says while a network game waits for the other player (empty when none waits),
    // drawn in its middle over the main menu, with how to give up on its help line.
    std::string network_wait_text() const;
    void draw_network_wait_to_screen();
    // Escape while waiting: the host stops listening, the joined side lets the host go.
    void give_up_network_wait();
    // The host's new game goes to the other side: the first turn opens where the side to move plays.
    void begin_network_game();
    // The port the player gives for hosting or joining (7343 offered); none when the player went back.
    std::optional<int> ask_for_network_port(const std::string& title);
    // The chat's game menu buttons (12 and 44) work in a network game.
    void enable_chat_buttons();
    // The pause key: this side's running turn clock stops until the other side lets the game go on; on
    // the other side it releases the pause.
    void request_network_pause();
    void release_network_pause();
    // Command 26: a chat line is typed (Enter sends it, Escape drops it); true when the key was taken.
    void start_chat_entry();
    bool chat_entry_takes(int character);
    // The time is up: the turn ends as if the player had ended it.
    void end_network_turn_on_time();

    // ---- sound (sound/change_sound_mode.cpp) ----

    // After the settings dialog changed "#SOUND_EFFECTS=": takes the setting again (on only with a sound
    // device) and stops every sound when it is now off. Loads and lets go no buffer.
    void change_sound_mode();

private:
    SharedDialog<ChooseSideDialog> choose_side_dialog_;
    SharedDialog<SelectCampaignDialog> select_campaign_dialog_;
    SharedDialog<OptionsDialog> options_dialog_;
    SharedDialog<SettingsDialog> settings_dialog_;
    SharedDialog<DiplomacyDialog> diplomacy_dialog_;
    SharedDialog<ReportsDialog> reports_dialog_;
    SharedDialog<VideoModeDialog> video_mode_dialog_;
    std::unique_ptr<UnitMenus> unit_menus_;
    // The play modes' dialogs.
    SharedDialog<MultiplayerDialog> multiplayer_dialog_;
    SharedDialog<TextEntryDialog> text_entry_dialog_;
    SharedDialog<PurchaseUnitDialog> purchase_unit_dialog_;
    SharedDialog<GameProductionDialog> game_production_dialog_;
    SharedDialog<NewUnitsDialog> new_units_dialog_;
    GameScreenDialogs game_screen_dialogs_;
    std::shared_ptr<MapDialog> map_dialog_;
    std::shared_ptr<PropertiesDialog> properties_dialog_;
    SharedDialog<SavedGameDialog> saved_game_dialog_;
    SavedGameListing saved_game_listing_{
        text_of_key()};               // what the list of saved games read, so an unchanged file is read once
    bool email_turn_to_store = false; // an e-mail game's turn has ended and waits to be stored
};

// Shared positions of a list of position values.
PositionList positions_of(const PositionValueList& values);

} // namespace qvk
