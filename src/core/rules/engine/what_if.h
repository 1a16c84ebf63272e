// The game seen as if something were otherwise, for a query that must see it so: a unit on a cell (or the
// cell empty), a fog value, the whole fog map, a unit's strength or action points, an option. Each change
// made through the scope is put back when it ends, however it ends, the last first. The shared options are
// never written: an option is changed in a copy that the rules object reads while the scope lasts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "support/fog_states.h"

namespace qvk {

class GameEngine;
class MapPosition;
class Options;
class Unit;

class WhatIf {
public:
    explicit WhatIf(GameEngine& engine) : engine_(engine) {}
    ~WhatIf();
    WhatIf(const WhatIf&) = delete;
    WhatIf& operator=(const WhatIf&) = delete;

    // The cell holds `unit` (none: it stands empty); the unit it held comes back, where another now stands.
    void put_unit(std::shared_ptr<Unit> unit, const MapPosition& position);
    // The fog map holds `value` on the cell.
    void put_fog(Fog value, const MapPosition& position);
    // The fog map holds `cells` (as many as it has).
    void put_fog_cells(std::vector<Fog> cells);
    // The unit's strength comes back as it is now, whatever is done to it meanwhile.
    void keep_strength(Unit& unit);
    void set_strength(Unit& unit, int32_t strength);
    void set_action_points(Unit& unit, int32_t action_points);
    // The rules object reads the option as `value`.
    void set_option(bool Options::*option, bool value);

private:
    GameEngine& engine_;
    std::shared_ptr<Options> shared_options_; // while the rules object reads a copy
    std::vector<std::function<void()>> undo_;
};

} // namespace qvk
