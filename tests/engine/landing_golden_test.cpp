// Golden cases: whole landing requests over every runway condition and anti-ice
// setting, each run with both approach-speed codes, and enroute requests over
// weight, temperature and ice vanes. Cases are set and read by member name and the
// drivers called through the procedure registry, as the engine probe does.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/landing_test_support.h"

namespace {

struct GoldenCase {
  std::string name;
  std::string inputs;
  std::string expected;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

// The golden file: "[name]", then "in  Name=value ...", then "out Name=value ...".
std::vector<GoldenCase> ReadGolden(const std::string& file) {
  std::vector<GoldenCase> cases;
  std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/tests/engine/golden/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      cases.push_back({line.substr(1, line.find(']') - 1), "", ""});
    } else if (!cases.empty() && line.rfind("in ", 0) == 0) {
      cases.back().inputs = line.substr(3);
    } else if (!cases.empty() && line.rfind("out ", 0) == 0) {
      cases.back().expected = line.substr(4);
    }
  }
  return cases;
}

void ExpectMembers(const perf::Engine& e, const std::string& expected, const std::string& context) {
  std::istringstream in(expected);
  std::string item;
  int count = 0;
  while (in >> item) {
    const auto eq = item.find('=');
    const std::string name = item.substr(0, eq);
    EXPECT_NEAR(landing_test::Get(e, name), std::stod(item.substr(eq + 1)), 1e-6) << context << ": " << name;
    ++count;
  }
  EXPECT_GT(count, 0) << context << ": no expected values";
}

std::string RowName(const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; }

class CalcLandingGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(CalcLandingGolden, GivesTheRecordedResults) {
  // Cases 2 and 3 of the landing window load the approach-speed code into Flaps
  // (1 "Vref", 3 "Vref+10"); the computation does not read it.
  for (const char* approachSpeed : {"Flaps=1", "Flaps=3"}) {
    perf::Engine e = landing_test::Case(GetParam().inputs + " " + approachSpeed);
    landing_test::Call("CalcLanding", e);
    ExpectMembers(e, GetParam().expected, approachSpeed);
  }
}

INSTANTIATE_TEST_SUITE_P(Landing, CalcLandingGolden, testing::ValuesIn(ReadGolden("calc_landing.txt")), RowName);

class ServiceCeilingGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ServiceCeilingGolden, GivesTheRecordedResults) {
  perf::Engine e = landing_test::Case(GetParam().inputs);
  landing_test::Call("DoServiceCeiling", e);
  ExpectMembers(e, GetParam().expected, "enroute");
}

INSTANTIATE_TEST_SUITE_P(Enroute, ServiceCeilingGolden, testing::ValuesIn(ReadGolden("service_ceiling.txt")), RowName);

TEST(GoldenFiles, CoverEveryRunwayConditionAndAntiIceSetting) {
  std::set<std::pair<int, int>> covered;
  for (const GoldenCase& c : ReadGolden("calc_landing.txt")) {
    const perf::Engine e = landing_test::Case(c.inputs);
    covered.insert({e.RwyCond, e.EAI});
  }
  for (int cond = 0; cond <= 6; ++cond) {
    for (int eai = 0; eai <= 2; ++eai) EXPECT_TRUE(covered.count({cond, eai})) << cond << ", " << eai;
  }
  EXPECT_FALSE(ReadGolden("service_ceiling.txt").empty());
}

}  // namespace
