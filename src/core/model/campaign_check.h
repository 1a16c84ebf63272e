#pragma once
// Campaign files and saved games come from outside the program. Before the game uses one, every id and size
// that the rules use to index a list, an array or a map is checked, so that a damaged or hostile file is a
// clear failure of its load and never a wrong read.
#include "model/campaign.h"
#include "model/saved_game.h"
#include <memory>

namespace qvk {

// The dearest step charge a campaign may set, for a tile, a terrain feature, a road, a river or an entry of
// the movement cost list. A step adds up fewer than ten of them, so a
// route over every cell of a map stays far inside the 32-bit points the floods and searches count in.
inline constexpr int32_t highest_movement_cost = 1000;

// Throws Failure naming the first fault found: a country missing or out of place, a map of another size than
// the tile map, an id outside its range, a movement cost outside what a step may charge (a tile below 0, a
// terrain feature below -1, the mark of impassable ground), a unit of the wrong class, a rule list too short for the ids that
// index it, a record the rules read that is missing.
void check_campaign(const Campaign& campaign);
void check_saved_game(const SavedGame& game);

// The contents of a sprite data file (Snf\road.snf and the others): templates of game objects.
using SpriteDataList = GameList<std::shared_ptr<GameObject>>;

// Throws Failure when a unit of the list breaks a rule that needs no map: a transport that carries a
// transport (itself included).
void check_sprite_data_list(const SpriteDataList& list);

// The root of a read graph as a campaign, saved game or sprite data list that passed its checks; none
// otherwise. A graph of the class that fails its checks is released (its references cut, so that cycles in
// it are freed); a root of another class is left as it is. Callers that read a file treat none as an
// unreadable file.
std::shared_ptr<Campaign> checked_campaign(const std::shared_ptr<Stored>& root);
std::shared_ptr<SavedGame> checked_saved_game(const std::shared_ptr<Stored>& root);
std::shared_ptr<SpriteDataList> checked_sprite_data_list(const std::shared_ptr<Stored>& root);

} // namespace qvk
