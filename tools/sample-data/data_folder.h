// Writes the whole data folder the game runs in.
#pragma once

#include <string>

namespace qvk::sample {

struct Sources {
    std::string sample_data; // tools/sample-data/data: country, unit, rule and map tables, templates
    std::string game_data;   // data/: localization.txt and qvk.ini
};

// Writes every required support file and the sample campaign under `target` (created when missing), then
// checks the folder with the game's own start-up check; throws std::runtime_error naming what failed.
void write_data_folder(const std::string& target, const Sources& sources);

} // namespace qvk::sample
