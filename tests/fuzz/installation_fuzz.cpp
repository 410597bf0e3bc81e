// The installation file: its values are valid UTF-8 on one line each, and written back as
// "Key=Value" lines they read back the same.
#include "fuzz_target.h"

#include "core/codepage.h"
#include "core/installation.h"

FUZZ_TARGET(installation)
{
    const Installation first = ParseInstallation(input);
    for (const std::string* v : {&first.AircraftIdent, &first.OwnerNotice, &first.UpdateServer}) {
        FUZZ_CHECK(fuzz::IsUtf8(*v));
        FUZZ_CHECK(v->find('\n') == std::string::npos);
    }
    const std::string written = Utf8ToCp1252("AircraftIdent=" + first.AircraftIdent + "\r\nOwnerNotice=" +
                                             first.OwnerNotice + "\r\nUpdateServer=" + first.UpdateServer + "\r\n");
    const Installation second = ParseInstallation(written);
    FUZZ_CHECK(second.AircraftIdent == first.AircraftIdent);
    FUZZ_CHECK(second.OwnerNotice == first.OwnerNotice);
    FUZZ_CHECK(second.UpdateServer == first.UpdateServer);
}
