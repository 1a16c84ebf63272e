// A new game of a campaign: the rules object with the campaign's variables and its one list of plans, and
// the first turn's state worked out before anybody moves. Every way of playing starts a game with them.
#pragma once

#include <memory>
#include <string>

namespace qvk {

class Campaign;
class Game;
class Options;
class SettingsText;
class TurnView;

// The rules object of a new game of the campaign over the options of its way of playing: the campaign's
// script variables, its master plans gathered in one list, the computer's difficulty and experience bonus
// at their start. With `debug_ai` the computer may play every side.
std::unique_ptr<Game> new_game_of_campaign(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options,
                                           const std::string& program_folder, bool debug_ai);

// The options of play as the settings file has them: fog of war, weather, undoing moves, changes during the
// game, the production delay and soft build limits, and research and diplomacy where the campaign has them.
void take_game_option_settings(Options& options, const Campaign& campaign, const SettingsText& settings);

// The first turn's state, once the sides and the options are chosen: each country's worth for a plunder
// counted afresh from what it holds, the neutral countries' units off the map, the fog of war, the weather,
// the convoys, supply, entrenchment, action points, morale and strikes, and the units' facing.
void prepare_first_turn(Game& game, TurnView& view);

} // namespace qvk
