// The making of the computer's first calculation class: the chain below it, then the computer's work maps.
#include "ai/calculations/ai_position_calculations.h"

#include <utility>

namespace qvk {

AiPositionCalculations::AiPositionCalculations(std::shared_ptr<Campaign> campaign_, std::shared_ptr<Options> options_,
                                               std::string execution_path_)
    : FogOfWarCalculations(std::move(campaign_), std::move(options_), std::move(execution_path_))
{
    make_work_maps(map_height, map_width);
}

} // namespace qvk
