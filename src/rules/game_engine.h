// The root of the rules object: the campaign and options in play, the game's one random sequence, the work
// maps and the queries that every rule asks of the map.
//
// The rules object is one Game, built as a chain of calculation classes over GameEngine. Routines that a
// higher class calls but a lower class defines are virtual here. A GameEngine is never made on its own:
// Game::load_sprite_data_files makes the whole chain and then runs the set-up that needs all of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/random_sequence.h"

namespace qvk {

class Campaign;
class Options;

class GameEngine {
public:
    virtual ~GameEngine() = default;
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // ---- random numbers: every random decision of the game goes through these two ----

    // An integer between low and high, both included; the end values come half as often as the others.
    int32_t random_integer(int32_t low, int32_t high);
    // True with a chance of about `percentage` percent: always for 100 or more, never below 0.
    bool random_boolean(int32_t percentage);

    void set_debug_ai(bool b) { debug_ai = b; }

    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Options> options;
    std::string execution_path;  // the program folder, ending with a backslash

    RandomSequence rnd;  // seeded from the time of day when the rules object is made
    bool debug_ai = false;

    int32_t map_width = 0;   // of the campaign's tile map
    int32_t map_height = 0;

protected:
    // The set-up of the root: the arguments, the map size, the work maps and the seed.
    GameEngine(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options, std::string execution_path);
};

} // namespace qvk
