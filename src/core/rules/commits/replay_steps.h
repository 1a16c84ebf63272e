// The steps of a replayed record, shared by the records of every kind (rules/commits/replay_application.h):
// the game, the list walked and the view told what to show.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/map_position.h"
#include "rules/commits/replay_application.h"
#include "support/stored_containers.h"

namespace qvk {

class ReplayView;

class ReplaySteps {
public:
    ReplaySteps(Game& game, ReplayList& list, ReplayView& view) : game(game), list(list), view(view) {}

    void apply(int32_t cursor);

private:
    Game& game;
    ReplayList& list;
    ReplayView& view;

    // replay_application.cpp: what the watcher sees, the shared steps and the simple records
    bool watcher_sees(const MapPosition& p) const;
    bool watcher_sees_short(const MapPosition& p) const;
    void reveal(Map<Fog>& fog, const MapPosition& p, bool shown = true);
    void approach(const ReplayStruct& record);
    void closing_pause(const MapPosition& p);
    void spot(const MapPosition& p);
    void face_units();
    std::string text(std::string_view key) const;
    std::string unit_kind_text(int32_t kind) const;
    std::string country_name(int32_t country_id) const;
    // The continuation record after the cursor of the given type, removed from the list; none when the
    // next record is not one.
    std::shared_ptr<ReplayStruct> take_continuation(int32_t cursor, int32_t type);
    // The strength record behind a drop, when it is of the kind asked for (or of the older, unmarked kind).
    std::shared_ptr<ReplayStruct> take_drop_record(int32_t cursor, int32_t mark);
    bool is_continuation(int32_t index, int32_t type) const;
    void set_replayed_strength(Unit& unit, const MapPosition& p, int32_t value, bool loss_cancelled);
    // The unit fired at takes its recorded strength, then the cursor goes back to the firing unit.
    void replay_fire_exchange(const ReplayStruct& r, Unit& target, bool cursor_on_target);
    void replay_submarine_dive(const ReplayStruct& r);
    void replay_interception(int32_t cursor);
    void replay_unit_leaves(const ReplayStruct& r);
    void replay_reinforcement(const ReplayStruct& r);

    // replayed_moves.cpp
    void replay_air_move(int32_t cursor);
    void replay_landing(int32_t cursor);
    void replay_embarkation(const ReplayStruct& r);
    void replay_ground_move(int32_t cursor);
    PositionList replayed_path(const ReplayStruct& r, const Unit& unit, bool& motorised);

    // replayed_combat.cpp
    void replay_attack(int32_t cursor);
    void replay_escort_fire(int32_t cursor);
    void replay_defensive_fire(int32_t cursor);
    void close_fire(Unit& firing);
    void preview_next_attack(int32_t cursor);
    void show_fired_at(int32_t cursor);

    // replayed_countries.cpp
    void replay_declaration_of_war(const ReplayStruct& r);
    void replay_country_join(const ReplayStruct& r);
    void replay_unit_placement(const ReplayStruct& r);
    void replay_annexation(const ReplayStruct& r);
    void replay_territory(const ReplayStruct& r);
    void centre_on_capital(int32_t country_id);
};

} // namespace qvk
