#pragma once
// The game's names for making and addressing its map layers. A Map is addressed by column x and row y; every
// caller tests a position against the map size first (an outside position is a reported failure).
#include "support/stored_containers.h"
#include <memory>
#include <type_traits>

namespace qvk {

// A new layer of `rows` rows and `columns` columns, every cell empty; the rules object makes its work maps
// with (map_height, map_width).
template <class T>
Map<T> make_map(int rows, int columns)
{
    return Map<T>(columns, rows);
}

// Cells of reference layers (tiles, terrain, resources, units, texts, plans, waypoints).
template <class T>
const T& item_on_map(const Map<T>& map, int x, int y)
{
    static_assert(StoredValue<T>::kind == Kind::reference, "item_on_map reads reference layers");
    return map.item(x, y);
}
template <class T, class V>
void put_on_map(Map<T>& map, V&& value, int x, int y)
{
    static_assert(StoredValue<T>::kind == Kind::reference, "put_on_map writes reference layers");
    map.put(std::forward<V>(value), x, y);
}

inline int item_on_integer_map(const Map<int>& map, int x, int y) { return map.item(x, y); }
inline void put_on_integer_map(Map<int>& map, int value, int x, int y) { map.put(value, x, y); }

inline float item_on_real_map(const Map<float>& map, int x, int y) { return map.item(x, y); }
inline void put_on_real_map(Map<float>& map, float value, int x, int y) { map.put(value, x, y); }

} // namespace qvk
