// The NPC talk and menu windows' replay states (message 123): the same bytes restored
// into a fresh talk window and a fresh menu window.
#include "ui/windows/UIChooseWnd.h"
#include "ui/windows/UISayDialogWnd.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UISayDialogWnd say;
    say.Create(280, 180);
    say.SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(data), static_cast<intptr_t>(size));
    UIChooseWnd choose;
    choose.Create(280, 120);
    choose.SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(data), static_cast<intptr_t>(size));
    return 0;
}
