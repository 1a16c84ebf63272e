// Writes the stored graphs of the data folder: the sprite data files and the sample campaign.
#pragma once

#include "campaign_builder.h"

#include <string>

namespace qvk::sample {

// Writes a stored object graph to a file with the game's own writer, all or nothing.
void write_stored_graph(const Stored& root, const std::string& native_path);

// The eight files of the Snf folder (`folder` must exist).
void write_sprite_data_files(const std::string& folder, const SampleData& data);

// The campaign file and its campaign folder (campaign.ini, Interface, Media) in the campaigns folder.
void write_campaign(const std::string& campaigns_folder, const SampleData& data);

} // namespace qvk::sample
