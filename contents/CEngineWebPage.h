#pragma once

#include "contents/IWebPage.h"
#include "platform/web/WebView.h"

// A page window of the system's web engine over the game's window: the game's title on
// its title bar, its addresses converted between the client's code page and the engine's
// UTF-8. When the engine cannot run the player is told why once a run; later windows fail
// without a word.
class CEngineWebPage : public IWebPage
{
public:
    static constexpr const char* kNoSandboxNotice =
        "The client runs as root: web pages run without the web engine's sandbox. Run the client as a user "
        "to keep them in it.";

    bool Create(Kind kind, int x, int y, int width, int height, Events events, std::string& error) override;
    // As root the engine's sandbox cannot run: the player is told once a run.
    std::string TakeNotice() override;
    bool Exists() const override { return m_view.Exists(); }
    intptr_t Handle() const override { return static_cast<intptr_t>(m_view.Handle()); }
    bool Navigate(const std::string& address) override;
    void Show(bool show) override { m_view.Show(show); }
    bool IsVisible() const override { return m_view.IsVisible(); }
    std::string Location() const override;
    void ShowAddressBar(bool show) override { m_view.ShowAddressBar(show); }
    void SetAddressText(const std::string& text) override;
    bool PointerOnGame() const override;
    bool HasKeyboard() const override;
    void Close() override { m_view.Destroy(); }

private:
    platform::WebView m_view;
};
