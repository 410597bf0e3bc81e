/*
 * Hands out the one LandingLinks object, built at the first call and the same at every call after.
 */
#include "windows/landing/landing_links.h"

namespace landing {

LandingLinks& landingLinks()
{
    static LandingLinks links;
    return links;
}

}  // namespace landing
