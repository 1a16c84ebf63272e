// What a convoy carries this turn and what a submarine sinks of it: shared by the raids of the end of turn
// and by the computer's reckoning of its convoys, which weighs the same raids without sinking anything.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/map_position.h"

namespace qvk {

class ConvoyEvent;
class ResourceCalculations;
class Sub;

namespace convoy_raids {

// Where the submarines stand that may raid the convoys of the side ending its turn: the other side's, of a
// country at war, hunting; column by column.
std::vector<MapPosition> hunting_submarines(const ResourceCalculations& game);

// The percent of the convoy's amount that sails in the campaign's season.
int32_t season_share(const ResourceCalculations& game, const ConvoyEvent& convoy);

// The country whose land ships a minor's or a surrendered country's goods.
int32_t source_controller(const ResourceCalculations& game, int32_t source_id);

// The MPP the convoy carries: its share of the source's income (for a major, with what the major has
// received by convoy so far this turn, `received` by major 1 to 6), in the season's share.
int32_t planned_amount(ResourceCalculations& game, const ConvoyEvent& convoy, const std::array<int32_t, 7>& received);

// Whether the submarine at `position` may strike the convoy: it is of the convoy's enemies, no warship of
// the convoy's side at war stands next to it, the season lets convoys sail, the sea is not iced over and
// the convoy still carries something (`lost` of `amount`).
bool may_strike(const ResourceCalculations& game, const Sub& sub, const MapPosition& position,
                const ConvoyEvent& convoy, int32_t lost, int32_t amount);

// The MPP the submarine sinks: a roll by its strength and its lead in anti-submarine research, by its
// country's raid multiplier, the season's share and the turn's length, at most what is left.
float strike_loss(ResourceCalculations& game, const Sub& sub, const ConvoyEvent& convoy, int32_t lost, int32_t amount);

} // namespace convoy_raids
} // namespace qvk
