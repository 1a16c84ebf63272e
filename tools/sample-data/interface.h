// The interface pictures of the Interface folder and of its Allied (A) and Axis (B) sets.
#pragma once

#include "countries.h"
#include "picture.h"

#include <string>
#include <vector>

namespace qvk::sample {

// Writes the names of a dialog picture's buttons on it, where the dialog places the buttons (nothing for
// a picture without buttons), in the ink colour over a one-pixel shade.
void write_button_names(Picture& p, const std::string& picture, Colour shade, Colour ink);

// Writes Interface, Interface/A and Interface/B under `folder` (the Interface folder, which must exist).
void write_interface(const std::string& folder, const std::vector<CountryInfo>& countries);

} // namespace qvk::sample
