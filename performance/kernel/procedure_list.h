// How a chart family describes its procedures once. A family header keeps one
// list per kind of procedure, written as a macro that applies X to every entry:
//
//   #define TAVRIN_DRY_FIELD_LENGTH_CHARTS(X) X(ChartTOdistDryFlapsUpBldOn) ...
//
// The header declares the procedures from its lists, the family's .cpp defines
// the one-line ones from the same lists, and its registration function adds every
// entry of every list to the registry, so a chart's name is written in its list
// alone. The first argument of an entry is always the procedure's name; for the
// charts a selector picks from, the case it serves (output, flaps, bleed air,
// runway surface) follows it, from which the takeoff selectors fill their tables
// (performance/takeoff/selectors.cpp) reading only those leading arguments; the
// rest is what a kind needs to define it.
#pragma once

#include "performance/kernel/engine.h"

// Declarations: procedures of the record alone, and altitude-step charts.
#define TAVRIN_DECLARE_PROCEDURE(Name, ...) void Name(Engine& e);
#define TAVRIN_DECLARE_STEP_CHART(Name, ...) void Name(Engine& e, double step);

// Picks the definition of an entry by its number of arguments: X(Name) reads the
// generated table of the procedure's own name, X(Name, table) another one.
#define TAVRIN_OWN_OR_OTHER_TABLE(a, b, chosen, ...) chosen

// An altitude-step chart read from its generated table.
#define TAVRIN_DEFINE_STEP_CHART(...) \
  TAVRIN_OWN_OR_OTHER_TABLE(__VA_ARGS__, TAVRIN_STEP_CHART_FROM, TAVRIN_STEP_CHART_OWN, )(__VA_ARGS__)
#define TAVRIN_STEP_CHART_OWN(Name) TAVRIN_STEP_CHART_FROM(Name, tables::Name)
#define TAVRIN_STEP_CHART_FROM(Name, Table) \
  void Name(Engine& e, double step) { ReadAltitudeStepChart(e, Table, step); }

// A reference-line procedure carrying ChartResult along its generated lines.
#define TAVRIN_DEFINE_REFERENCE_LINES(...) \
  TAVRIN_OWN_OR_OTHER_TABLE(__VA_ARGS__, TAVRIN_REFERENCE_LINES_FROM, TAVRIN_REFERENCE_LINES_OWN, )(__VA_ARGS__)
#define TAVRIN_REFERENCE_LINES_OWN(Name) TAVRIN_REFERENCE_LINES_FROM(Name, tables::Name)
#define TAVRIN_REFERENCE_LINES_FROM(Name, Table) \
  void Name(Engine& e) { InterpolateReferenceLines(e, Table); }

// Registration, inside a function with a ProcedureRegistry& named registry.
#define TAVRIN_REGISTER_PROCEDURE(Name, ...) registry.add(#Name, &Name);
