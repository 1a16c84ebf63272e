// The game in play: the rules object, the sound object, and what the game in play keeps besides (the
// campaigns kept for undo and error reports, the summaries of the turn and the actions recorded for replay:
// the core's PlayRecord).
#pragma once

#include <memory>

#include "rules/engine/play_record.h"
#include "rules/game.h"

namespace qvk {

class Sound;

struct GamePlayState : PlayRecord {
    std::unique_ptr<Game> game;   // the rules object; none before a game is started or loaded
    std::shared_ptr<Sound> sound; // made at start-up
};

} // namespace qvk
