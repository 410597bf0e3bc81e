// Every engine procedure by its name, for the probe and the golden-case tests.
// Each chart family fills the registry from its own registration function, in
// its own folder; allEngineProcedures() holds every family.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "performance/kernel/engine.h"

namespace perf {

using Procedure = void (*)(Engine&);
using StepProcedure = void (*)(Engine&, double step);

class ProcedureRegistry {
 public:
  // A second procedure under a name already held replaces the first.
  void add(const std::string& name, Procedure procedure);
  void add(const std::string& name, StepProcedure procedure);

  bool contains(const std::string& name) const;
  // The procedure without arguments of that name; null when the name is unknown
  // or the procedure takes a step.
  Procedure find(const std::string& name) const;
  // True for the altitude-step charts, which take the step as their argument.
  bool takesStep(const std::string& name) const;
  std::vector<std::string> names() const;

  // Calls a procedure without arguments; std::invalid_argument when the name is
  // unknown or the procedure takes a step.
  void call(const std::string& name, Engine& e) const;
  // Calls an altitude-step chart; std::invalid_argument when the name is unknown
  // or the procedure takes no step.
  void call(const std::string& name, Engine& e, double step) const;

 private:
  struct Entry {
    Procedure plain = nullptr;
    StepProcedure stepped = nullptr;
  };
  std::map<std::string, Entry> entries_;
};

// One registration function per family, each defined in its family's folder.
void registerKernelProcedures(ProcedureRegistry& registry);
void registerDryProcedures(ProcedureRegistry& registry);
void registerDrySpeedProcedures(ProcedureRegistry& registry);
void registerTakeoffChartProcedures(ProcedureRegistry& registry);
void registerTakeoffDriverProcedures(ProcedureRegistry& registry);
void registerLandingProcedures(ProcedureRegistry& registry);
void registerContaminatedProcedures(ProcedureRegistry& registry);
void registerContaminatedSnowProcedures(ProcedureRegistry& registry);

// One registry holding every family, built on first use.
const ProcedureRegistry& allEngineProcedures();

}  // namespace perf
