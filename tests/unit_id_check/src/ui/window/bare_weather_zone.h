// A window header that asks for a cell in no weather zone by the bare zone number: the check must refuse it.
#pragma once
inline bool in_no_zone(const Campaign& c, int x, int y) { return c.weather_map.item(x, y) == 0; }
