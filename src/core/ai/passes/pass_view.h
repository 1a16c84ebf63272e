// What the computer's passes show: a pass decides with the rules object and changes the game in the core, and
// tells the view, step by step, what to announce. The game window shows it; a test records it; a game that
// nobody watches shows nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/map_position.h"

namespace qvk {

class PlanEvent;
struct CombatFlags;

class PassView {
public:
    virtual ~PassView() = default;

    // ---- how the turn is watched ----

    // The passes write their debug logs.
    virtual bool pass_debug_logging() const = 0;
    // A keyed text of the player's language.
    virtual std::string pass_text(std::string_view key) const = 0;

    // ---- the computer's turn (ai/passes/computer_turn.h) ----

    // The turn begins: a window shows it is busy and stops the units' flashing.
    virtual void pass_turn_begun() = 0;
    // Told of each step of the turn as it begins, by its routine's name (a trace for tests).
    virtual void pass_step_begun(std::string_view routine) = 0;

    // ---- the working line ----

    // The line under the map that tells what the computer does ("Thinking...", a pass's line).
    virtual void pass_working_line(const std::string& text) = 0;

    // ---- the map ----

    // The map's layers drawn again and shown.
    virtual void pass_redraw() = 0;
    virtual void pass_wait(int32_t milliseconds) = 0;
    // The side's MPP shown as they stand.
    virtual void pass_mpp_shown() = 0;
    // An upgrade the other side may see: the tile brought into view when it lies near the edge of it, the
    // highlight of its unit (or resource) shown for a while.
    virtual void pass_upgrade_shown(const MapPosition& p, bool resource) = 0;

    // A unit bought on a tile is announced: the message with the flag of its country for a second, a short
    // pause, and the tile brought into view when it lies near the edge of it.
    virtual void pass_purchase_shown(const MapPosition& p, const std::string& message, int32_t country_id) = 0;

    // ---- the moves and attacks of the pass step ----

    // The turn is the computer's (its paths are reckoned so).
    virtual bool pass_in_computer_turn() const = 0;
    // The records of the turn's list (the pass context's replay_list, which is the view's own) played on the
    // map, each applied to the game: whether every one was played, none refused. The caller empties the list.
    virtual bool pass_play() = 0;
    // One attack, or a defensive fire, from the attacker's tile on the defender's: reckoned, its record put on
    // the turn's list to be played, the strengths as they were before it.
    virtual void pass_combat(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) = 0;
    // A hidden enemy met where a move ended shows itself: its tile highlighted, the message with the flag of its
    // country for a second, the map drawn again.
    virtual void pass_contact_shown(const MapPosition& hidden, const std::string& message, int32_t country_id) = 0;

    // ---- news ----

    // A fired script event's message: shown with the country's flag and kept for the turn's summary.
    virtual void pass_script_event(const std::string& popup, int32_t country_id) = 0;
    // The plan's country declares war on the target for the plan: the news, centred on the plan's goal, and
    // the declaration carried out (the target joins the other side, its minors follow, the events that wait
    // for it get their chance).
    virtual void pass_declaration_of_war(const PlanEvent& plan, int32_t target_id) = 0;
};

} // namespace qvk
