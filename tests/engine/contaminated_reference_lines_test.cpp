// Reference-line helpers of the contaminated-runway correction stages, called by
// name through the engine registry as the wrappers' stages reach them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

// One line family as the correction charts give it: labels in slot order of the lines.
struct Family {
  const char* name;
  std::vector<double> labels;
  std::vector<int> slots;
};

void PrintTo(const Family& c, std::ostream* os) { *os << c.name; }

std::vector<double> Steps(double first, double step, int count) {
  std::vector<double> v;
  for (int k = 0; k < count; ++k) v.push_back(first + step * k);
  return v;
}
std::vector<int> Slots(int first, int count) {
  std::vector<int> v;
  for (int k = 0; k < count; ++k) v.push_back(first + k);
  return v;
}

const std::vector<Family>& Families() {
  static const std::vector<Family> kFamilies = {
      {"DepthLinesTOdistCntam", Steps(4000, 1000, 9), Slots(1, 9)},
      {"DepthLinesTOdistWetSnowFlapsUp", {4487, 5437, 6368, 7299, 8230, 9181, 10112, 11062, 11993}, Slots(1, 9)},
      {"SlopeLinesTOdistSlushWetDrySnow", Steps(4000, 2000, 5), Slots(1, 5)},
      {"SlopeLinesTOdistWetSnowFlapsUp", {4500, 6400, 8250, 10150, 12000}, Slots(1, 5)},
      {"SlopeLinesTOdistCompSnowFlapsUp", Steps(2470, 1080, 7), Slots(1, 7)},
      {"SlopeLinesTOdistCompSnowFlapsAppr", Steps(2370, 562, 9), Slots(1, 9)},
      {"SlopeLinesV1WetCompSnowFlapsUp", Steps(90, 2, 12), Slots(1, 12)},
      {"SlopeLinesV1CompSnowFlapsAppr", Steps(90, 2, 8), Slots(1, 8)},
      {"SlopeLinesV1WetFlapsAppr", Steps(90, 2, 7), Slots(1, 7)},
      {"SlopeLinesTOdistWetFlapsUp", Steps(2797, 1030, 7), Slots(1, 7)},
      {"SlopeLinesTOdistWetFlapsAppr", Steps(2710, 570, 9), Slots(1, 9)},
      {"SlopeLinesTOdistWaterFlapsAppr", {3485, 4435, 5385, 6335, 7285, 8235, 10140, 12000}, Slots(1, 8)},
      {"SlopeLinesTOdistWaterFlapsUp", {4000, 6000, 8000, 9000, 10000, 11000, 12000}, {1, 0, 2, 3, 4, 5, 6}},
  };
  return kFamilies;
}

double CallHelper(const char* helper, Engine& e, double running) {
  e.ChartResult = running;
  perf::allEngineProcedures().call(helper, e);
  return e.ChartResult;
}

// The same rule written from the correction chart: the segment whose upper line
// is the first of lines 2 .. n-1 above the value, else the last; linear in it.
double Expected(const Family& f, const Engine& e, double x) {
  const size_t n = f.labels.size();
  size_t u = n - 1;
  for (size_t k = 1; k + 1 < n; ++k) {
    if (x < f.labels[k]) {
      u = k;
      break;
    }
  }
  const double pu = e.ChartPoint[f.slots[u]], pl = e.ChartPoint[f.slots[u - 1]];
  return pu - (pu - pl) * ((f.labels[u] - x) / (f.labels[u] - f.labels[u - 1]));
}

class ReferenceLineHelper : public testing::TestWithParam<Family> {};

// Line values equal to their labels leave every running value unchanged, inside
// the family and beyond either end.
TEST_P(ReferenceLineHelper, LinesOnTheirLabelsChangeNothing) {
  const Family& f = GetParam();
  Engine e;
  for (size_t k = 0; k < f.labels.size(); ++k) e.ChartPoint[f.slots[k]] = f.labels[k];
  const double span = f.labels.back() - f.labels.front();
  for (double x : {f.labels.front() - 0.25 * span, f.labels.front(), 0.5 * (f.labels[0] + f.labels[1]),
                   f.labels[f.labels.size() / 2], f.labels.back(), f.labels.back() + 0.25 * span}) {
    EXPECT_NEAR(CallHelper(f.name, e, x), x, 1e-9 * std::abs(x)) << "running value " << x;
  }
}

// Uneven line values: a value on a label gives that line's value exactly, values
// between and beyond the lines follow the two neighbouring (or outer) lines.
TEST_P(ReferenceLineHelper, InterpolatesBetweenNeighbouringLines) {
  const Family& f = GetParam();
  Engine e;
  for (size_t k = 0; k < f.labels.size(); ++k) e.ChartPoint[f.slots[k]] = f.labels[k] * 1.1 + 37.0 * (k % 3);
  for (size_t k = 0; k < f.labels.size(); ++k) {
    EXPECT_EQ(CallHelper(f.name, e, f.labels[k]), e.ChartPoint[f.slots[k]]) << "on line " << f.labels[k];
  }
  const double gap = f.labels[1] - f.labels[0];
  for (double x : {f.labels[0] - 1.5 * gap, f.labels[0] + 0.3 * gap, f.labels[f.labels.size() - 2] + 0.01,
                   f.labels.back() + 2.5 * gap}) {
    EXPECT_NEAR(CallHelper(f.name, e, x), Expected(f, e, x), 1e-9 * std::abs(x)) << "running value " << x;
  }
}

// A helper reads only its own slots and writes only ChartResult.
TEST_P(ReferenceLineHelper, ReadsOnlyItsSlotsAndWritesOnlyTheResult) {
  const Family& f = GetParam();
  Engine e;
  for (double& p : e.ChartPoint) p = std::numeric_limits<double>::quiet_NaN();
  for (size_t k = 0; k < f.labels.size(); ++k) e.ChartPoint[f.slots[k]] = f.labels[k] + 10.0 * k;
  Engine before = e;
  const double result = CallHelper(f.name, e, 0.5 * (f.labels.front() + f.labels.back()));
  EXPECT_FALSE(std::isnan(result));
  for (int k = 0; k < 13; ++k) {
    if (std::isnan(before.ChartPoint[k])) {
      EXPECT_TRUE(std::isnan(e.ChartPoint[k])) << "slot " << k;
    } else {
      EXPECT_EQ(e.ChartPoint[k], before.ChartPoint[k]) << "slot " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, ReferenceLineHelper, testing::ValuesIn(Families()),
                         [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// Worked readings of the correction charts.
TEST(ReferenceLineHelpers, DepthLinesOnAnInteriorLineTakeTheSegmentAbove) {
  Engine e;
  for (int k = 1; k <= 9; ++k) e.ChartPoint[k] = 4000 + 1000 * k + 17.0 * k * k;
  EXPECT_EQ(CallHelper("DepthLinesTOdistCntam", e, 7000), e.ChartPoint[4]);
  EXPECT_DOUBLE_EQ(CallHelper("DepthLinesTOdistCntam", e, 3500),
                   e.ChartPoint[1] - (e.ChartPoint[2] - e.ChartPoint[1]) * 0.5);
  EXPECT_DOUBLE_EQ(CallHelper("DepthLinesTOdistCntam", e, 12500),
                   e.ChartPoint[9] + (e.ChartPoint[9] - e.ChartPoint[8]) * 0.5);
}

TEST(ReferenceLineHelpers, StandingWaterFlapsUpKeepsItsSixThousandFootLineInSlotZero) {
  Engine e;
  e.ChartPoint[1] = 4100;
  e.ChartPoint[0] = 6300;
  e.ChartPoint[2] = 8050;
  EXPECT_DOUBLE_EQ(CallHelper("SlopeLinesTOdistWaterFlapsUp", e, 5000), (4100 + 6300) / 2.0);
  EXPECT_DOUBLE_EQ(CallHelper("SlopeLinesTOdistWaterFlapsUp", e, 7000), (6300 + 8050) / 2.0);
  EXPECT_EQ(CallHelper("SlopeLinesTOdistWaterFlapsUp", e, 6000), 6300);
}

}  // namespace
