// Builds the sample campaign and the sprite data templates through the model classes.
#pragma once

#include "countries.h"
#include "rule_tables.h"
#include "sample_map.h"

#include "model/campaign.h"
#include "support/stored_containers.h"

#include <memory>

namespace qvk::sample {

struct SampleData {
    const std::vector<CountryInfo>& countries;
    const RuleTables& rules;
    const SampleMap& map;
};

// The 1939 campaign of Europe and its surroundings.
std::shared_ptr<Campaign> build_campaign(const SampleData& data);

// The sprite data lists of the Snf folder: the templates of the map objects and units, each list a
// GAME_LIST of GAME_OBJECT.
GameList<std::shared_ptr<GameObject>> link_templates(int terrain_id); // roads (10) or railways (11): every link
GameList<std::shared_ptr<GameObject>> resource_templates(const RuleTables& rules);
GameList<std::shared_ptr<GameObject>> unit_templates(const SampleData& data);
GameList<std::shared_ptr<GameObject>> arrow_templates();
GameList<std::shared_ptr<GameObject>> river_templates();
GameList<std::shared_ptr<GameObject>> terrain_templates(const RuleTables& rules);
GameList<std::shared_ptr<GameObject>> tile_templates();

// The side masks engineers can order: a run of 1, 3, 5 or 7 neighbouring sides in four orientations.
const std::array<int, 16>& fortification_masks();

// The picture of each resource type in the resource sheet (the fortifications follow from 8 on).
int resource_picture(int resource_type);

} // namespace qvk::sample
