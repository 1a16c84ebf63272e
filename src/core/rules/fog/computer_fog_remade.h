// How much of the computer's fog map its last remaking in this thread marked again: the whole map after a
// far-reaching change, else only the cells around the cells that changed since the map before.
#pragma once

#include <cstddef>

namespace qvk {

struct ComputerFogRemade {
    size_t cells_marked = 0; // the cells cleared and marked again
    size_t map_cells = 0;    // the cells of the map
};

const ComputerFogRemade& last_computer_fog_remade();

} // namespace qvk
