// One attack on a map position and everything it changes on the map: the strike (or, on an occupied town,
// port or field, the strike on the resource and the follow-up on its unit), its records for replay, the
// destroyed units and their losses, the MPP a bombed resource costs, the turn's losses summary and battle
// honours, and in the attacking player's turn the overrun fortification and the emptied tile changing hands.
// The view is told what to show as it goes (rules/commits/combat_view.h).
//
// In the computer's turn nothing is shown, destroyed units stay on the map and the strengths end as they
// began: the pass applies the record's strengths itself and the replay shows the fight.
#pragma once

#include <string>

namespace qvk {

class Campaign;
class CombatView;
class Game;
class MapPosition;
struct CombatFlags;

// The attacker's tile must hold a unit; the defender's an enemy unit, a resource, or both.
void commit_unit_combat(Game& game, const MapPosition& attacker_position, const MapPosition& defender_position,
                        const CombatFlags& flags, CombatView& view);

// "'" and the last two digits of the campaign's year, as a battle honour carries it.
std::string battle_honours_year(const Campaign& campaign);

} // namespace qvk
