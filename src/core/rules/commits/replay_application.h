// A recorded turn applied to the game record by record: the moves, strikes and changes of countries that a
// computer's pass, the other player's e-mail turn or a network turn recorded. The record changes the game
// here; the view is told what to show as it does (rules/commits/replay_view.h).
//
// A record may come from the other player: every record is tested against the game before it is applied
// (replay_record_refusal), and one that fails is skipped with the reason.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/map_position.h"
#include "rules/engine/position_lists.h"
#include "support/stored_containers.h"

namespace qvk {

class Game;
class ReplayStruct;
class ReplayView;
class Unit;

using ReplayList = LinkedList<std::shared_ptr<ReplayStruct>>;

// Empty when the list's record at the cursor (from 1) may be applied to the game as it stands, else why not.
std::string replay_record_refusal(const Game& game, const ReplayList& list, int32_t cursor);

// Whether the list's record at the index is a continuation of the given type: one without tiles, which
// belongs to the record before it.
bool is_replay_continuation(const ReplayList& list, int32_t index, int32_t type);

// Applies the record at the cursor. A record may take the continuation records behind it off the list.
void apply_replay_record(Game& game, ReplayList& list, int32_t cursor, ReplayView& view);

// The list's records applied one by one, each tested first; a refused one is skipped and told to the view
// (replay_refused). The routines a record calls may record again (a join records its units) into the list: in
// the walk it is a fresh one, dropped after it, so that the walk sees only what was played; the list is whole
// again afterwards. `after_record` follows each record.
void play_replay_list(Game& game, ReplayList& list, ReplayView& view, const std::function<void()>& after_record);

// Whether the unit kind shows its motorised picture on a long move.
bool unit_motorisable(const Unit& unit);

// The sprite row of a country's unit pictures: the major itself, 7 for an Allied minor, 8 for an Axis minor.
int32_t unit_sprite_row(const Game& game, int32_t country_id);

} // namespace qvk
