// Engine record members by name: "Weight", "OffChart", "ChartPoint(3)".
// Used by the engine probe and by tests that read golden cases by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "performance/kernel/engine.h"

namespace perf {

enum class SetResult { Ok, UnknownName, IndexOutOfRange, NotAnInteger };

// Sets one member. Integer members take whole numbers only; Boolean members take
// 0 (false) or any other number (true).
SetResult SetMember(Engine& e, std::string_view name, double value);

// The value of one member (Booleans as 1 or 0), or nothing for an unknown name.
std::optional<double> GetMember(const Engine& e, std::string_view name);

// Every member in declaration order, array elements as "Name(i)".
std::vector<std::pair<std::string, double>> ListMembers(const Engine& e);

}  // namespace perf
