/*
 * Keeps the application services behind a pointer installed at start, and the display services in
 * one static instance created on first use.
 */
#include "windows/presentation/services.h"

#include <stdexcept>

namespace presentation {

namespace {
AppServices* installed = nullptr;
}

AppServices& appServices()
{
    if (!installed) throw std::logic_error("no application services installed");
    return *installed;
}

// Passing null makes the next appServices() call throw again.
void setAppServices(AppServices* services) { installed = services; }

DisplayServices& displayServices()
{
    static DisplayServices services;
    return services;
}

void call(const std::function<void()>& service)
{
    if (!service) throw std::logic_error("display service not installed");
    service();
}

}  // namespace presentation
