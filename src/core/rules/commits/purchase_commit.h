// The unit bought in production as it goes on the map, without a window.
#pragma once

#include <cstdint>
#include <memory>

namespace qvk {

class Campaign;
class Unit;

// The set of unit pictures of the unit's nation: a major's own (1 to 6), the Allied minors' (7), the Axis
// minors' (8), or the neutrals' (0).
int32_t nation_set_of(const Campaign& campaign, const Unit& unit);

// A copy of the bought unit, ready to be placed: under the control of its country's parent, with the picture
// of its type in its nation's set (the level's picture for the four types that have levels) and the
// campaign's initial morale.
std::shared_ptr<Unit> unit_placed_from_purchase(const Campaign& campaign, const Unit& bought);

} // namespace qvk
