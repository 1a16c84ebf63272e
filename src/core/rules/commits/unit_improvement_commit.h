// The writes of the player's orders given through the unit dialogs, without a window: strength points bought
// for a unit, a unit's or a resource's level raised or lowered on its copy and the copy put in its place, and
// a unit's new name. The dialogs ask and show; these change the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qvk {

class Country;
class Game;
class MapPosition;
class Resource;
class Unit;

// The unit takes the bought strength points and the experience it has after them.
void reinforce_unit(Unit& unit, int32_t points, float experience);

// The reinforced unit's turn is over (no action points, no strikes) and its controller pays the price.
void pay_for_reinforcement(Game& game, Unit& unit, int32_t price);

// The level `k` (1 to 3) of the unit's copy becomes `level`; for the kinds whose picture follows the first
// level, the picture steps with it (`up` or down). The copy's research values and cost follow at
// `base_cost`.
void step_upgrade_level(Game& game, Unit& copy, int32_t k, int32_t level, bool up, int32_t base_cost);
// The resource copy's level becomes `level`.
void step_upgrade_level(Resource& copy, int32_t level);

// The upgraded unit's copy replaces the unit on `at` (the fog map there following): it has no action points
// and no strikes left; `payer` pays `cost`.
void commit_unit_upgrade(Game& game, const std::shared_ptr<Unit>& copy, const MapPosition& at, Country& payer,
                         int32_t cost);
// The upgraded resource's copy replaces the resource on `at`; `payer` pays `cost`.
void commit_resource_upgrade(Game& game, const std::shared_ptr<Resource>& copy, const MapPosition& at, Country& payer,
                             int32_t cost);

// Whether the unit may be called `name`: its own name, no name at all (many units have none), or a name no
// other unit of its country and kind bears and the country's build list does not hold for the kind.
bool unit_name_free(const Game& game, const Unit& unit, const std::string& name);
// The unit takes the name, and the build list of its country and kind with it: the old name's entry takes
// the new name, or the new name is added once; a unit left without a name takes its old name off the list.
void rename_unit(Game& game, Unit& unit, const std::string& name);

} // namespace qvk
