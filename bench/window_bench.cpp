// Speed of creating the four main windows, hidden, as the start-up does when it
// reads the settings file: the takeoff, landing and enroute windows and the
// weight-and-balance window, each created and loaded, then discarded.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>

#include "core/appstate.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

namespace {

void BM_CreateMainWindows(benchmark::State& state) {
  App().AppPath = TAVRIN_PROGRAM_DIR;
  for (auto _ : state) {
    ui::form<Form1T>();
    ui::form<Form1L>();
    ui::form<Form1E>();
    ui::form<Form1WB>();
    state.PauseTiming();
    ui::discardAllForms();
    ui::flushUnloadedForms();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateMainWindows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
