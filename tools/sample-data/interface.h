// The interface pictures of the Interface folder and of its Allied (A) and Axis (B) sets.
#pragma once

#include "countries.h"
#include "picture.h"

#include <string>
#include <vector>

namespace qvk::sample {

// Writes Interface, Interface/A and Interface/B under `folder` (the Interface folder, which must exist).
void write_interface(const std::string& folder, const std::vector<CountryInfo>& countries);

} // namespace qvk::sample
