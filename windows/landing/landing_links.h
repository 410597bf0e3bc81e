#pragma once
// What the landing window's menus open of the windows built elsewhere: the links both case
// windows share, installed by their owners.

#include "windows/cases/caselinks.h"

namespace landing {

struct LandingLinks : cases::CaseLinks {};

LandingLinks& landingLinks();

}  // namespace landing
