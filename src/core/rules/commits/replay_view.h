// What a replayed record shows the side that watches it: the core applies the record to the game and tells
// the view, step by step, what to draw, play and wait for. The window shows it; a test records it.
//
// In a fast replay (replay_fast) nothing is drawn, heard or waited for; the view's routines that draw say
// so themselves, the core asks only where the steps of a fast replay differ.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/map_position.h"
#include "rules/engine/position_lists.h"
#include "support/political_alignments.h"

namespace qvk {

class Unit;

// The sounds of a replay: a unit's own sound takes the unit.
enum class ReplaySound {
    submarine_dives,
    interceptors,
    escorts,
    artillery_fire,
    anti_air_fire,
    war,
    landing_casualties,
    paratroops_deployment,
    paratroops_transport,
    operational_move,
    air_fleet_move,
    tactical_bomber_move,
    bomber_move,
    fortification_destroyed,
};

class ReplayView {
public:
    virtual ~ReplayView() = default;

    // ---- how the replay is watched ----

    // A fast replay: no drawing, sound or pause.
    virtual bool replay_fast() const = 0;
    // The computer's debug view: the watcher sees every tile of the computer's turn.
    virtual bool replay_debug_view() const = 0;
    // Unit pictures rather than military symbols: the pictures' rows and facing change with a move.
    virtual bool replay_three_d_units() const = 0;
    // The computer plays the records of its own turn.
    virtual bool replay_in_computer_turn() const = 0;
    // A recorded turn is played back: the computer's, the other player's e-mail or network turn.
    virtual bool replay_playing() const = 0;
    // A keyed text of the player's language.
    virtual std::string replay_text(std::string_view key) const = 0;
    virtual bool near_view_edge(const MapPosition& p) const = 0;

    // ---- the map and its pauses ----

    // The replay's short pause (300 ms).
    virtual void pause() = 0;
    virtual void replay_wait(int32_t milliseconds) = 0;
    // The map layers drawn again on the map surface, the map shown, or both.
    virtual void replay_layers() = 0;
    virtual void replay_screen() = 0;
    virtual void replay_redraw() = 0;
    // The view centred on the tile when it lies near the view's edge; a paced centring is skipped in a fast
    // replay, and the pause follows both.
    virtual void replay_centre(const MapPosition& p, bool paced_centring) = 0;
    // The selection highlight on the tile, shown (with the pause), or only marked.
    virtual void replay_highlight(const MapPosition& p) = 0;
    virtual void replay_mark(const MapPosition& p) = 0;
    // The target cursor on the tile, from the tile `from` when given.
    virtual void replay_cursor(const std::optional<MapPosition>& from, const MapPosition& p) = 0;
    // The target cursor drawn over the map from its buffer, with the pause.
    virtual void replay_target(const MapPosition& p) = 0;
    // The unit whose record plays stands selected there; none when empty.
    virtual void replay_select(const std::optional<MapPosition>& p) = 0;
    // A dropped unit came down beside the tile it aimed at: the map shows it moved there.
    virtual void replay_moved_to(const MapPosition& p) = 0;
    // A fog cell opened: the map drawn again and the pause.
    virtual void replay_revealed() = 0;
    // The map drawn again also in a fast replay: enemies or resources spotted, a move ended.
    virtual void replay_map_drawn() = 0;
    // The placed unit's tile marked when it is in view, after the view is centred on it.
    virtual void replay_placement(const MapPosition& p) = 0;
    // The mini map's tile in the colour of its new holder.
    virtual void replay_mini_map(const MapPosition& p) = 0;
    // The units turn to face their enemies.
    virtual void replay_facing() = 0;

    // ---- what happens on a tile ----

    virtual void replay_explosion(const MapPosition& p) = 0;
    // A loss the unit survived without a loss of strength, shown after the short wait.
    virtual void replay_evaded(const MapPosition& p) = 0;
    // The splash message with the country's flag.
    virtual void replay_splash(const std::string& text, int32_t country_id) = 0;
    // The sound, when sound effects are on; false when none was played.
    virtual bool replay_sound(ReplaySound sound, const Unit* unit) = 0;
    // The attack's sound between the two kinds (-1: no defender); false when none was played.
    virtual bool replay_attack_sound(const Unit& attacker, int32_t defender_kind) = 0;
    // The unit's movement sound, motorised or not.
    virtual void replay_movement_sound(const Unit& unit, bool motorised) = 0;
    // The map redrawn and the counter flying from `from` to `to`; the flight is shown only when `seen`.
    virtual void replay_air_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from, const MapPosition& to,
                                  bool seen) = 0;

    // ---- what the turn keeps ----

    // The record cannot be played on the game as it stands: it is skipped and reported.
    virtual void replay_refused(int32_t cursor, const std::string& reason) = 0;
    // A line of the losses summary of the computer's turn.
    virtual void replay_loss(const std::string& line) = 0;

    // A line of the activity summary: a town captured or liberated.
    virtual void replay_activity(const std::string& line) = 0;

    // ---- a unit's move along its path (rules/commits/unit_movement.h) ----

    // The moving unit has left its tile: the map drawn again without it, ready for the slides.
    virtual void replay_slides_begun() = 0;
    // The counter slides from `from` to the neighbouring `to` (not in a fast replay); the unit map ends as it
    // was.
    virtual void replay_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from, const MapPosition& to,
                              int32_t extra_delay) = 0;
    // The unit that moved with lorries shows its own picture again where it stands.
    virtual void replay_unit_redrawn(const Unit& unit, const MapPosition& p) = 0;

    // ---- the window's routines that change the game as they show it ----

    virtual void replay_war_declared(int32_t country_id) = 0;
    virtual void replay_country_joined(int32_t country_id, Alignment side) = 0;
};

} // namespace qvk
