#pragma once

class UIWindow;
class UIWindowMgr;

// A window pointer that becomes null when the window is deleted, for calls into window
// code that may remove windows. The window manager keeps the list of live watches and
// clears every watch of a window it deletes.
class UIWindowWatch
{
public:
    UIWindowWatch(UIWindowMgr& mgr, UIWindow* w);
    ~UIWindowWatch();
    UIWindowWatch(const UIWindowWatch&) = delete;
    UIWindowWatch& operator=(const UIWindowWatch&) = delete;
    UIWindow* get() const { return m_window; }
    UIWindow* operator->() const { return m_window; }
    explicit operator bool() const { return m_window != nullptr; }

private:
    friend class UIWindowMgr;
    UIWindowMgr& m_mgr;
    UIWindow* m_window;
};
