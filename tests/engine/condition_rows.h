// The rows of the engine tests that run over every runway condition: each case of the
// runway-condition list with the takeoff flap and bleed settings its charts give, or the
// landing anti-ice settings, named as the test lists them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "performance/takeoff/takeoff.h"

namespace condition_rows {

struct Row {
  int rwyCond;
  int flaps;  // takeoff; -1 for landing
  int bleed;  // takeoff; -1 for landing
  int eai;    // landing: 0 off, 1 on, 2 with ice accumulation; takeoff: drawn
};

inline std::string RowName(const Row& r) {
  std::string name = runway::listName(r.rwyCond);
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  if (r.flaps >= 0) {
    name += r.flaps == perf::FlapsUp ? "FlapsUp" : "FlapsAppr";
    name += r.bleed == 0 ? "BleedOff" : "BleedOn";
  } else {
    name += r.eai == 0 ? "AntiIceOff" : r.eai == 1 ? "AntiIceOn" : "IceAccumulation";
  }
  return name;
}

inline void PrintTo(const Row& r, std::ostream* os) { *os << RowName(r); }
inline std::string RowParamName(const testing::TestParamInfo<Row>& info) { return RowName(info.param); }

inline std::vector<Row> TakeoffRows() {
  std::vector<Row> rows;
  for (const runway::Traits& t : runway::Table)
    for (int flaps : perf::kTakeoffFlapSettings)
      for (int bleed : {0, 1})
        if (perf::RunwayConditionAvailable(t.engineCode, flaps)) rows.push_back({t.engineCode, flaps, bleed, 0});
  return rows;
}

inline std::vector<Row> LandingRows() {
  std::vector<Row> rows;
  for (const runway::Traits& t : runway::Table)
    for (int eai : {0, 1, 2}) rows.push_back({t.engineCode, -1, -1, eai});
  return rows;
}

}  // namespace condition_rows
