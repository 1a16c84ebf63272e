// The rules object: the last class of the chain of calculation classes over GameEngine. The window makes one
// when a game is started or loaded and keeps it as long as that game is on the screen.
#pragma once

#include <memory>
#include <string>

#include "ai/calculations/ai_research_calculations.h"

namespace qvk {

class Game : public AiResearchCalculations {
public:
    // Makes the rules object for a campaign in play: the set-up of every class of the chain, then the
    // connection maps of the campaign as loaded.
    static std::unique_ptr<Game> load_sprite_data_files(std::shared_ptr<Campaign> campaign,
                                                        std::shared_ptr<Options> options, std::string execution_path);

protected:
    Game(std::shared_ptr<Campaign> campaign, std::shared_ptr<Options> options, std::string execution_path);

    // The set-up that needs the whole chain, run once the object is complete.
    void initialize();
};

} // namespace qvk
