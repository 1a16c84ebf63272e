// The sample campaign's lists for the computer player: what each major power buys, where it puts its
// research and its diplomacy, and the plans with which it opens and fights its wars.
#pragma once

#include "event_making.h"

#include "model/campaign.h"

namespace qvk::sample {

void add_computer_lists(Campaign& campaign, const Places& at);

} // namespace qvk::sample
