// The rule tables of the sample campaign (data/units.txt and data/rules.txt).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace qvk::sample {

struct UnitTypeInfo {
    int id = 0;
    std::string name;
    int cost = 0, delay = 0, limit = 0;
    int reinforce_cost = 0, elite_reinforce_cost = 0, min_supply = 0, reformable = 0, reformation_cost = 0,
        reformation_delay = 0;
    std::array<int, 13> combat{};   // tt sl sn ap sr srk opr de dm spla spld spna spnd
    std::array<float, 8> attack{};  // sa ta aa ba na ca ua ra
    std::array<float, 7> defence{}; // sd td ad bd nd cd ud
};

struct WeatherZoneInfo {
    int number = 0;
    std::string name;
    int climate = 0;
    // Per season 1 to 4: ground (3), sky (4) and sea (3) chances in percent.
    std::array<std::array<int, 10>, 4> chances{};
};

struct RuleTables {
    std::vector<UnitTypeInfo> units;                                       // by type id 0 to 21
    std::map<std::string, std::vector<std::vector<std::string>>> sections; // rows of words per [section]
    std::vector<WeatherZoneInfo> weather_zones;

    const std::vector<std::vector<std::string>>& section(const std::string& name) const;
    const std::vector<std::string>& row(const std::string& name, size_t index) const;
    std::vector<int> integers(const std::string& name, size_t index = 0) const;
    std::vector<float> reals(const std::string& name, size_t index = 0) const;
};

RuleTables read_rule_tables(const std::string& units_path, const std::string& rules_path);

} // namespace qvk::sample
