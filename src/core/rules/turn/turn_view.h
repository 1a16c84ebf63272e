// What the turn's rules show the player: the core changes the game and tells the view, step by step, what to
// centre, mark, draw, announce, play and wait for, and what goes into the turn's summaries. The game window
// shows it; a test records it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/map_position.h"
#include "rules/engine/position_lists.h"
#include "support/stored_containers.h"

namespace qvk {

class Campaign;
class LocalizationText;
class ReplayStruct;
class Unit;
struct TurnHandlerState;

// The steps of the frame around the map as a turn passes.
enum class TurnFrame {
    boxes,              // the info bar, the unit box and the resource box as the turn ends
    tray_stopped,       // the tray icon's blinking held while the turn closes, and started again
    tray_started,       //
    date,               // the date of the new turn
    orders_cleared,     // the turn's unit lists and the selection gone
    panels,             // the frame's panels with a blank game menu column
    side_pictures,      // the pictures of the side to move
    calculating_notice, // the notice while the next side's turn is worked out
    war_map_reset,      // the war map made anew
    turn_buttons_off,   // the war decided: the buttons of the turn off for good
    after_turn,         // the map, the frame and the game menu drawn again
    person_view,        // the view the person had when they ended their turn, back
    first_turn_notice,  // the notice while a new game's first turn is worked out
};

// Who acts once the end of turn is through.
enum class TurnHandOver {
    network_turn,  // the other side of a network game gets the game
    decided_game,  // the war is decided: the other player learns it, the player here sees its outcome
    person_turn,   // the person who moves next opens their turn (rules/turn/turn_start.h)
    computer_turn, // the computer plays the whole turn of the side to move
};

// The sounds of the turn's rules.
enum class TurnSound { storm, report, liberation, raiders, government_moves, mpp_collection };

class TurnView {
public:
    virtual ~TurnView() = default;

    // ---- how the turn is watched ----

    // The computer plays the side whose turn it is.
    virtual bool turn_in_computer_turn() const = 0;
    // A recorded turn is being played back (the computer's own, or the other player's).
    virtual bool turn_playing_replay() const = 0;
    // The player sees the window: news shown now, else kept for when they come back.
    virtual bool turn_focused() const = 0;
    // What the turn's phases keep through an end of turn for the phases after them.
    virtual TurnHandlerState& turn_state() = 0;
    // The computer answers for every side, the person's too.
    virtual bool turn_all_sides_computer() const = 0;
    // Where a bought unit may be placed: the rules' placement list (a test may choose the tiles instead).
    virtual PositionList turn_placement_list(const Unit& unit) = 0;
    // Sound effects are on.
    virtual bool turn_sound_effects() const = 0;
    // The weather category of what the view shows (0 for fair).
    virtual int32_t turn_weather_in_view() const = 0;
    // The turn's phases write their debug logs.
    virtual bool turn_debug_logging() const = 0;
    // A keyed text of the player's language, and the whole list for the tables of names.
    virtual std::string turn_text(std::string_view key) const = 0;
    virtual const LocalizationText& turn_texts() const = 0;

    // ---- the map ----

    virtual void turn_wait(int32_t milliseconds) = 0;
    virtual void turn_wait_cursor() = 0;
    virtual void turn_default_cursor() = 0;
    // The view centred on the tile.
    virtual void turn_centre(const MapPosition& p) = 0;
    // The selection highlight on the tile, shown.
    virtual void turn_highlight(const MapPosition& p) = 0;
    // The resource's selection highlight on the tile, shown.
    virtual void turn_resource_highlight(const MapPosition& p) = 0;
    // The selection marker drawn on the tile alone.
    virtual void turn_marker(const MapPosition& p) = 0;
    // The map shown as it stands, or its layers drawn again first.
    virtual void turn_screen() = 0;
    virtual void turn_redraw() = 0;
    // The map's layers drawn again, not shown yet; the one tile of them shown.
    virtual void turn_layers() = 0;
    virtual void turn_entry(const MapPosition& p) = 0;
    // The figures of MPP beside the flags, shown anew.
    virtual void turn_mpp_shown() = 0;
    // An explosion on the tile.
    virtual void turn_explosion(const MapPosition& p) = 0;
    // The mini map's tile in the colour of its new holder; the whole mini map drawn again; the mini map
    // shown, with the box of the view over it when asked.
    virtual void turn_mini_map(const MapPosition& p) = 0;
    virtual void turn_mini_map_redrawn() = 0;
    virtual void turn_mini_map_shown(bool with_scroll_box) = 0;
    // Every unit's picture faces the enemy it is most concerned with.
    virtual void turn_facing() = 0;

    // ---- the end of turn ----

    // Told of each phase of the end of turn as it begins, by its routine's name.
    virtual void turn_phase(std::string_view routine) = 0;
    virtual void turn_frame(TurnFrame step) = 0;
    // The weather's sound for the category now in view: whether one played.
    virtual bool turn_weather_sound(int32_t category) = 0;
    // The side to move is the computer's (its turn then plays as a recorded turn), or a person's.
    virtual void turn_side_to_move(bool computer) = 0;
    virtual void turn_hand_over(TurnHandOver next) = 0;

    // ---- the start of a side's turn ----

    // The summaries the last turn left (losses, activity, research, the victory) shown to the person who
    // moves, and emptied.
    virtual void turn_summaries() = 0;
    // The travellers of the loops one turn further on, those whose circuit is over back on the map.
    virtual void turn_loop_arrivals() = 0;
    // The game as the side's turn began, which the other side's replay starts from, or none.
    virtual Campaign* turn_start_campaign() = 0;
    // The player is away: the reports, the opening scripts and the new units wait until they come back.
    virtual void turn_opening_put_off() = 0;
    // The person is offered the new units due this turn.
    virtual void turn_new_units() = 0;

    // ---- news ----

    // The splash message for `delay` ms with the country's flag.
    virtual void turn_splash(int32_t delay, const std::string& text, int32_t country_id) = 0;
    // A scripted event's splash, with its pictures and sounds.
    virtual void turn_event_splash(int32_t delay, const std::string& text, int32_t country_id,
                                   const std::vector<std::string>& images, const std::vector<std::string>& sounds) = 0;
    // A yes/no decision put to the person, with the event's pictures and sounds: whether they said yes.
    virtual bool turn_decision(const std::string& message, const std::vector<std::string>& images,
                               const std::vector<std::string>& sounds) = 0;
    // A line of news the player did not see, kept to be shown when they come back.
    virtual void turn_missed_splash(const std::string& line) = 0;
    // The sound, when sound effects are on.
    virtual void turn_sound(TurnSound sound) = 0;
    // The summary of the convoys raided this turn for `delay` ms, one flag a line.
    virtual void turn_raider_summary(int32_t delay, const LinkedList<std::string>& lines,
                                     const LinkedList<int32_t>& countries) = 0;
    // The war is decided: the text goes into the victory summary and the panels are drawn around the map;
    // when `shown`, the summary opens at once with the game-over sound.
    virtual void turn_victory(const std::string& text, bool shown) = 0;
    // The countdown: the two lines of the turn summary over the black map for `delay` ms.
    virtual void turn_countdown(int32_t delay, const std::string& first, const std::string& second) = 0;
    // Each major's stock before and after collection, and what its convoys brought, lost and lost to the
    // season, for `delay` ms.
    virtual void turn_convoy_summary(int32_t delay, const Array<int32_t>& old_mpp_array,
                                     const Array<int32_t>& new_mpp_array,
                                     const Array<LinkedList<int32_t>>& convoy_mpp_array,
                                     const std::array<std::vector<int32_t>, 7>& lost_convoy_mpp_array,
                                     const Array<LinkedList<int32_t>>& convoy_season_decrease_array,
                                     const Array<LinkedList<int32_t>>& convoy_country_id_array) = 0;
    // A line of the turn's activity summary, and of the research summary.
    virtual void turn_activity(const std::string& line) = 0;
    virtual void turn_research_news(const std::string& line) = 0;

    // ---- the other player ----

    // A record of the turn, for the other player of an e-mail or network game to see played back.
    virtual void turn_record(const std::shared_ptr<ReplayStruct>& record) = 0;
};

} // namespace qvk
