// The layer of the window chain that carries out one move or attack on screen for any side and records
// it for replay, and plays a recorded turn back. Its routines live in window/animation/, one job a file:
//   pacing_and_slides.cpp     the pauses, the explosion, the two slides
//   unit_movement_animation.cpp a land or naval move along a path, an air move
//   spotting_and_scrolling.cpp spotting, the submarine dive, the flashing beat, edge scrolling
//   unit_combat.cpp           one attack with everything it changes on the map
//   tile_control_animation.cpp who holds the tiles a land unit passes or empties
//   replay_player.cpp         the walk over a recorded turn, and what the replay's view shows of it (the
//                             records themselves change the game in rules/commits/replay_application.h)
//
// Every pause is a busy wait. While the computer plays, or a replay runs with the fog of war on, nothing is
// drawn or heard of a tile the watching side cannot see. A fast replay (debug_animation and playing_replay
// both set) skips the drawing, sounds and pauses and keeps every change to the model.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/map_position.h"
#include "rules/combat/combat_flags.h"
#include "rules/commits/combat_view.h"
#include "rules/commits/replay_view.h"
#include "support/stored_containers.h"
#include "window/game_draw_window.h"

namespace qvk {

class Country;
class ReplayStruct;
class Resource;
class Tile;
class Unit;

using ReplayList = LinkedList<std::shared_ptr<ReplayStruct>>;

class AnimationEngine : public GameDrawWindow, public ReplayView, public CombatView {
public:
    using GameDrawWindow::GameDrawWindow;

    // ---- pacing and units on the map (pacing_and_slides.cpp) ----

    // The engine's pause: a busy wait that handles no message.
    virtual void wait_milliseconds(int32_t milliseconds);
    // An explosion on the tile, frame by frame, with its sound.
    virtual void animate_explosion(const MapPosition& position);
    // The counter slides from `from` to the neighbouring `to`, drawn over the map from the unit given; the
    // model is only read (a unit passed over stays on its tile, where the map surface shows it). Not
    // neighbours: nothing is drawn.
    virtual void animate_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from, const MapPosition& to,
                               int32_t extra_delay);
    // The counter flies in a straight line between the centres of two different tiles, the model only read.
    virtual void animate_air_unit_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from,
                                        const MapPosition& to);

    // ---- moves (unit_movement_animation.cpp; a land or naval move is the core's, rules/commits/unit_movement.h) ----

    // The unit at the path's first position moves along it, tile by tile, and stands at its last.
    // `sound_position` is the tile whose visibility decides the movement sound (the destination by default).
    void animate_unit_movement(const PositionList& path, std::optional<MapPosition> sound_position = {});
    // The air unit (or paratroops) at `from` flies to `to`.
    void animate_air_unit_movement(const MapPosition& from, const MapPosition& to);

    // ---- spotting, dives, flashing and scrolling (spotting_and_scrolling.cpp) ----

    void animate_spotted_enemy_units(const MapPosition& position);
    void animate_spotted_enemy_resources(const MapPosition& position);
    // The submarine at `submarine_position` surfaces on a free sea tile near by (recorded for replay where
    // the other side watches later; in the computer's turn only recorded).
    void animate_submarine_dive_and_move(const MapPosition& attacker_position, const MapPosition& submarine_position);
    // One beat of the flashing of the side's units that can still act.
    void animate_unit_flashing();
    // One step of scrolling at a screen edge, or by the arrow keys when `keys`.
    void animate_scroll(bool keys);

    // ---- combat (unit_combat.cpp) ----

    // One attack from the attacker's tile on the defender's tile, shown in the player's turn, recorded for
    // replay, and with the strengths put back in the computer's turn (its pass applies the record): the core
    // makes it (commit_unit_combat) with the engine as its view.
    void animate_unit_combat_and_tile_control_update(const MapPosition& attacker_position,
                                                     const MapPosition& defender_position,
                                                     const CombatFlags& flags = {});

    // ---- tile control (the core's, rules/commits/tile_control.h) ----

    // The tiles a land unit entered along its path, and their neighbours, change hands.
    void animate_tile_control_update_after_land_unit_move(const PositionList& path);
    // One tile next to a land unit of (control_id, country_id) changes hands when undefended.
    void animate_adjacent_tile_control_after_land_unit_move_on_map_surface(int32_t control_id, int32_t country_id,
                                                                           const MapPosition& position);

    // ---- the replay (replay_player.cpp and the replayed_*.cpp) ----

    // Plays replay_list back record by record, each applied to the game by the core with the engine as its
    // view. A record that does not fit the model is skipped and reported (replay_refusals), the rest plays
    // on; records made while it plays are not added to the list it walks.
    void animate_replay_list();
    // The records the last replay refused, each as "record n: reason".
    LinkedList<std::string> replay_refusals;

    // ---- what the game window above supplies (empty on the engine alone) ----

    // Every unit's picture faces the enemy it is most concerned with.
    virtual void verify_mirror_status_of_unit_map() {}
    virtual void handle_declaration_of_war(int32_t /*country_id*/) {}
    virtual void handle_country_join(int32_t /*country_id*/, Alignment /*side*/) {}
    // The window's shared splash message dialog, shown for `delay` ms with the country's flag.
    virtual void show_splash_message(int32_t /*delay*/, const std::string& /*message*/, int32_t /*country_id*/) {}

    std::string replay_working_text;

protected:
    // A fast replay: no drawing, sound or pause, every change to the model.
    bool fast_replay() const { return debug_animation && playing_replay; }
    // Whether what happens on the tile may be drawn and heard by the side that watches.
    bool viewer_sees(const MapPosition& p) const;
    // The fog map that decides what the watcher sees during a move.
    const Map<Fog>& watching_fog_map() const;
    // The unit drawn onto the buffer at p shifted by (dx, dy), in the three forms of its users, seen in the
    // fog `fog` over p.
    enum class UnitDrawing { slide, air_slide, last_redraw };
    void draw_moving_unit_to_buffer(const Unit& unit, const MapPosition& p, int32_t dx, int32_t dy, UnitDrawing form,
                                    Fog fog);
    // The country of the id; a failure when the campaign has none.
    Country& country_record(int32_t country_id) const;
    // Texts of the game's constant ids.
    std::string unit_label(const Unit& unit) const;
    std::string unit_kind_text(int32_t kind) const;
    std::string resource_kind_text(int32_t kind) const;
    std::string country_name(int32_t country_id) const;
    // "'" and the last two digits of the campaign's year.
    std::string year_tag() const;
    // The country shown on a tile's messages: its owner, or its holder when it is occupied.
    int32_t flag_country(const Tile& tile) const;
    // The sprite row of a unit's country: the major itself, 7 for an Allied minor, 8 for an Axis minor.
    int32_t sprite_row(const Unit& unit) const;
    int32_t sprite_row(int32_t country_id) const;
    // Whether the unit kind shows its motorised picture on a long move.
    static bool motorisable(const Unit& unit);
    // Whether the record of an attack goes to replay_list.
    bool recording() const;

private:
    // unit_combat.cpp
    void show_evaded_damage(const MapPosition& position);

    // the replay: a record the walk refuses
    void refuse_record(int32_t cursor, const std::string& reason);

public:
    // ---- the replay's view (replay_player.cpp) ----
    bool replay_fast() const override { return fast_replay(); }
    bool replay_debug_view() const override { return debug_ai; }
    bool replay_three_d_units() const override { return three_d_units; }
    bool replay_in_computer_turn() const override { return ai_turn; }
    bool replay_playing() const override { return playing_replay; }
    std::string replay_text(std::string_view key) const override { return window_text(key); }
    bool near_view_edge(const MapPosition& p) const override;
    void pause() override;
    void replay_wait(int32_t milliseconds) override;
    void replay_layers() override;
    void replay_screen() override;
    void replay_redraw() override;
    void replay_centre(const MapPosition& p, bool paced_centring) override;
    void replay_highlight(const MapPosition& p) override;
    void replay_mark(const MapPosition& p) override;
    void replay_cursor(const std::optional<MapPosition>& from, const MapPosition& p) override;
    void replay_target(const MapPosition& p) override;
    void replay_select(const std::optional<MapPosition>& p) override;
    void replay_moved_to(const MapPosition& p) override { unit_moved_to_position = p; }
    void replay_revealed() override;
    void replay_map_drawn() override;
    void replay_placement(const MapPosition& p) override;
    void replay_mini_map(const MapPosition& p) override { draw_update_mini_map_dc(p); }
    void replay_facing() override { verify_mirror_status_of_unit_map(); }
    void replay_explosion(const MapPosition& p) override;
    void replay_evaded(const MapPosition& p) override;
    void replay_splash(const std::string& text, int32_t country_id) override;
    bool replay_sound(ReplaySound sound, const Unit* unit) override;
    bool replay_attack_sound(const Unit& attacker, int32_t defender_kind) override;
    void replay_movement_sound(const Unit& unit, bool motorised) override;
    void replay_air_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from, const MapPosition& to,
                          bool seen) override;
    void replay_refused(int32_t cursor, const std::string& reason) override { refuse_record(cursor, reason); }
    void replay_loss(const std::string& line) override { losses_summary_list.extend(line); }
    void replay_activity(const std::string& line) override { activity_summary_list.extend(line); }
    void replay_slides_begun() override;
    void replay_slide(const std::shared_ptr<Unit>& unit, const MapPosition& from, const MapPosition& to,
                      int32_t extra_delay) override;
    void replay_unit_redrawn(const Unit& unit, const MapPosition& p) override;
    void replay_war_declared(int32_t country_id) override { handle_declaration_of_war(country_id); }
    void replay_country_joined(int32_t country_id, Alignment side) override { handle_country_join(country_id, side); }

    // ---- the attack's view (unit_combat.cpp) ----
    bool combat_in_computer_turn() const override { return ai_turn; }
    bool combat_sound_effects() const override { return sound_effects; }
    std::string combat_text(std::string_view key) const override { return window_text(key); }
    ReplayList& combat_records() override { return replay_list; }
    LinkedList<std::string>& combat_losses_summary() override { return losses_summary_list; }
    // By the rules object; a test puts known results in its place, a self-playing game counts the strikes.
    void combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override;
    void combat_layers() override { draw_map_layers_on_map_surface(); }
    void combat_screen() override { draw_map_to_screen(); }
    void combat_screen_from_buffer() override { draw_map_to_screen_from_buffer(); }
    void combat_cursor(const MapPosition& p) override;
    void combat_wait(int32_t milliseconds) override { wait_milliseconds(milliseconds); }
    void combat_explosion(const MapPosition& p) override { animate_explosion(p); }
    void combat_evaded(const MapPosition& p) override { show_evaded_damage(p); }
    void combat_splash(int32_t delay, const std::string& text, int32_t country_id) override
    {
        show_splash_message(delay, text, country_id);
    }
    void combat_attack_sound(const Unit& attacker, int32_t defender_kind) override;
    void combat_fortification_sound() override;
    void combat_mpp_shown() override { draw_mpp_text_to_screen(); }
    void combat_adjacent_tile_control(int32_t control_id, int32_t country_id, const MapPosition& p) override
    {
        animate_adjacent_tile_control_after_land_unit_move_on_map_surface(control_id, country_id, p);
    }
};

} // namespace qvk
