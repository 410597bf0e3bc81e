// Small stand-in charts for the takeoff driver and the limit-weight searches:
// each test says what a chart gives, and every call is logged by name with the
// weight it was read at, so a test sees the order of the calls and the trials.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "performance/takeoff/takeoff.h"

namespace standin {

using perf::Engine;

struct Call {
  std::string name;
  double weight;
};

struct Charts {
  std::function<void(Engine&)> FindClimbLimitWeight, FindTireSpeedWeight, DoTOdist, DoSeg1Grad,
      DoSeg2Grad, DoSeg3Grad, DoHorizDistSeg3, DoV1, DoVR, DoV2, VrefByWeight, DoTOpower,
      ObstacleReqGradientFlapsUpFar, ObstacleReqGradientFlapsUpNear, ObstacleReqGradientFlapsApprFar,
      ObstacleReqGradientFlapsApprNear;
  std::vector<Call> log;

  // Weights of the field-length readings, i.e. of the search trials.
  std::vector<double> Trials() const {
    std::vector<double> w;
    for (const Call& c : log)
      if (c.name == "DoTOdist") w.push_back(c.weight);
    return w;
  }
  bool Called(const std::string& name) const {
    for (const Call& c : log)
      if (c.name == name) return true;
    return false;
  }
};

inline Charts& charts() {
  static Charts c;
  return c;
}

// A fresh set: every chart a no-op until the test says otherwise, but for the segment
// gradients, which climb (5 percent) at every weight, so that the climb-limited weight is
// the one the test gives the chart.
inline void Reset() {
  charts() = Charts{};
  charts().DoSeg1Grad = [](Engine& e) { e.Seg1Gradient = 5; };
  charts().DoSeg2Grad = [](Engine& e) { e.NetSeg2Gradient = 5; };
  charts().DoSeg3Grad = [](Engine& e) { e.Seg3Gradient = 5; };
}

#define TAVRIN_STANDIN(member)                      \
  inline void member(Engine& e) {                   \
    charts().log.push_back({#member, e.Weight});    \
    if (charts().member) charts().member(e);        \
  }
TAVRIN_STANDIN(FindClimbLimitWeight)
TAVRIN_STANDIN(FindTireSpeedWeight)
TAVRIN_STANDIN(DoTOdist)
TAVRIN_STANDIN(DoSeg1Grad)
TAVRIN_STANDIN(DoSeg2Grad)
TAVRIN_STANDIN(DoSeg3Grad)
TAVRIN_STANDIN(DoHorizDistSeg3)
TAVRIN_STANDIN(DoV1)
TAVRIN_STANDIN(DoVR)
TAVRIN_STANDIN(DoV2)
TAVRIN_STANDIN(VrefByWeight)
TAVRIN_STANDIN(DoTOpower)
TAVRIN_STANDIN(ObstacleReqGradientFlapsUpFar)
TAVRIN_STANDIN(ObstacleReqGradientFlapsUpNear)
TAVRIN_STANDIN(ObstacleReqGradientFlapsApprFar)
TAVRIN_STANDIN(ObstacleReqGradientFlapsApprNear)
#undef TAVRIN_STANDIN

inline const perf::TakeoffCalls& Calls() {
  static const perf::TakeoffCalls calls{
      &FindClimbLimitWeight, &FindTireSpeedWeight, &DoTOdist, &DoSeg1Grad, &DoSeg2Grad,
      &DoSeg3Grad, &DoHorizDistSeg3, &DoV1, &DoVR, &DoV2, &VrefByWeight, &DoTOpower,
      &ObstacleReqGradientFlapsUpFar, &ObstacleReqGradientFlapsUpNear,
      &ObstacleReqGradientFlapsApprFar, &ObstacleReqGradientFlapsApprNear};
  return calls;
}

// Field length growing linearly with the weight: 0.4 ft per lb.
inline void LinearFieldLength(Engine& e) { e.TOFieldLength = e.ChartResult = 0.4 * e.Weight; }

}  // namespace standin
