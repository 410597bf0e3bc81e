#pragma once
// The runway conditions a case is computed for, each named once with its traits: the table
// below is the one place that says which conditions are contaminated, which read a depth or a
// specific gravity, where the lists show them, what the settings file stores for them and
// which charts give their figures. It sits at the bottom layer so that the settings check can
// name it; the engine's record includes it, so every user of the engine has it.

#include <cstddef>
#include <iterator>
#include <optional>

namespace runway {

// A condition as the engine record's RwyCond holds it. Its numbers are the engine's codes;
// the lists and the settings file have their own columns in the table.
enum Condition : int {
    NotChosen = -1,  // the list shows no choice
    Dry = 0,
    Wet = 1,
    StandingWater = 2,
    Slush = 3,
    WetSnow = 4,
    DrySnow = 5,
    CompactedSnow = 6,
};

// The charts a condition's figures come from.
enum class ChartFamily { Dry, Wet, Contaminated };

struct Traits {
    Condition condition;
    const char* listName;   // as the runway-condition lists name it
    int settingsCode;       // what the settings file stores for it
    int engineCode;         // the engine record's RwyCond
    bool contaminated;      // read from the contaminated-runway charts
    bool readsDepth;        // a takeoff's charts are corrected for the depth box
    bool gravityBox;        // a landing reads the specific-gravity box
    ChartFamily family;
};

// The conditions in the order the lists show them: a list's index is a row of this table.
// A row added here is shown, stored, computed and printed with the traits it gives.
inline constexpr Traits Table[] = {
    {Dry, "Dry Runway", 0, 0, false, false, false, ChartFamily::Dry},
    {Wet, "Wet Runway", 1, 1, false, false, false, ChartFamily::Wet},
    {StandingWater, "Standing Water", 2, 2, true, true, false, ChartFamily::Contaminated},
    {Slush, "Slush", 3, 3, true, true, true, ChartFamily::Contaminated},
    {WetSnow, "Wet Snow", 4, 4, true, true, false, ChartFamily::Contaminated},
    {DrySnow, "Dry Snow", 5, 5, true, true, false, ChartFamily::Contaminated},
    {CompactedSnow, "Compacted Snow", 6, 6, true, false, false, ChartFamily::Contaminated},
};
inline constexpr int Count = static_cast<int>(std::size(Table));

// The engine compares RwyCond with the enumerators: each row's engine code is its own.
constexpr bool engineCodesAreTheEnumerators()
{
    for (const Traits& t : Table)
        if (t.engineCode != int{t.condition}) return false;
    return true;
}
static_assert(engineCodesAreTheEnumerators());

// The row of a condition; nullptr for NotChosen and for a number no row has.
constexpr const Traits* traitsOf(int condition)
{
    for (const Traits& t : Table)
        if (int{t.condition} == condition) return &t;
    return nullptr;
}

// The condition a case is computed and printed as. A list that shows no choice shows the "Dry
// Runway" placeholder, and the request is computed as the list shows it: on a dry runway.
constexpr Condition computedAs(Condition c) { return c == NotChosen ? Dry : c; }

// The conditions read from the contaminated-runway charts rather than the dry and wet ones.
constexpr bool isContaminated(int condition)
{
    const Traits* t = traitsOf(condition);
    return t && t->contaminated;
}

// The conditions a takeoff is floored at the dry runway's figures for.
constexpr bool isWetOrContaminated(int condition)
{
    const Traits* t = traitsOf(condition);
    return t && t->family != ChartFamily::Dry;
}

// The contaminants measured by their depth (a takeoff's charts are corrected for it).
constexpr bool readsDepth(int condition)
{
    const Traits* t = traitsOf(condition);
    return t && t->readsDepth;
}

// The contaminants a landing reads the specific-gravity box for.
constexpr bool readsGravity(int condition)
{
    const Traits* t = traitsOf(condition);
    return t && t->gravityBox;
}

// The row of a condition in Table; none for NotChosen and for a number no row has.
constexpr std::optional<int> rowOf(int condition)
{
    for (int i = 0; i < Count; ++i)
        if (int{Table[i].condition} == condition) return i;
    return std::nullopt;
}

// The condition a runway-condition list's entry stands for; NotChosen for an index the lists
// do not hold, -1 when the list shows no choice.
constexpr Condition fromListIndex(int index)
{
    return index >= 0 && index < Count ? Table[index].condition : NotChosen;
}

// The list's entry of a condition (the lists show the rows in order); none for NotChosen.
constexpr std::optional<int> listIndexOf(Condition c) { return rowOf(c); }

// The condition the settings file stores as `code`; none for a code no row has.
constexpr std::optional<Condition> fromSettingsCode(int code)
{
    for (const Traits& t : Table)
        if (t.settingsCode == code) return t.condition;
    return std::nullopt;
}

// The lowest and highest code the settings file stores for a condition.
constexpr int lowestSettingsCode()
{
    int lowest = Table[0].settingsCode;
    for (const Traits& t : Table) lowest = t.settingsCode < lowest ? t.settingsCode : lowest;
    return lowest;
}
constexpr int highestSettingsCode()
{
    int highest = Table[0].settingsCode;
    for (const Traits& t : Table) highest = t.settingsCode > highest ? t.settingsCode : highest;
    return highest;
}

// What the settings file stores for a condition: its row's code, the dry one for NotChosen;
// a number no row has is written as it stands (and refused when read back).
constexpr int settingsCode(Condition c)
{
    const Traits* t = traitsOf(computedAs(c));
    return t ? t->settingsCode : int{c};
}

// The engine record's number of a case's condition, as computedAs reads it; a number no row
// has is handed on as it stands, which no chart serves.
constexpr int engineNumber(Condition c)
{
    const Traits* t = traitsOf(computedAs(c));
    return t ? t->engineCode : int{c};
}

// The list's name of a condition; nullptr for a code the lists do not hold.
constexpr const char* nameOf(int condition)
{
    const Traits* t = traitsOf(condition);
    return t ? t->listName : nullptr;
}

// The list's name of a condition; empty for a code the lists do not hold.
constexpr const char* listName(int condition)
{
    const char* name = nameOf(condition);
    return name ? name : "";
}

}  // namespace runway
