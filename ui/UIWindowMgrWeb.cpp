// The web page windows the manager owns: at most five by handle, plus the shared one of
// the features that keep a single page window.
#include "ui/UIWindowMgr.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/web/WebEngine.h"
#include "ui/IUIWebBrowser.h"

#include <vector>

namespace
{

constexpr uint32_t kWebRefusalColour = 255;

} // namespace

void UIWindowMgr::SetWebBrowserMaker(WebBrowserMaker maker)
{
    m_webBrowserMaker = std::move(maker);
}

std::unique_ptr<IUIWebBrowser> UIWindowMgr::NewWebBrowser()
{
    return m_webBrowserMaker ? m_webBrowserMaker() : nullptr;
}

IUIWebBrowser* UIWindowMgr::CreateWebBrowser(int width, int height)
{
    if (m_webBrowsers.size() >= kMaxWebBrowsers)
    {
        SendMsg(3);
        SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(1578)), kWebRefusalColour);
        return nullptr;
    }
    std::unique_ptr<IUIWebBrowser> browser = NewWebBrowser();
    if (!browser || !browser->Create(width, height))
        return nullptr;
    IUIWebBrowser* made = browser.get();
    m_webBrowsers[made->Handle()] = std::move(browser);
    m_activeWebBrowser = made;
    return made;
}

IUIWebBrowser* UIWindowMgr::GetDedicatedWebBrowser(int width, int height)
{
    if (m_webBrowser)
        return m_activeWebBrowser = m_webBrowser;
    std::unique_ptr<IUIWebBrowser> browser = NewWebBrowser();
    if (!browser)
        return nullptr;
    m_webBrowser = browser.get();
    m_activeWebBrowser = m_webBrowser;
    // Entered by its handle only when its window was made; otherwise it is kept as it is
    // and handed out again next time.
    if (browser->Create(width, height))
        m_webBrowsers[m_webBrowser->Handle()] = std::move(browser);
    else
        m_unlistedWebBrowser = std::move(browser);
    return m_webBrowser;
}

IUIWebBrowser* UIWindowMgr::OpenChildWebBrowser(int width, int height)
{
    for (const auto& [handle, browser] : m_webBrowsers)
        if (browser && browser->IsChild())
            return m_activeWebBrowser = browser.get();
    std::unique_ptr<IUIWebBrowser> browser = NewWebBrowser();
    if (!browser)
        return nullptr;
    IUIWebBrowser* made = browser.get();
    // Kept whether or not its window was made: the next sign-in finds it again.
    made->CreateChild(width, height);
    RegisterWebBrowser(made->Handle(), std::move(browser));
    return GetWebBrowserByHandle(made->Handle()) == made ? made : nullptr;
}

void UIWindowMgr::SetActiveWebBrowser(intptr_t handle)
{
    m_activeWebBrowser = GetWebBrowserByHandle(handle);
}

bool UIWindowMgr::RegisterWebBrowser(intptr_t handle, std::unique_ptr<IUIWebBrowser> browser)
{
    if (!browser)
        return false;
    auto it = m_webBrowsers.find(handle);
    if (it != m_webBrowsers.end() && it->second)
        return false;
    m_activeWebBrowser = browser.get();
    m_webBrowsers[handle] = std::move(browser);
    return true;
}

IUIWebBrowser* UIWindowMgr::GetWebBrowserByHandle(intptr_t handle) const
{
    auto it = m_webBrowsers.find(handle);
    return it == m_webBrowsers.end() ? nullptr : it->second.get();
}

IUIWebBrowser* UIWindowMgr::FindWebBrowserByKey(int key) const
{
    for (const auto& [handle, browser] : m_webBrowsers)
        if (browser && browser->Key() == key)
            return browser.get();
    return nullptr;
}

void UIWindowMgr::DeleteNativeWindow(intptr_t handle)
{
    auto it = m_webBrowsers.find(handle);
    if (it != m_webBrowsers.end())
    {
        std::unique_ptr<IUIWebBrowser> browser = std::move(it->second);
        m_webBrowsers.erase(it);
        if (browser)
        {
            if (browser.get() == m_webBrowser)
                m_webBrowser = nullptr;
            if (browser.get() == m_activeWebBrowser)
                m_activeWebBrowser = nullptr;
            browser->Close();
        }
        return;
    }
    if (m_webBrowser && m_webBrowser->Handle() == handle)
    {
        if (m_webBrowser == m_activeWebBrowser)
            m_activeWebBrowser = nullptr;
        m_webBrowser->Close();
        m_webBrowser = nullptr;
        m_unlistedWebBrowser.reset();
    }
}

void UIWindowMgr::QueueWebBrowserClose(intptr_t handle)
{
    m_browsersToClose.push_back(handle);
}

void UIWindowMgr::CloseQueuedWebBrowsers()
{
    std::vector<intptr_t> handles;
    handles.swap(m_browsersToClose);
    for (intptr_t handle : handles)
        DeleteNativeWindow(handle);
}

bool UIWindowMgr::IsAnyWebBrowserBusy() const
{
    for (const auto& [handle, browser] : m_webBrowsers)
        if (browser && browser->IsBusy())
            return true;
    return false;
}

void UIWindowMgr::PumpWebBrowsers()
{
    // The engine's own work first: a window's requests (a new window, its close button)
    // act between frames, outside the walk below.
    platform::WebEngine::Pump();
    UpdateWebBrowsers();
}

void UIWindowMgr::UpdateWebBrowsers()
{
    // An update may queue its own close, never erase: the walk stays valid.
    for (const auto& [handle, browser] : m_webBrowsers)
        if (browser)
            browser->Update();
}

void UIWindowMgr::CloseAllWebBrowsers()
{
    std::map<intptr_t, std::unique_ptr<IUIWebBrowser>> browsers;
    browsers.swap(m_webBrowsers);
    for (auto& [handle, browser] : browsers)
        if (browser)
            browser->Close();
    if (m_unlistedWebBrowser)
        m_unlistedWebBrowser->Close();
    m_unlistedWebBrowser.reset();
    m_webBrowser = nullptr;
    m_activeWebBrowser = nullptr;
    m_browsersToClose.clear();
}
