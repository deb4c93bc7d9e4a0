#include "foundation/shell/ErrorBox.h"
#include "foundation/shell/CShellHooks.h"

#include "foundation/language/CodePageMessageBox.h"
#include "platform/ui/MessageBox.h"

#include <string>

int ShowErrorBox(const char* text, uint32_t boxType)
{
    if (g_shellHooks.render.flipToGdiSurface)
        g_shellHooks.render.flipToGdiSurface();
    // The text is in the program's code page (message strings, file names).
    return ShowCodePageMessageBox(text ? text : "", "Error", boxType);
}

int ShowErrorBox(int value)
{
    return ShowErrorBox((std::to_string(value) + "\n").c_str(), platform::MB_OK);
}
