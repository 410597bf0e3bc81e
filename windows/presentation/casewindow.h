#pragma once
// Which of the two case windows (takeoff and landing) a routine or a value serves. They differ
// in a few scheme values, texts and kept results.

namespace presentation {

enum class CaseWindow { Takeoff, Landing };

}  // namespace presentation
