// A takeoff or landing request refused for a box that is not one number: it stores no figure
// from that box, works out nothing from it (pressure altitude, wind component, obstacle
// geometry, weight), and the report of the case shows the box's text as typed, not its leading
// digits. A later accepted request shows its figure again.
#include "reports/report_composer.h"
#include "requests/landing_request.h"
#include "requests/takeoff_request.h"
#include "tests/support/landing_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Window { Takeoff, Landing };
enum class Boxes { Sid, Obstacle };

struct RefusedRow {
    const char* name;
    Window window;
    int column;
    int item;
    const char* typed;
    const char* fault;          // the one fault line of the request
    const char* reportLine;     // the report's line for the box, or nullptr when it has none
    const char* acceptedLine;   // the same line after the accepted request
    Boxes boxes = Boxes::Sid;   // takeoff: which of the SID and obstacle boxes is ticked
};

void PrintTo(const RefusedRow& r, std::ostream* os) { *os << r.name; }

AppState freshState()
{
    AppState s;
    s.AircraftIdent = "9A-TVR";
    s.AircraftModel = "Tavrin 770/770i";
    s.MinTOWeight = 10000;
    s.MaxTOWeight = 15000;
    s.MinLandWeight = 10000;
    s.MaxLandWeight = 15000;
    s.SIDGradientPercent = false;
    return s;
}

// Sea level, standard altimeter, 8 kt of headwind on 5000 ft of dry runway, 15 C, 12000 lb;
// SID 300 ft/nm to 3000 ft, or an obstacle of 100 ft at 9000 ft.
takeoff::CaseEntry takeoffCase(const RefusedRow& r)
{
    takeoff::CaseEntry c;
    c.column = r.column;
    const char* items[] = {"", "0", "90", "5000", "0", "0", "0", "29.92", "15", "90", "8",
                           "300", "3000", "100", "9000", "12000"};
    for (int k = 1; k <= item::Count; ++k) c.items[k] = items[k];
    c.depthText = "0.25";
    c.sidTicked = r.boxes == Boxes::Sid;
    c.obstacleTicked = r.boxes == Boxes::Obstacle;
    c.useWeight = true;
    return c;
}

landing::CaseEntry landingCase(const RefusedRow& r)
{
    landing::CaseEntry c = ValidLandingCase(r.column);
    c.items[10] = "8";
    return c;
}

// Runs the checks of the row's case with its box as `text`; a refused request must not compute.
std::string request(const RefusedRow& r, const char* text, AppState& s, perf::Engine& e, bool checksOnly,
                    bool refused = true)
{
    bool computed = false;
    const auto calc = [&computed](perf::Engine&) { computed = true; };
    std::string faults;
    if (r.window == Window::Takeoff) {
        takeoff::CaseEntry c = takeoffCase(r);
        if (text) c.items[r.item] = text;
        if (checksOnly) return takeoff::CheckTakeoffCase(c, s, e);
        faults = takeoff::RequestTakeoff(c, s, e, calc).boxA;
    } else {
        landing::CaseEntry c = landingCase(r);
        if (text) c.items[r.item] = text;
        if (checksOnly) return landing::CheckLandingCase(c, s, e);
        faults = landing::RequestLanding(c, s, e, calc).boxA;
    }
    EXPECT_EQ(computed, !refused);
    return faults;
}

std::string report(const RefusedRow& r, AppState& s)
{
    s.FormInUse = r.window == Window::Takeoff ? "Takeoff" : "Landing";
    s.ColumnNo = r.column;
    return reports::ScreenReport(s, reports::WindowsView{}).value_or("");
}

class RefusedRequest : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedRequest, StoresNothingFromTheBoxAndReportsItsText)
{
    const RefusedRow& r = GetParam();
    AppState s = freshState();
    perf::Engine e;
    ASSERT_EQ(request(r, nullptr, s, e, true), "");
    const perf::Engine engineBefore = e;

    EXPECT_EQ(request(r, r.typed, s, e, false), std::string("Please check the following:\r\n") + r.fault + "\r\n");

    // Every figure stays as the accepted checks left it: the refused box's own and all that
    // would follow from it.
#define TAVRIN_SAME_FIGURE(name) EXPECT_EQ(e.name, engineBefore.name) << #name;
    TAVRIN_ENGINE_DOUBLES(TAVRIN_SAME_FIGURE)
    TAVRIN_ENGINE_INTS(TAVRIN_SAME_FIGURE)
#undef TAVRIN_SAME_FIGURE

    const std::string refused = report(r, s);
    if (r.reportLine) {
        EXPECT_NE(refused.find(std::string(r.reportLine) + "\r\n"), std::string::npos) << refused;
    }
    EXPECT_NE(refused.find(std::string("Output:\r\nPlease check the following:\r\n") + r.fault), std::string::npos)
        << refused;

    request(r, nullptr, s, e, false, false);
    const std::string accepted = report(r, s);
    if (r.acceptedLine) {
        EXPECT_NE(accepted.find(std::string(r.acceptedLine) + "\r\n"), std::string::npos) << accepted;
    }
}

const std::string DegC = " \xC2\xBA" "C";
const std::string RefusedTemperature = "Temperature..........  0,4" + DegC;
const std::string AcceptedTemperature = "Temperature..........  15" + DegC;

const RefusedRow refusedRows[] = {
    {"takeoff_altimeter_with_a_blank_inside", Window::Takeoff, 1, 7, "29 92", "Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)",
     "Altimeter Setting..... 29 92", "Altimeter Setting..... 29.92 in"},
    {"takeoff_altimeter_with_a_decimal_comma", Window::Takeoff, 2, 7, "29,92", "Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)",
     "Altimeter Setting..... 29,92", "Altimeter Setting..... 29.92 in"},
    // Its leading digit would give a pressure altitude of 27920 ft, and with it two more
    // faults and a temperature limit that nothing was entered for.
    {"takeoff_altimeter_read_as_2_by_its_leading_digit", Window::Takeoff, 3, 7, "2,992", "Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)",
     "Altimeter Setting..... 2,992", "Altimeter Setting..... 29.92 in"},
    {"takeoff_field_elevation_with_its_unit", Window::Takeoff, 3, 1, "5000ft", "Field Elevation (from -1000 ft)",
     "Field Elevation...... 5000ft ft", "Field Elevation...... 0 ft"},
    {"takeoff_temperature_with_a_decimal_comma", Window::Takeoff, 1, 8, "0,4", "Temperature (-45 to 55 \xC2\xBA" "C)",
     RefusedTemperature.c_str(), AcceptedTemperature.c_str()},
    {"takeoff_runway_length_with_a_colon", Window::Takeoff, 2, 3, "2:000", "Runway Length (1200 to 18100 ft)",
     "Runway Length........ 2:000 ft", "Runway Length........ 5000 ft"},
    {"takeoff_wind_speed_with_a_colon", Window::Takeoff, 1, 10, "1:5", "Wind Speed (0 to 99 Kts)",
     "Wind Speed...........  1:5 Kts", "Wind Speed...........  8 Kts"},
    {"takeoff_sid_gradient_with_a_blank_inside", Window::Takeoff, 3, 11, "30 0", "SID Gradient (0 to 887 ft/Nm)",
     "Required SID Grd..... 30 0 ft/Nm", "Required SID Grd..... 300 ft/Nm"},
    {"takeoff_obstacle_distance_with_a_decimal_comma", Window::Takeoff, 2, 14, "129,5", "Obstacle Distance (from 5000 ft, the runway, to 80000 ft)",
     "Obstacle Distance.... 129,5 ft", "Obstacle Distance.... 9000 ft", Boxes::Obstacle},
    {"takeoff_weight_with_a_colon", Window::Takeoff, 1, 15, "2:000", "Weight (10000 to 15000 lb)", nullptr, nullptr},
    {"landing_altimeter_with_a_blank_inside", Window::Landing, 2, 7, "30 12", "Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)",
     "Altimeter Setting..... 30 12", "Altimeter Setting..... 29.92 in"},
    {"landing_field_elevation_with_a_colon", Window::Landing, 1, 1, "1:5", "Field Elevation (from -1000 ft)",
     "Field Elevation...... 1:5 ft", "Field Elevation...... 0 ft"},
    {"landing_temperature_with_a_decimal_comma", Window::Landing, 3, 8, "0,4", "Temperature (-45 to 55 \xC2\xBA" "C)",
     RefusedTemperature.c_str(), AcceptedTemperature.c_str()},
    {"landing_wind_direction_with_a_blank_inside", Window::Landing, 2, 9, "36 0", "Wind Direction (0 to 360 Deg)",
     "Wind Direction.......  36 0 Deg", "Wind Direction.......  360 Deg"},
    {"landing_weight_with_a_colon", Window::Landing, 3, 15, "2:000", "Weight (10000 to 15000 lb, or 0)", nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Boxes, RefusedRequest, ::testing::ValuesIn(refusedRows),
                         [](const ::testing::TestParamInfo<RefusedRow>& i) { return std::string(i.param.name); });

}  // namespace
