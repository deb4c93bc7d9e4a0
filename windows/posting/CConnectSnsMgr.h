#pragma once

#include "platform/system/TestAccess.h"

// The social-posting feature's manager: made with the other managers at start-up and
// destroyed at shutdown. While it exists, a hotkey command closes an open posting window.
class CConnectSnsMgr
{
    template <class> friend struct ::TestAccess;

public:
    // True when this call made the object; false when it already exists or cannot be made.
    static bool CreateInstance();
    static void DestroyInstance();
    // 1 when the posting window (282) is not open, else 0.
    static int IsPostingWindowClosed();
    // The manager exists and the posting window is open.
    static bool IsPostingOpen();

    bool IsMade() const { return m_made != 0; }

private:
    CConnectSnsMgr() = default;

    static inline CConnectSnsMgr* s_instance = nullptr;

    unsigned char m_made = 0;
};
