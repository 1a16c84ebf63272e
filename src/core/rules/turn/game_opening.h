// A stored game taken up again: the rules object over the stored campaign and options, what the play record
// keeps taken from the stored game, and the rules' work that the file does not hold made anew. Every way of
// playing opens a stored game with it; what the game shows of it is the view's.
#pragma once

#include <memory>
#include <string>

namespace qvk {

class Campaign;
class Game;
class SavedGame;
struct PlayRecord;

// The rules object of the stored game, over the campaign given (the stored game's own, or the game as the
// turn began when a turn is played back) and the stored options, which it takes over; the kept campaigns, the
// summaries and the reload counts go into the record, whose recorded actions and missed messages start
// empty. With `debug_ai` the computer may play every side.
std::unique_ptr<Game> game_of_saved_game(SavedGame& saved, std::shared_ptr<Campaign> campaign, PlayRecord& play,
                                         const std::string& program_folder, bool debug_ai);

// What a stored game does not hold, made anew as it opens: the convoys that sail and wait (their lists live
// in the rules object), the sea areas and the supply map of the side to move. The fog of war, the units'
// facing and everything else of the campaign stay as they were stored.
void rebuild_opened_game(Game& game);

} // namespace qvk
