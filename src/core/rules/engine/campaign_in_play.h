// What a rules object plays: the campaign and the options, the program folder its files are under, and the
// size of the campaign's map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/campaign.h"
#include "support/options.h"

namespace qvk {

struct CampaignInPlay {
    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Options> options;
    std::string execution_path; // the program folder, ending with a backslash

    int32_t map_width = 0; // of the campaign's tile map
    int32_t map_height = 0;
};

} // namespace qvk
