/*
 * Builds the rules object in two steps: the constructor only hands the campaign, options and path
 * down the chain, then the factory runs the set-up that works out the land and naval connection
 * maps before the caller gets the object.
 */
#include "rules/game.h"

namespace qvk {

Game::Game(std::shared_ptr<Campaign> campaign_, std::shared_ptr<Options> options_, std::string execution_path_)
    : AiResearchCalculations(std::move(campaign_), std::move(options_), std::move(execution_path_))
{}

std::unique_ptr<Game> Game::load_sprite_data_files(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options,
                                                   std::string execution_path)
{
    // The constructor is protected, so std::make_unique could not call it.
    std::unique_ptr<Game> game(new Game(std::move(campaign), std::move(options), std::move(execution_path)));
    game->initialize();
    return game;
}

void Game::initialize()
{
    // The land and sea areas of the campaign as loaded.
    calculate_land_connection_map(false);
    calculate_naval_connection_map(false);
}

} // namespace qvk
