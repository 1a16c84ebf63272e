// What one attack shows the side that makes it (rules/commits/combat_commit.h): the core resolves the strike
// and changes the map, the view draws, plays and waits as it is told. In the computer's turn nothing is shown:
// the view is only asked for the strike itself, the turn's records and summary, and the MPP shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/map_position.h"
#include "support/stored_containers.h"

namespace qvk {

class ReplayStruct;
class Unit;
struct CombatFlags;

class CombatView {
public:
    virtual ~CombatView() = default;

    // ---- how the attack is watched ----

    // The computer makes the attack: nothing is drawn, the strengths are put back for its pass.
    virtual bool combat_in_computer_turn() const = 0;
    virtual bool combat_sound_effects() const = 0;
    // A keyed text of the player's language.
    virtual std::string combat_text(std::string_view key) const = 0;

    // ---- what the turn keeps ----

    // The turn's records for replay, and the lines of its losses summary.
    virtual LinkedList<std::shared_ptr<ReplayStruct>>& combat_records() = 0;
    virtual LinkedList<std::string>& combat_losses_summary() = 0;

    // ---- the strike ----

    // One strike from the attacker's tile on the defender's, resolved by the rules object
    // (calculate_and_update_actual_combat_losses_and_values). A view may watch each one (a self-playing game
    // counts its strikes) or, in a test, put known results in its place.
    virtual void combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) = 0;

    // ---- the map, in the attacking player's turn ----

    // The map layers drawn again on the map surface; the map shown; the map shown from its buffer.
    virtual void combat_layers() = 0;
    virtual void combat_screen() = 0;
    virtual void combat_screen_from_buffer() = 0;
    // The target cursor on the tile, and the map shown.
    virtual void combat_cursor(const MapPosition& p) = 0;
    virtual void combat_wait(int32_t milliseconds) = 0;
    virtual void combat_explosion(const MapPosition& p) = 0;
    // The damage-evaded text on the tile for two seconds.
    virtual void combat_evaded(const MapPosition& p) = 0;
    // The splash message for `delay` ms with the country's flag.
    virtual void combat_splash(int32_t delay, const std::string& text, int32_t country_id) = 0;
    // The attack's sound between the two kinds (-1: no defender), and the overrun fortification's; asked only
    // when sound effects are on.
    virtual void combat_attack_sound(const Unit& attacker, int32_t defender_kind) = 0;
    virtual void combat_fortification_sound() = 0;
    // The side's MPP shown as they stand (also in the computer's turn).
    virtual void combat_mpp_shown() = 0;

    // ---- the routine shared with a land unit's move, which changes the game as it shows it ----

    // One tile next to a land unit of (control_id, country_id) changes hands when undefended.
    virtual void combat_adjacent_tile_control(int32_t control_id, int32_t country_id, const MapPosition& p) = 0;
};

} // namespace qvk
