#include "tests/support/RecordingLoginWindows.h"

#include "app/CModalLoop.h"
#include "foundation/shell/AppGlobals.h"

RecordingLoginWindows::RecordingLoginWindows()
{
    SetWatchdog(20000);
}

RecordingLoginWindows::~RecordingLoginWindows() = default;

void RecordingLoginWindows::SetWatchdog(int ms)
{
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

void RecordingLoginWindows::RemoveAllWindows()
{
    open.clear();
}

bool RecordingLoginWindows::MakeWindow(int windowId)
{
    open.insert(windowId);
    made.push_back(windowId);
    return true;
}

void RecordingLoginWindows::DeleteWindow(int windowId)
{
    open.erase(windowId);
}

bool RecordingLoginWindows::IsWindowOpen(int windowId)
{
    return open.count(windowId) != 0;
}

int RecordingLoginWindows::SendWindowMsg(int windowId, int msg, intptr_t a, intptr_t b, intptr_t)
{
    messages.push_back({windowId, msg, a, b});
    if (msg == 26 && a)
        windowTexts.emplace_back(reinterpret_cast<const char*>(a));
    return 0;
}

void RecordingLoginWindows::AddListItem(int, const std::string& text, const std::string&)
{
    listItems.push_back(text);
}

void RecordingLoginWindows::SetWallpaper(const std::string& bitmapPath)
{
    wallpapers.push_back(bitmapPath);
}

void RecordingLoginWindows::ShowWaitMessage(int msgId)
{
    open.insert(6);
    waitMessages.push_back(msgId);
}

int RecordingLoginWindows::ErrorMsg(const LoginBox& box)
{
    boxes.push_back(box);
    int result = box.type == 2 ? ANSWER_NO : ANSWER_OK;
    if (answer)
        result = CModalLoop::Run([this, box] { return answer(box); });
    answers.push_back(result);
    return result;
}

bool RecordingLoginWindows::IsMessageBoxOpen()
{
    return CModalLoop::IsRunning();
}

void RecordingLoginWindows::Frame()
{
    if (std::chrono::steady_clock::now() > m_deadline)
    {
        m_fired = true;
        g_quitFlag = 1;
        return;
    }
    if (onFrame)
        onFrame();
}

std::vector<int> RecordingLoginWindows::BoxIds() const
{
    std::vector<int> ids;
    for (const auto& b : boxes)
        ids.push_back(b.msgId);
    return ids;
}
