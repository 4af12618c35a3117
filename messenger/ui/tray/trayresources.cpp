#include "trayresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called from the global namespace.
static void initUiResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace TrayResources
{
void init()
{
    static bool done = false;
    if (!done) {
        initUiResources();
        done = true;
    }
}
} // namespace TrayResources
