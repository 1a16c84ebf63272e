// The map sprite sheets of the Bitmaps folder.
#pragma once

#include "countries.h"
#include "picture.h"

#include <string>
#include <vector>

namespace qvk::sample {

// Writes the 41 pictures of the Bitmaps folder into `folder` (which must exist).
void write_bitmaps(const std::string& folder, const std::vector<CountryInfo>& countries);

// Resource picture 1 to 68 of the resource sheet (temperate look) drawn into a 128 x 77 cell.
void draw_resource_picture(Picture& cell, int picture);

} // namespace qvk::sample
