// A window header that asks for an amphibious transport by its bare number: the unit-id check must refuse it.
#pragma once
inline bool lands_troops(const Unit& unit) { return unit.id == 21; }
