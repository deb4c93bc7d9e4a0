#pragma once

#include "contents/IWebPage.h"

#include <string>
#include <utility>
#include <vector>

// A page view whose location the test sets, as an embedded browser would report where its
// page went; what the browser asked of it, and the events its window would send, are kept
// in a state the test owns.
class FakeWebPage : public IWebPage
{
public:
    struct State
    {
        std::vector<std::string> navigated;
        std::string location;
        std::string addressText;
        bool visible = false;
        bool addressBar = false;
        bool closed = false;
        bool pointerOnGame = true;
        bool keyboard = false;
        // What Create was asked, and whether it makes the window (with that error if not).
        bool creates = true;
        std::string createError;
        // What the page tells the player once its window is made.
        std::string notice;
        Kind kind = Kind::Popup;
        int x = 0, y = 0, width = 0, height = 0;
        Events events;
    };
    FakeWebPage(State& state, intptr_t handle) : m_state(state), m_handle(handle) {}

    bool Create(Kind kind, int x, int y, int width, int height, Events events, std::string& error) override
    {
        m_state.kind = kind;
        m_state.x = x, m_state.y = y, m_state.width = width, m_state.height = height;
        m_state.events = std::move(events);
        m_exists = m_state.creates;
        error = m_exists ? std::string() : m_state.createError;
        return m_exists;
    }
    std::string TakeNotice() override { return std::exchange(m_state.notice, std::string()); }
    bool Exists() const override { return m_exists && !m_state.closed; }
    intptr_t Handle() const override { return m_exists ? m_handle : 0; }
    bool Navigate(const std::string& address) override
    {
        m_state.navigated.push_back(address);
        return true;
    }
    void Show(bool show) override { m_state.visible = show; }
    bool IsVisible() const override { return Exists() && m_state.visible; }
    std::string Location() const override { return m_state.location; }
    void ShowAddressBar(bool show) override { m_state.addressBar = show; }
    void SetAddressText(const std::string& text) override { m_state.addressText = text; }
    bool PointerOnGame() const override { return m_state.pointerOnGame; }
    bool HasKeyboard() const override { return Exists() && m_state.keyboard; }
    void Close() override { m_state.closed = true; }

private:
    State& m_state;
    intptr_t m_handle;
    bool m_exists = false;
};
