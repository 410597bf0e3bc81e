#include "airports/record_codec.h"

namespace airports {

bool UnscrambleRecord(std::string_view storedLine, DatabaseFileKind kind,
                      std::span<std::string> fields)
{
    for (std::string& f : fields) f.clear();
    if (fields.empty()) return false;

    const bool runwayFile = kind == DatabaseFileKind::Runway;
    const std::size_t last = fields.size() - 1;
    std::size_t next = 0;       // index of the field the next comma completes
    bool anyField = false;
    std::string collecting;

    for (const char c : storedLine) {
        const int stored = static_cast<unsigned char>(c);
        if (stored <= kStoredLowerBound) continue;
        const char plain = static_cast<char>(stored - kCodeShift);
        if (plain == ',') {
            fields[next].swap(collecting);
            collecting.clear();
            if (next < last) ++next;
            anyField = true;
            continue;
        }
        if (runwayFile && (plain == '\'' || plain == '\r' || plain == '\n')) continue;
        collecting += plain;
    }
    return anyField;
}

std::optional<std::string> UnscrambleField(std::string_view storedLine, DatabaseFileKind kind,
                                           int fieldNumber)
{
    const bool runwayFile = kind == DatabaseFileKind::Runway;
    int completed = 0;
    std::string collecting;
    for (const char c : storedLine) {
        const int stored = static_cast<unsigned char>(c);
        if (stored <= kStoredLowerBound) continue;
        const char plain = static_cast<char>(stored - kCodeShift);
        if (plain == ',') {
            if (++completed == fieldNumber) return collecting;
            collecting.clear();
            continue;
        }
        if (completed + 1 < fieldNumber) continue;   // not yet the field asked for
        if (runwayFile && (plain == '\'' || plain == '\r' || plain == '\n')) continue;
        collecting += plain;
    }
    if (completed == 0) return std::nullopt;
    return std::string();
}

} // namespace airports
