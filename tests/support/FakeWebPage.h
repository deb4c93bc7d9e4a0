#pragma once

#include "contents/IWebPage.h"

#include <string>
#include <vector>

// A page view whose location the test sets, as an embedded browser would report where its
// page went; what the browser asked of it is kept in a state the test owns.
class FakeWebPage : public IWebPage
{
public:
    struct State
    {
        std::vector<std::string> navigated;
        std::string location;
        bool visible = false;
        bool addressBar = false;
        bool closed = false;
    };
    FakeWebPage(State& state, intptr_t handle) : m_state(state), m_handle(handle) {}

    bool Create(int width, int height) override { return width > 0 && height > 0; }
    intptr_t Handle() const override { return m_handle; }
    bool Navigate(const std::string& address) override
    {
        m_state.navigated.push_back(address);
        m_state.visible = true;
        return true;
    }
    void Show(bool show) override { m_state.visible = show; }
    bool IsVisible() const override { return m_state.visible; }
    std::string Location() const override { return m_state.location; }
    void ShowAddressBar(bool show) override { m_state.addressBar = show; }
    void Close() override { m_state.closed = true; }

private:
    State& m_state;
    intptr_t m_handle;
};
