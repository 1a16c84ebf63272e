// The synthesised sound effects of the Sound folder.
#pragma once

#include <string>
#include <vector>

namespace qvk::sample {

// Writes one mono 16-bit PCM wave file per name ("click.wav" ...) into `folder`.
void write_sounds(const std::string& folder, const std::vector<std::string>& wave_names);

} // namespace qvk::sample
