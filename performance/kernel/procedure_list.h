// How a chart family describes its procedures once. A family header keeps one
// list per kind of procedure, written as a macro that applies X to every entry:
//
//   #define TAVRIN_DRY_FIELD_LENGTH_CHARTS(X) X(ChartTOdistDryFlapsUpBldOn) ...
//
// The header declares the procedures from its lists, the family's .cpp defines
// the one-line ones from the same lists, and its registration function adds every
// entry of every list to the registry, so a chart's name is written in its list
// alone. The first argument of an entry is always the procedure's name; the
// others are what a kind needs to define it.
#pragma once

#include "performance/kernel/engine.h"

// Declarations: procedures of the record alone, and altitude-step charts.
#define TAVRIN_DECLARE_PROCEDURE(Name, ...) void Name(Engine& e);
#define TAVRIN_DECLARE_STEP_CHART(Name, ...) void Name(Engine& e, double step);

// An altitude-step chart read from its generated table, by default the table of
// the chart's own name: X(Name) or X(Name, table).
#define TAVRIN_DEFINE_STEP_CHART(...) TAVRIN_DEFINE_STEP_CHART_PICK(__VA_ARGS__, TAVRIN_DEFINE_STEP_CHART_FROM, TAVRIN_DEFINE_STEP_CHART_OWN, )(__VA_ARGS__)
#define TAVRIN_DEFINE_STEP_CHART_PICK(a, b, chosen, ...) chosen
#define TAVRIN_DEFINE_STEP_CHART_OWN(Name) TAVRIN_DEFINE_STEP_CHART_FROM(Name, tables::Name)
#define TAVRIN_DEFINE_STEP_CHART_FROM(Name, Table) \
  void Name(Engine& e, double step) { ReadAltitudeStepChart(e, Table, step); }

// A reference-line procedure carrying ChartResult along the generated lines of
// its own name.
#define TAVRIN_DEFINE_REFERENCE_LINES(Name) \
  void Name(Engine& e) { InterpolateReferenceLines(e, tables::Name); }

// Registration, inside a function with a ProcedureRegistry& named registry.
#define TAVRIN_REGISTER_PROCEDURE(Name, ...) registry.add(#Name, &Name);
