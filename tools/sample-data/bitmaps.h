// The map sprite sheets of the Bitmaps folder.
#pragma once

#include "countries.h"

#include <string>
#include <vector>

namespace qvk::sample {

// Writes the 41 pictures of the Bitmaps folder into `folder` (which must exist).
void write_bitmaps(const std::string& folder, const std::vector<CountryInfo>& countries);

}  // namespace qvk::sample
