// The readable text files of the data folder: the rule tables in Inf and the script templates.
#pragma once

#include "rule_tables.h"

#include <string>

namespace qvk::sample {

// Writes the eleven Inf files describing the sample campaign's rule tables into `folder`.
void write_inf_files(const std::string& folder, const RuleTables& rules);

// Copies the script and plan templates from `source` (data/templates) into `folder` (Templates).
void write_templates(const std::string& folder, const std::string& source);

} // namespace qvk::sample
