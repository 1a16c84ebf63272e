// The weather phase: every weather zone draws a new ground, sky and sea state from the chances of its season,
// with transition periods around the season changes; then frost and mud spread between neighbouring zones.
#pragma once

#include "rules/engine/saved_game_folders.h"

namespace qvk {

class Game;

// With logging, the draws are written to weather.log (the season named in the player's language).
void handle_weather(Game& game, bool logging, const TextOfKey& texts);
void set_weather_log_header(const Game& game);

} // namespace qvk
