// Which way each unit's picture faces. A unit faces the enemy it is most concerned with; without one near
// it faces the way its country's pictures face by default; among friends it turns with the majority.
// The facing is kept in two bits of the unit's edge_id: bit 3 faces east, bit 5 is mirrored and faces west.
#pragma once

namespace qvk {

class Game;

// Without unit pictures every unit faces east. In a replay the enemies the watcher cannot see are those of
// the computer's fog.
void verify_mirror_status_of_unit_map(Game& rules, bool three_d_units, bool playing_replay);

} // namespace qvk
