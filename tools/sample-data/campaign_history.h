// The history of the sample campaign as scripted events: who enters the war and when, the pushes of the
// neutral countries towards a side, the decisions put to the player, the surrenders and their terms, the
// convoys across the Atlantic, the partisans, and the victory of either side.
#pragma once

#include "sample_map.h"

#include "model/campaign.h"

namespace qvk::sample {

// Adds the events to the campaign; places are found by their names on the map.
void add_campaign_history(Campaign& campaign, const SampleMap& map);

} // namespace qvk::sample
