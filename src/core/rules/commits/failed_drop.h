// A paratroop drop that came down on a tile an unseen enemy holds: what is left of the paratroops, whether
// they are shattered, and where the survivors come down. The player's drop reckons the survivors and records
// them, a replayed drop takes them from its record; both play the same outcome, each at its own pace.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/map_position.h"

namespace qvk {

class Game;
class Unit;

// How the outcome is shown.
struct FailedDropSteps {
    // The paratroops are shattered (they still stand on the drop tile).
    std::function<void(const Unit& paratroops)> shattered;
    // The explosion on the drop tile and the map drawn again after it.
    std::function<void(const MapPosition& drop_tile)> exploded;
};

// The strength the paratroops of `own_tile` keep after their failed drop on `drop_tile`, where they now stand
// in place of the contact unit: theirs less the losses the contact deals them, estimated with the contact
// back on the drop tile and the paratroops back on their own tile. They stand on the drop tile again
// afterwards, their own tile empty.
int32_t failed_drop_survivors(Game& game, const MapPosition& own_tile, const MapPosition& drop_tile,
                              const std::shared_ptr<Unit>& contact);

// The outcome of the failed drop on `drop_tile`, where the paratroops stand in place of the contact unit:
// with `survivors` below 1, or no empty land tile beside the drop tile, they are shattered and leave the map;
// else they keep `survivors` as their strength; with no survivors known (an old record), neither. Then the
// contact holds the drop tile again. Answers the empty tile beside it that the survivors come down on (they
// are not placed there yet), none when none survived.
std::optional<MapPosition> settle_failed_drop(Game& game, const FailedDropSteps& steps,
                                              const std::shared_ptr<Unit>& paratroops,
                                              const std::shared_ptr<Unit>& contact, const MapPosition& drop_tile,
                                              std::optional<int32_t> survivors);

// The player's failed drop played out (settle_failed_drop with the survivors reckoned): the survivors stand on
// the tile beside the drop tile (the fog map following); shattered, they earn the contact an honour (their
// name and `kind_text`, the kind's text alone without a name, a tab, an apostrophe and the year's last two
// digits) and the drop tile is left spotted. Answers where the survivors stand.
std::optional<MapPosition> commit_failed_drop(Game& game, const FailedDropSteps& steps,
                                              const std::shared_ptr<Unit>& paratroops,
                                              const std::shared_ptr<Unit>& contact, const MapPosition& drop_tile,
                                              int32_t survivors, const std::string& kind_text);

} // namespace qvk
