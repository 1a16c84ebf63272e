// What the campaign's events do for a falling country: a surrender event gives it a rump territory under a
// new seat of government. (Its free unit events, which hand some of its units to an ally, are in
// surrender_scripts.h.)
#pragma once

#include <cstdint>

namespace qvk {

class Game;
class Surrender1Event;
class TurnView;

// A surrender event (of the country, with an answered decision when `linked`) fires for the falling country
// and gives it a rump territory: whether one fired.
bool surrender_events_fire(Game& game, TurnView& view, int32_t country_id, bool linked);
void transfer_rump_territory(Game& game, TurnView& view, const Surrender1Event& event, int32_t country_id);

} // namespace qvk
