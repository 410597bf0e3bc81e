/*
 * Keeps a name-ordered map from procedure names to entries. Each entry holds either a plain
 * procedure or an altitude-step procedure, never both. The call overloads check that the stored
 * kind matches the arguments and throw std::invalid_argument when it does not. allEngineProcedures
 * builds one registry on first use by running every family's registration function in a fixed
 * order.
 */
#include "performance/kernel/registry.h"

#include <stdexcept>

#include "performance/kernel/kernel.h"

namespace perf {

void ProcedureRegistry::add(const std::string& name, Procedure procedure) {
  // Replacing the whole Entry clears any step procedure held under the same name.
  entries_[name] = Entry{procedure, nullptr};
}

void ProcedureRegistry::add(const std::string& name, StepProcedure procedure) {
  entries_[name] = Entry{nullptr, procedure};
}

bool ProcedureRegistry::contains(const std::string& name) const {
  return entries_.count(name) != 0;
}

Procedure ProcedureRegistry::find(const std::string& name) const {
  auto it = entries_.find(name);
  // A step procedure also yields null here, because its plain pointer is null.
  return it == entries_.end() ? nullptr : it->second.plain;
}

bool ProcedureRegistry::takesStep(const std::string& name) const {
  auto it = entries_.find(name);
  return it != entries_.end() && it->second.stepped != nullptr;
}

std::vector<std::string> ProcedureRegistry::names() const {
  std::vector<std::string> result;
  result.reserve(entries_.size());
  // std::map iterates in key order, so the names come out sorted.
  for (const auto& [name, entry] : entries_) result.push_back(name);
  return result;
}

void ProcedureRegistry::call(const std::string& name, Engine& e) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) throw std::invalid_argument("unknown engine procedure: " + name);
  if (it->second.plain == nullptr)
    throw std::invalid_argument("engine procedure takes an altitude step: " + name);
  it->second.plain(e);
}

void ProcedureRegistry::call(const std::string& name, Engine& e, double step) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) throw std::invalid_argument("unknown engine procedure: " + name);
  if (it->second.stepped == nullptr)
    throw std::invalid_argument("engine procedure takes no altitude step: " + name);
  it->second.stepped(e, step);
}

void registerKernelProcedures(ProcedureRegistry& registry) {
  registry.add("InterpolateWeight", &InterpolateWeight);
  registry.add("InterpolatePressAlt", &InterpolatePressAlt);
  registry.add("InterpolateChartAlt", &InterpolateChartAlt);
}

const ProcedureRegistry& allEngineProcedures() {
  // A function-local static is built once, even with concurrent first calls. When two families add
  // the same name, the one registered later wins.
  static const ProcedureRegistry registry = [] {
    ProcedureRegistry r;
    registerKernelProcedures(r);
    registerDryProcedures(r);
    registerDrySpeedProcedures(r);
    registerTakeoffChartProcedures(r);
    registerTakeoffDriverProcedures(r);
    registerLandingProcedures(r);
    registerContaminatedProcedures(r);
    registerContaminatedSnowProcedures(r);
    return r;
  }();
  return registry;
}

}  // namespace perf
