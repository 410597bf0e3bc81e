/*
 * Reads and writes members of the Engine record by text name, as in "Weight" or "ChartPoint(3)".
 * SetMember splits the name, then tests it against each member list in turn: doubles, ints, bools,
 * arrays, then shared members. Each list entry becomes an if statement that compares the name and
 * returns, so the first match decides the result. ListMembers expands the same lists into name and
 * value pairs. GetMember searches that list from the start, so every lookup builds the whole list
 * first.
 */
#include "performance/kernel/record_access.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace perf {

namespace {

// Splits "Name(i)" into Name and i; a plain name gives index -1.
bool SplitName(std::string_view text, std::string_view& base, int& index) {
  const auto open = text.find('(');
  if (open == std::string_view::npos) {
    base = text;
    index = -1;
    return true;
  }
  // Needs a closing ')' and at least one character between the brackets. For "A()" (size 3, open
  // 1), 3 > 2 rejects it; for "A(3)", 3 > 3 is false, so it passes.
  if (text.back() != ')' || open + 2 > text.size() - 1) return false;
  const std::string digits(text.substr(open + 1, text.size() - open - 2));
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  // Allowing at most six digits keeps atoi inside int range. Leading zeros are accepted, so
  // "ChartPoint(03)" sets element 3.
  if (digits.size() > 6) return false;
  base = text.substr(0, open);
  index = std::atoi(digits.c_str());
  return true;
}

}  // namespace

SetResult SetMember(Engine& e, std::string_view name, double value) {
  std::string_view base;
  int index = -1;
  if (!SplitName(name, base, index)) return SetResult::UnknownName;
  // For example, 3.0 counts as whole and 2.5 does not. -2147483648 is rejected too, because its
  // absolute value exceeds 2147483647.
  const bool whole = std::isfinite(value) && value == std::trunc(value) &&
                     std::fabs(value) <= 2147483647.0;
// Scalar setters only match a plain name, so "Weight(0)" falls through every test and ends as
// UnknownName.
#define TAVRIN_SET_DOUBLE(n) \
  if (index < 0 && base == #n) { e.n = value; return SetResult::Ok; }
#define TAVRIN_SET_INT(n)                               \
  if (index < 0 && base == #n) {                        \
    if (!whole) return SetResult::NotAnInteger;         \
    e.n = static_cast<int>(value);                      \
    return SetResult::Ok;                               \
  }
#define TAVRIN_SET_BOOL(n) \
  if (index < 0 && base == #n) { e.n = value != 0.0; return SetResult::Ok; }
// An array named without an index, such as "ChartPoint", gives IndexOutOfRange rather than
// UnknownName.
#define TAVRIN_SET_ARRAY(n, size)                                      \
  if (base == #n) {                                                    \
    if (index < 0 || index >= (size)) return SetResult::IndexOutOfRange; \
    e.n[index] = value;                                                \
    return SetResult::Ok;                                              \
  }
// The branch is chosen at compile time from the listed type. A bool or int member follows the
// rules above; any other type takes a plain cast of the value.
#define TAVRIN_SET_SHARED(type, n, start)                              \
  if (index < 0 && base == #n) {                                       \
    if constexpr (std::is_same_v<type, bool>) {                        \
      e.n = value != 0.0;                                              \
    } else if constexpr (std::is_same_v<type, int>) {                  \
      if (!whole) return SetResult::NotAnInteger;                      \
      e.n = static_cast<int>(value);                                   \
    } else {                                                           \
      e.n = static_cast<type>(value);                                  \
    }                                                                  \
    return SetResult::Ok;                                              \
  }
  TAVRIN_ENGINE_DOUBLES(TAVRIN_SET_DOUBLE)
  TAVRIN_ENGINE_INTS(TAVRIN_SET_INT)
  TAVRIN_ENGINE_BOOLS(TAVRIN_SET_BOOL)
  TAVRIN_ENGINE_ARRAYS(TAVRIN_SET_ARRAY)
  TAVRIN_ENGINE_SHARED(TAVRIN_SET_SHARED)
#undef TAVRIN_SET_DOUBLE
#undef TAVRIN_SET_INT
#undef TAVRIN_SET_BOOL
#undef TAVRIN_SET_ARRAY
#undef TAVRIN_SET_SHARED
  return SetResult::UnknownName;
}

std::vector<std::pair<std::string, double>> ListMembers(const Engine& e) {
  std::vector<std::pair<std::string, double>> out;
// Booleans and ints are widened to double here, so true reads as 1.
#define TAVRIN_LIST_SCALAR(n) out.emplace_back(#n, static_cast<double>(e.n));
#define TAVRIN_LIST_ARRAY(n, size)                                        \
  for (int i = 0; i < (size); ++i)                                        \
    out.emplace_back(std::string(#n "(") + std::to_string(i) + ")", e.n[i]);
#define TAVRIN_LIST_SHARED(type, n, start) out.emplace_back(#n, static_cast<double>(e.n));
  TAVRIN_ENGINE_DOUBLES(TAVRIN_LIST_SCALAR)
  TAVRIN_ENGINE_INTS(TAVRIN_LIST_SCALAR)
  TAVRIN_ENGINE_BOOLS(TAVRIN_LIST_SCALAR)
  TAVRIN_ENGINE_ARRAYS(TAVRIN_LIST_ARRAY)
  TAVRIN_ENGINE_SHARED(TAVRIN_LIST_SHARED)
#undef TAVRIN_LIST_SCALAR
#undef TAVRIN_LIST_ARRAY
#undef TAVRIN_LIST_SHARED
  return out;
}

// Names are compared exactly as ListMembers writes them. "ChartPoint(03)" can be set but is not
// found here, because the list holds "ChartPoint(3)".
std::optional<double> GetMember(const Engine& e, std::string_view name) {
  for (const auto& [n, v] : ListMembers(e)) {
    if (n == name) return v;
  }
  return std::nullopt;
}

}  // namespace perf
