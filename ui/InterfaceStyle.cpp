#include "ui/InterfaceStyle.h"

#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"

namespace
{

int g_heldStyle = -1;

} // namespace

bool InterfaceStyle::IsNew()
{
    if (g_heldStyle >= 0)
        return g_heldStyle == 1;
    const CSessionOptions* options = g_sessionMgr.Options();
    return options && options->newUiQuil == 1;
}

void InterfaceStyle::Set(int style)
{
    g_heldStyle = style < 0 ? -1 : (style == 1 ? 1 : 0);
    // A chosen style goes into the options too, so the next start keeps it.
    if (g_heldStyle >= 0)
        if (CSessionOptions* options = g_sessionMgr.Options())
            options->newUiQuil = g_heldStyle;
}
