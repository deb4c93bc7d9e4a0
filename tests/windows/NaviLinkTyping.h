#pragma once

#include "controls/text/UIEditCtrl.h"
#include "foundation/text/CTagMgr.h"
#include "ui/UIWindowMgr.h"

#include <string>

// A place link put into a focused input line as the navigation window puts it there, and
// a line whose link is edited away and then typed on; the line is drawn after every
// change, as the game draws it every frame. The tag manager lives while this does.
class NaviLinkTyping
{
public:
    NaviLinkTyping() : m_ownTags(g_tagMgr == nullptr)
    {
        if (m_ownTags)
            CTagMgr::CreateInstance();
    }
    ~NaviLinkTyping()
    {
        if (m_ownTags)
            CTagMgr::DestroyInstance();
    }
    NaviLinkTyping(const NaviLinkTyping&) = delete;
    NaviLinkTyping& operator=(const NaviLinkTyping&) = delete;

    static constexpr const char* kLink = "<NAVIL>harbour0C0Y</NAVIL>";

    // "go " and the link; the line shows the place, not the link's code.
    static void TypeLink(UIEditCtrl* line)
    {
        g_windowMgr.SetFocusEdit(line);
        line->SetText("go ");
        line->SendMsg(nullptr, UIEditCtrl::kInsertNaviLinkMsg, reinterpret_cast<intptr_t>(kLink));
        line->OnDraw();
    }
    // The link typed, its label then cut (which drops the link), then the text typed over.
    static void EditLinkAway(UIEditCtrl* line, const char* typed)
    {
        TypeLink(line);
        line->SetText("go <harb");
        line->OnDraw();
        line->SetText(typed);
        line->OnDraw();
    }

private:
    bool m_ownTags;
};
