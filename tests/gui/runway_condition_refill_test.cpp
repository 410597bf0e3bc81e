// A case's runway condition is one value: the list shows the condition the case keeps after
// every refill (the set-up a switch runs), and the Go of either window computes with it.
#include "landing_window_support.h"

#include "requests/takeoff_request.h"
#include "tests/support/takeoff_run.h"
#include "windows/takeoff/form1t.h"

#include <functional>

namespace {

struct RefillRow {
    const char* name;
    cases::CaseForm& (*load)();
    // Items 1..15 of a valid request of case 1, and the box beside the list as the pilot fills it.
    item::Texts (*items)();
    const char* depthText;
    // Installs a calculator that records the engine's runway condition and computes as the window does.
    std::function<void()> (*recordCondition)(int& computedOn);
    AppState::KeptRequest& (*kept)();
};

void PrintTo(const RefillRow& r, std::ostream* os) { *os << r.name; }

template <class Calculator>
std::function<void()> recordInto(Calculator& window, int& computedOn)
{
    const Calculator saved = window;
    window = [&computedOn, saved](perf::Engine& e) {
        computedOn = e.RwyCond;
        saved(e);
    };
    return [&window, saved] { window = saved; };
}

const RefillRow refillRows[] = {
    {"takeoff", []() -> cases::CaseForm& {
         // Without the SID and obstacle rows, which the valid case leaves empty.
         Form1T& f = ui::form<Form1T>();
         f.CheckSID1.setValue(0);
         f.CheckObs1.setValue(0);
         return f;
     },
     [] { return ValidTakeoffCase(1).items; }, "0.5",
     [](int& on) { return recordInto(takeoff::WindowCalculator(), on); },
     []() -> AppState::KeptRequest& { return App().TORequestKept[1]; }},
    {"landing", []() -> cases::CaseForm& { return ui::form<Form1L>(); },
     [] { return ValidLandingCase(1).items; }, "0.6",
     [](int& on) { return recordInto(landing::WindowCalculator(), on); },
     []() -> AppState::KeptRequest& { return App().LandRequestKept[1]; }},
};

class RunwayConditionRefill : public LandingWindowTest, public ::testing::WithParamInterface<RefillRow> {};

// Slush chosen, the set-up run again (as a switch back to the window runs it), then Go: the
// list shows slush beside the depth box, and the request is computed and kept on slush.
TEST_P(RunwayConditionRefill, ListShowsAndGoReadsTheConditionTheCaseKeeps)
{
    const RefillRow& row = GetParam();
    cases::CaseForm& f = row.load();
    const auto items = row.items();
    for (int k = 1; k <= item::Count; ++k) f.inputs(1)(k).setText(QString::fromStdString(items[static_cast<std::size_t>(k)]));
    f.runwayList(1).setListIndex(runway::Slush);
    f.depthBox(1).setText(QString::fromLatin1(row.depthText));

    f.SameAsFormLoad();
    EXPECT_EQ(f.runwayList(1).listIndex(), runway::Slush);
    EXPECT_EQ(f.runwayList(1).text(), "Slush");
    EXPECT_TRUE(f.depthBox(1).visible());
    EXPECT_EQ(f.depthBox(1).text(), row.depthText);

    int computedOn = -2;
    const std::function<void()> restore = row.recordCondition(computedOn);
    f.goButton(1).click();
    restore();
    EXPECT_EQ(computedOn, runway::Slush);
    EXPECT_EQ(row.kept().runwayCondition, runway::Slush);
    EXPECT_EQ(row.kept().depth, row.depthText);
}

INSTANTIATE_TEST_SUITE_P(Windows, RunwayConditionRefill, ::testing::ValuesIn(refillRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
