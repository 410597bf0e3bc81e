#pragma once
// The one-line notice that every report and the enroute result header carry after their
// title: the charts of this program are synthesized, not taken from a flight manual.

namespace reports {

inline constexpr const char* ReportNotice = "Not certified flight-manual data";

}  // namespace reports
