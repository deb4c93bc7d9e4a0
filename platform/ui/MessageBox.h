#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace platform
{

// Buttons and answers keep the numbers the rest of the program compares against.
enum MessageBoxFlags : uint32_t
{
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};

enum MessageBoxAnswer : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

// A modal message box. Every box is written to standard error as one line (ReportLine);
// it is also shown as a window, drawn with a font that has the Korean characters, when a
// display exists. Without one (or in tests) the answer is the box's
// default button unless a hook answers it. Text and title are UTF-8.
class MessageBox
{
public:
    struct Shown
    {
        std::string text;
        std::string title;
        uint32_t flags;
    };
    // Returns the answer to give, or 0 to fall through to the normal handling.
    using Hook = std::function<int(const Shown&)>;

    static int Show(const std::string& text, const std::string& title, uint32_t flags = MB_OK);

    // The first half of Show: writes the box to standard error and answers it through the
    // hook or, without a display, with its default button; 0 when the box needs a window.
    static int AnswerWithoutWindow(const std::string& text, const std::string& title, uint32_t flags);
    // The second half: the box as a window, waiting for the user's answer.
    static int ShowWindow(const std::string& text, const std::string& title, uint32_t flags);

    // The line written to standard error for every box shown: "[message box] <title>:
    // <text>" with each line feed of the text written as the two characters \n.
    static std::string ReportLine(const std::string& text, const std::string& title);

    // The answer a box gives when nobody can be asked: OK, or Yes.
    static int DefaultAnswer(uint32_t flags);

private:
    template <class> friend struct ::TestAccess;

    static std::mutex s_hookLock;
    static Hook s_hook; // guarded by s_hookLock; the tests' answers
};

} // namespace platform
