// The engine record: every variable the computation procedures read and write.
//
// The whole engine lives in namespace perf. A request loads a fresh or reused
// Engine, calls a driver with it and reads the results back; nothing is global,
// so every test builds its own record.
#pragma once

#include "core/runway_condition.h"
#include "performance/kernel/engine_fields.h"

namespace perf {

class ChartMemo;

struct Engine {
#define TAVRIN_DECLARE_DOUBLE(name) double name = 0.0;
#define TAVRIN_DECLARE_INT(name) int name = 0;
#define TAVRIN_DECLARE_BOOL(name) bool name = false;
#define TAVRIN_DECLARE_ARRAY(name, size) double name[size] = {};
#define TAVRIN_DECLARE_SHARED(type, name, start) type name = start;
  TAVRIN_ENGINE_DOUBLES(TAVRIN_DECLARE_DOUBLE)
  TAVRIN_ENGINE_INTS(TAVRIN_DECLARE_INT)
  TAVRIN_ENGINE_BOOLS(TAVRIN_DECLARE_BOOL)
  TAVRIN_ENGINE_ARRAYS(TAVRIN_DECLARE_ARRAY)
  TAVRIN_ENGINE_SHARED(TAVRIN_DECLARE_SHARED)
#undef TAVRIN_DECLARE_DOUBLE
#undef TAVRIN_DECLARE_INT
#undef TAVRIN_DECLARE_BOOL
#undef TAVRIN_DECLARE_ARRAY
#undef TAVRIN_DECLARE_SHARED

  // Not a variable of the computation: the memo a request (CalcTakeoff) lends
  // the record while it runs, so that chart values which stay put while a search
  // tries weights are read once (kernel.h, RequestMemoScope). Null outside a request.
  ChartMemo* Memo = nullptr;
  // Not a variable of the computation either: while true, the depth stage of a contaminated
  // field-length wrapper gives the greatest value it takes at any depth from the shallowest the
  // charts take up to Depth, not its value at Depth alone. The takeoff driver sets it around the
  // field length it works with, so that a deeper layer never needs less runway; a wrapper read
  // without it gives the chart's own figure.
  bool HoldDepthStage = false;
};

}  // namespace perf
