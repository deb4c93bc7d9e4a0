// The patch notice beside the program: any bytes as "notice_patch.txt" (and the first
// four as the read mark) are opened in the notice window, paged and scrolled through to
// the end and confirmed; the window is then opened again over the same notice, resuming
// where the mark says.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/UINoticeWndAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UINoticeWnd.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace notice_file_fuzz
{
namespace
{

// Every shown line is one of the notice's lines, the top inside the page.
void Check(const UINoticeWnd& window, size_t size)
{
    const int page = window.CurrentPage();
    if (page < 0 || page > window.PageCount() || window.TopLine() < window.PageStart(page) ||
        window.PageEnd(page) > window.LineCount())
        __builtin_trap();
    for (int k = 0; k < UINoticeWnd::kShownLines; ++k)
        if (TestAccess<UINoticeWnd>::ShownLine(&window, k).size() > size)
            __builtin_trap();
}

} // namespace

VELKARIS_FUZZ_TARGET(notice_file)
{
    static const bool ready = []
    {
        const std::string folder = FuzzWorkFolder("notice_file");
        std::error_code error;
        std::filesystem::current_path(folder, error);
        return !folder.empty() && !error;
    }();
    if (!ready)
        return 0;
    std::error_code ignored;
    std::filesystem::remove("notice_check.txt", ignored);
    FuzzWriteFile("notice_patch.txt", data, size);
    FuzzWriteFile("notice_read.txt", data, std::min<size_t>(size, 4));
    LoginTestEnvironment env;
    for (int round = 0; round < 2; ++round)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        auto* window = dynamic_cast<UINoticeWnd*>(g_windowMgr.MakeWindow(WID_NOTICE));
        if (!window || !g_windowMgr.GetWindow(WID_NOTICE))
            break;
        Check(*window, size);
        for (int step = 0; step < UINoticeWnd::kMaxPages + 1; ++step)
        {
            window->SendMsg(nullptr, 7, 6);
            window->SendMsg(nullptr, 10);
            Check(*window, size);
            window->SendMsg(nullptr, 6, UINoticeWnd::kNext);
            Check(*window, size);
        }
        window->SendMsg(nullptr, 6, UINoticeWnd::kBack);
        window->SendMsg(nullptr, 7, -100000);
        Check(*window, size);
        window->SendMsg(nullptr, 7, 100000);
        Check(*window, size);
        window->SendMsg(nullptr, 6, UINoticeWnd::kOk);
    }
    g_windowMgr.RemoveAllWindows();
    return 0;
}

} // namespace notice_file_fuzz
