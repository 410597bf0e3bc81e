// engine_probe: sets engine-record members and calls engine procedures by name,
// then prints every member. Arguments are taken left to right:
//   Name=value            set a member (array elements as ChartPoint(3)=...)
//   call Name [step]      call a procedure; altitude-step charts take the step
// Output: one "Name=value" line per member, 17 significant digits.
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <system_error>

#include "performance/kernel/record_access.h"
#include "performance/kernel/registry.h"

namespace {

// Numbers always use "." whatever the locale.
bool ParseNumber(const std::string& text, double& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last && first != last;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "engine_probe: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  perf::Engine e;
  const perf::ProcedureRegistry& registry = perf::allEngineProcedures();
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "call") {
        if (i + 1 >= argc) return Fail("call needs a procedure name");
        const std::string name = argv[++i];
        if (!registry.contains(name)) return Fail("unknown procedure " + name);
        if (registry.takesStep(name)) {
          double step = 0.0;
          if (i + 1 >= argc || !ParseNumber(argv[i + 1], step))
            return Fail(name + " needs an altitude step");
          ++i;
          registry.call(name, e, step);
        } else {
          registry.call(name, e);
        }
        continue;
      }
      const auto eq = arg.find('=');
      if (eq == std::string::npos) return Fail("not understood: " + arg);
      double value = 0.0;
      if (!ParseNumber(arg.substr(eq + 1), value)) return Fail("not a number: " + arg);
      switch (perf::SetMember(e, arg.substr(0, eq), value)) {
        case perf::SetResult::Ok: break;
        case perf::SetResult::UnknownName: return Fail("unknown member " + arg.substr(0, eq));
        case perf::SetResult::IndexOutOfRange: return Fail("index out of range: " + arg);
        case perf::SetResult::NotAnInteger: return Fail("whole number expected: " + arg);
      }
    }
  } catch (const std::exception& ex) {
    return Fail(ex.what());
  }
  for (const auto& [name, value] : perf::ListMembers(e)) {
    std::printf("%s=%.17g\n", name.c_str(), value);
  }
  return 0;
}
