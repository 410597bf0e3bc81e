#include "windows/presentation/services.h"

namespace presentation {

DisplayServices& displayServices()
{
    static DisplayServices services;
    return services;
}

}  // namespace presentation
