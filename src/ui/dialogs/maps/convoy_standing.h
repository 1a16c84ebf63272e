// What the convoy map reads of a convoy: whether it is shown at all, whether its route can run, whether its
// two countries have reached their thresholds, and how many production points it carries this turn, which
// the map works out itself from the campaign as it stands. Plain reads of the rules object; nothing here
// changes the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "support/country_ids.h"
#include "support/stored_containers.h"

namespace qvk {

class ConvoyEvent;
class Country;
class Game;

using ConvoyList = LinkedList<std::shared_ptr<ConvoyEvent>>;

// The receiver is of a side and the sender of the same side or surrendered.
bool convoy_on_sides(const Game& game, const ConvoyEvent& convoy);
// The receiver has surrendered, the sender has surrendered to the receiver's other side, or either of them
// is annexed.
bool convoy_excluded(const Game& game, const ConvoyEvent& convoy);
// Both ports keep a strength of 5 or more and neither is held against the convoy.
bool convoy_route_open(const Game& game, const ConvoyEvent& convoy);
// Both countries have reached their activation thresholds.
bool convoy_triggered(const Game& game, const ConvoyEvent& convoy);

// A shown convoy carries its flag, and sails for its side without being excluded.
bool convoy_shown(const Game& game, const ConvoyEvent& convoy);
// Its countries are ready but its route is closed.
bool convoy_failed(const Game& game, const ConvoyEvent& convoy);
// Its countries are ready and its route is open.
bool convoy_runs(const Game& game, const ConvoyEvent& convoy);

// The country is played by the side to move: its own side's, or surrendered to it.
bool controlled_by_side_to_move(const Game& game, const Country& country);

// What each major power (1 to 6; item 0 unused) receives by convoy, the list walked in order: a major's
// own convoy passes on a share of its income and of what earlier convoys brought it.
using ConvoyTotals = std::array<int32_t, CountryIdConstants::last_major + 1>;
ConvoyTotals convoy_totals(const Game& game, const ConvoyList& convoys);

// The share of an income a convoy carries at a seasonal rate: the percentage taken first and truncated,
// then the rate, truncated again.
constexpr int32_t convoy_share(int32_t income, int32_t percentage, int32_t rate)
{
    return (income * percentage) / 100 * rate / 100;
}

// The production points the convoy carries this turn, with what its sender has received by convoy.
int32_t convoy_amount(const Game& game, const ConvoyEvent& convoy, const ConvoyTotals& totals);

// The seasonal rate of the convoy in the campaign's season, in percent.
int32_t convoy_season_rate(const Game& game, const ConvoyEvent& convoy);

} // namespace qvk
