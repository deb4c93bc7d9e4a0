#pragma once

// The social-posting feature's manager: made with the other managers at start-up and
// destroyed at shutdown. While it exists, a hotkey command closes an open posting window.
class CConnectSnsMgr
{
public:
    // True when this call made the object; false when it already exists or cannot be made.
    static bool CreateInstance();
    static void DestroyInstance();
    static CConnectSnsMgr* GetInstance();
    // 1 when the posting window (282) is not open, else 0.
    static int IsPostingWindowClosed();
    // The manager exists and the posting window is open.
    static bool IsPostingOpen();

    bool IsMade() const { return m_made != 0; }

private:
    CConnectSnsMgr() = default;

    unsigned char m_made = 0;
};
