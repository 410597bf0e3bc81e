#pragma once
// The runway conditions a case is computed for, by the one code the runway-condition lists
// (their index), the settings file and the engine's RwyCond share. It sits at the bottom
// layer so that the settings check can name it; the engine's record includes it, so every
// user of the engine has it.

namespace runway {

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

// The conditions read from the contaminated-runway charts rather than the dry and wet ones.
constexpr bool isContaminated(int condition) { return condition >= StandingWater && condition <= CompactedSnow; }

// The conditions a takeoff is floored at the dry runway's figures for.
constexpr bool isWetOrContaminated(int condition) { return condition >= Wet && condition <= CompactedSnow; }

// The contaminants measured by their depth (a takeoff's charts are corrected for it).
constexpr bool readsDepth(int condition) { return condition >= StandingWater && condition <= DrySnow; }

// The conditions as the runway-condition lists name them, in code order.
inline constexpr const char* Names[] = {"Dry Runway", "Wet Runway", "Standing Water", "Slush",
                                        "Wet Snow",   "Dry Snow",   "Compacted Snow"};

// The condition a runway-condition list's entry stands for (the lists hold Names in code
// order); NotChosen for an index the lists do not hold, -1 when the list shows no choice.
constexpr Condition fromListIndex(int index)
{
    return index >= Dry && index <= CompactedSnow ? static_cast<Condition>(index) : NotChosen;
}

// The engine record's number of a case's condition. A list that shows no choice shows the
// "Dry Runway" placeholder, and the request is computed as the list shows it: on a dry runway.
constexpr int engineNumber(Condition c) { return c == NotChosen ? int{Dry} : int{c}; }

// The list's name of a condition; nullptr for a code the lists do not hold.
constexpr const char* nameOf(int condition)
{
    return condition >= Dry && condition <= CompactedSnow ? Names[condition] : nullptr;
}

// The list's name of a condition; empty for a code the lists do not hold.
constexpr const char* listName(int condition)
{
    const char* name = nameOf(condition);
    return name ? name : "";
}

}  // namespace runway
