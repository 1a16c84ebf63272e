// A window header that asks for the sea and for neutral control by their bare country ids, one each way round:
// the check must refuse both.
#pragma once
inline bool at_sea(const Tile& tile) { return tile.country_id == 0; }
inline bool neutral_held(const Tile& tile) { return 7 == tile.control_id; }
