// A window header that sets a unit's strength: the model-write check must refuse it.
#pragma once
inline void reinforce_on_screen(WrittenUnit& unit) { unit.set_strength(10); }
