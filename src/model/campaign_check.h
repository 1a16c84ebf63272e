#pragma once
// Campaign files and saved games come from outside the program. Before the game uses one, every id and size
// that the rules use to index a list, an array or a map is checked, so that a damaged or hostile file is a
// clear failure of its load and never a wrong read.
#include <memory>
#include "model/campaign.h"
#include "model/saved_game.h"

namespace qvk {

// Throws Failure naming the first fault found: a country missing or out of place, a map of another size than
// the tile map, an id outside its range, a unit of the wrong class, a rule list too short for the ids that
// index it, a record the rules read that is missing.
void check_campaign(const Campaign& campaign);
void check_saved_game(const SavedGame& game);

// The root of a read graph as a campaign or saved game that passed its checks; none otherwise. Callers that
// read a file treat none as an unreadable file.
std::shared_ptr<Campaign> checked_campaign(const std::shared_ptr<Stored>& root);
std::shared_ptr<SavedGame> checked_saved_game(const std::shared_ptr<Stored>& root);

}  // namespace qvk
