// The ids of the kinds of terrain. They are stored in campaign files and saved games, so their values never change.
#pragma once

namespace qvk {

// A TERRAIN's id.
struct TerrainIdConstants {
    static constexpr int river = 0;
    static constexpr int forest = 1;
    static constexpr int marsh = 2;
    static constexpr int field = 3;
    static constexpr int bocage = 4;
    static constexpr int hill = 5;
    static constexpr int mountain = 6;
    static constexpr int oasis = 7;
    static constexpr int desert = 8;
    static constexpr int depression = 9;
    static constexpr int road = 10;
    static constexpr int rail = 11;
};

} // namespace qvk
