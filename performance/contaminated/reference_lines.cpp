// The reference-line helpers: one shared interpolation, each family's lines as data.
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/generated/reference_lines.h"
#include "performance/kernel/kernel.h"

namespace perf {

TAVRIN_CONTAMINATED_REFERENCE_LINES(TAVRIN_DEFINE_REFERENCE_LINES)

}  // namespace perf
