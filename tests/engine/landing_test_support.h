// Small helpers of the landing and enroute tests: a case is written as the
// probe writes it, "Name=value" pairs separated by blanks, and procedures are
// called by name through the engine registry.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "performance/kernel/engine.h"
#include "performance/kernel/record_access.h"
#include "performance/kernel/registry.h"

namespace landing_test {

// Applies "Name=value Name=value ..." to the record; an unknown name fails the test.
inline void Load(perf::Engine& e, const std::string& assignments) {
  std::istringstream in(assignments);
  std::string item;
  while (in >> item) {
    const auto eq = item.find('=');
    ASSERT_NE(eq, std::string::npos) << item;
    const std::string name = item.substr(0, eq);
    const double value = std::stod(item.substr(eq + 1));
    ASSERT_EQ(perf::SetMember(e, name, value), perf::SetResult::Ok) << item;
  }
}

inline perf::Engine Case(const std::string& assignments) {
  perf::Engine e;
  Load(e, assignments);
  return e;
}

inline double Get(const perf::Engine& e, const std::string& name) {
  const auto v = perf::GetMember(e, name);
  EXPECT_TRUE(v.has_value()) << name;
  return v.value_or(0.0);
}

inline void Call(const std::string& procedure, perf::Engine& e) {
  perf::allEngineProcedures().call(procedure, e);
}

// A figure the flight-manual description quotes with `decimals` decimals: the
// computed value must round to it.
inline void ExpectQuoted(double actual, double quoted, int decimals, const std::string& what) {
  EXPECT_NEAR(actual, quoted, 0.5 / std::pow(10.0, decimals)) << what;
}

}  // namespace landing_test
