// Where two stored object graphs differ: both are walked from their roots side by side, reference by
// reference, and each place where a class, a value or the length of an array storage differs is named by
// its path from the root ("CAMPAIGN.country_array.area[12].DIPLOMACY.chit_array.area[3]: 2 against 1").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/stored_class.h"

namespace qvk::autoplay {

std::vector<std::string> graph_differences(const Stored& first, const Stored& second, size_t most = 10);

} // namespace qvk::autoplay
