#include "platform/ui/MessageBox.h"
#include "platform/system/Termination.h"
#include "platform/ui/MessageBoxWindow.h"
#include "platform/ui/Window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform
{
namespace
{

// The system's box, for when the program cannot draw its own (no font to be had).
int ShowSystemBox(const MessageBox::Shown& box)
{
    const std::vector<MessageBoxWindow::Button> buttons = MessageBoxWindow::ButtonsOf(box.flags);
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        SDL_MessageBoxButtonData b{};
        b.buttonid = buttons[i].id;
        b.text = buttons[i].label.c_str();
        if (i == 0)
            b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (buttons[i].id == IDCANCEL)
            b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back(b);
    }
    SDL_MessageBoxData msg{};
    uint32_t icon = box.flags & 0xF0;
    msg.flags = icon == MB_ICONERROR     ? SDL_MESSAGEBOX_ERROR
                : icon == MB_ICONWARNING ? SDL_MESSAGEBOX_WARNING
                                         : SDL_MESSAGEBOX_INFORMATION;
    msg.title = box.title.c_str();
    msg.message = box.text.c_str();
    msg.numbuttons = static_cast<int>(data.size());
    msg.buttons = data.data();
    int pressed = 0;
    if (SDL_ShowMessageBox(&msg, &pressed) != 0 || pressed <= 0)
        return MessageBox::DefaultAnswer(box.flags);
    return pressed;
}

} // namespace

std::string MessageBox::ReportLine(const std::string& text, const std::string& title)
{
    std::string line = "[message box] " + title + ": ";
    for (char c : text)
    {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

std::mutex MessageBox::s_hookLock;
MessageBox::Hook MessageBox::s_hook;

int MessageBox::DefaultAnswer(uint32_t flags)
{
    switch (flags & 0xF)
    {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    default:
        return IDOK;
    }
}

int MessageBox::Show(const std::string& text, const std::string& title, uint32_t flags)
{
    const int answer = AnswerWithoutWindow(text, title, flags);
    return answer != 0 ? answer : ShowWindow(text, title, flags);
}

int MessageBox::AnswerWithoutWindow(const std::string& text, const std::string& title, uint32_t flags)
{
    Shown box{text, title, flags};
    std::fprintf(stderr, "%s\n", ReportLine(text, title).c_str());

    Hook hook;
    {
        std::lock_guard<std::mutex> lock(s_hookLock);
        hook = s_hook;
    }
    if (hook)
    {
        int answer = hook(box);
        if (answer != 0)
            return answer;
    }
    // Without a display, or once the program was asked to end, no box is put up: boxes
    // from the way out would otherwise stack up in front of a program that is ending.
    if (Window::HeadlessRequested() || Termination::Requested())
        return DefaultAnswer(flags);
    return 0;
}

int MessageBox::ShowWindow(const std::string& text, const std::string& title, uint32_t flags)
{
    const int answer = MessageBoxWindow::Show(text, title, flags);
    return answer != 0 ? answer : ShowSystemBox(Shown{text, title, flags});
}

} // namespace platform
