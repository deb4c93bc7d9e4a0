#include "app/CClientSessionHost.h"

#include "3dlib/CEmbedFont.h"
#include "app/AppGlobals.h"

bool CClientSessionHost::LoadEmbeddedFonts()
{
    CreateEmbeddedFontLoader();
    return ::LoadEmbeddedFonts(g_serviceType);
}
