#include "app/ErrorBox.h"
#include "app/CShellHooks.h"

#include "platform/ui/MessageBox.h"

#include <string>

int ShowErrorBox(const char* text, uint32_t boxType)
{
    if (g_shellHooks.render.flipToGdiSurface)
        g_shellHooks.render.flipToGdiSurface();
    return platform::MessageBox::Show(text ? text : "", "Error", boxType);
}

int ShowErrorBox(int value)
{
    return ShowErrorBox((std::to_string(value) + "\n").c_str(), platform::MB_OK);
}
