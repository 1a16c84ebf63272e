// A turn as it travels from one player to the other, in an e-mail or over a network: the saved game of the
// turn, whose `campaign` is the game after the turn was ended, whose `last_campaign` is the game as the
// turn began (what the other side's replay starts from), and whose `replay_list` holds the turn's actions.
//
// Everything read here comes from the other player and is treated as hostile: a size limit far below the
// stored-graph reader's own, the hardened reader, the saved-game checks of the model, and a first check of
// every replay record against the game the turn began with. A turn that fails any of them is refused with
// a text that says why, and nothing of it is kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/campaign.h"
#include "model/replay_struct.h"
#include "model/saved_game.h"
#include "support/political_alignments.h"

namespace qvk {

// The largest turn accepted, in stored bytes (the sample campaign's turn is well under a megabyte).
inline constexpr std::uintmax_t largest_turn_bytes = std::uintmax_t(8) << 20;
// The most replay records one turn may hold.
inline constexpr int32_t most_turn_replay_records = 20000;

// The turn's stored graph, as written to a file or a connection.
std::string turn_bytes(const SavedGame& turn);

// What reading a turn gives: the turn, or none and the reason it was refused.
struct TurnReading {
    std::shared_ptr<SavedGame> turn;
    std::string refusal;
};

// Reads the bytes of a turn and checks them. A turn with a replay list must carry the game it began with.
TurnReading read_turn(std::string_view bytes);

// Writes the turn's file, replacing an older one whole (never a torn file). Throws FileError.
void write_turn_file(const std::string& game_path, const SavedGame& turn);
// Reads and checks a turn's file; a file larger than the limit is refused unread.
TurnReading read_turn_file(const std::string& game_path);

// The first fault of a replay list against the game the turn began with, empty when there is none: a
// record of no kind, a tile off the map, a move or a strike from a tile where no unit stands (nor got to
// by an earlier record), a strength out of range, a country that does not exist, a follow-up record with
// nothing before it. The replay itself tests every record again as it plays it.
std::string replay_list_refusal(const Campaign& start, const LinkedList<std::shared_ptr<ReplayStruct>>& list);

// What a network turn of the other side changed that no turn of the other side can change, empty when
// there is nothing. `before` is this side's game as it handed the turn over, `after` the game that came back,
// `side` this side's alignment. The other side's moves, combats, scripts and end of turn change this side's
// units, production points and countries in ways this side cannot play again (they rest on the other side's
// own random draws), but some things one turn of the rules cannot do:
// - the research of this side's majors moves only in this side's own turns;
// - the date moves on to the one the turn leads to, and no further;
// - a country changes its side, goes to war or out of it, surrenders, is liberated or annexed only when a
//   scripted event of the campaign that could have fired names it, a capital of it or of its parent was
//   taken, or, for a country not at war, a declaration of war drew it to this side or the other side's
//   diplomacy chits on it could move it (into the war only when one success reaches full readiness);
// - the war ends only by a victory event whose side holds all it asks on the turn's date, or past the
//   campaign's end date.
std::string other_side_turn_refusal(const Campaign& before, const Campaign& after, Alignment side);

// What a turn changed of the forces of the side that played it that one turn of the rules cannot change, empty
// when there is nothing. `before` is the game the turn began on, `records` every action recorded in the turn,
// `after` the game the turn sent, `side` the sender's alignment. Checked:
// - each of the side's units stands where it stood, or where the records moved, placed or landed it; a unit
//   with no record comes only from a scripted event that could have fired (new units, escaping units,
//   partisans), a loop's finish tile or a country that joined, went to war or surrendered in the turn; a unit
//   moves with no record, as far as it goes, only off land that the terms of a country that surrendered in the
//   turn hand over, from where the records left it;
// - experience no more than a unit gathers, strength no more than full strength or the elite points its
//   experience allows (and for a unit that was on the map, no more than its records reinforced it by),
//   supply (a point more for troops landed from an amphibious transport) and entrenchment within their ranges;
// - no country above the most MPP a country holds, and the MPP of the side's majors and minors (and of the
//   countries of no side) no more than their stock at the turn's start and the most one turn yields (every
//   resource of the map, the plunder of a first surrender, refunds) less what they paid at least, whichever of
//   them paid: the units its production lists gained, those it placed from no production list, loop or dive,
//   its new research and diplomacy chits, the new commanders of its HQs and the levels its units and resources
//   were raised by;
// - the picture of a tank group, an air fleet or a bomber on the map steps with its first level, and only so.
// Taken as they come: which of the scripted events fired, the rolls of combat, supply and research, and the
// side's spending below those bounds.
std::string own_side_turn_refusal(const Campaign& before, const LinkedList<std::shared_ptr<ReplayStruct>>& records,
                                  const Campaign& after, Alignment side);

} // namespace qvk
