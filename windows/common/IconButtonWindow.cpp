#include "windows/common/IconButtonWindow.h"

#include "controls/buttons/UIBitmapButton.h"
#include "platform/text/CodePage.h"
#include "windows/login/UIDialogParts.h"

#include <string>

void IconButtonWindow::AddButton(UIWindow* window, int id, const char* pictureUtf8)
{
    const std::string picture = platform::AcpLiteral(pictureUtf8);
    UIDialogParts::PlaceButton(window, new UIBitmapButton, id, 0, 0, {picture, picture, picture}, 43, 43);
}
