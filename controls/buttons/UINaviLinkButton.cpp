#include "controls/buttons/UINaviLinkButton.h"

#include "controls/common/UIControlHooks.h"
#include "foundation/text/CTagMgr.h"

namespace
{

const std::string kOpen = "<NAVIL>";
const std::string kClose = "</NAVIL>";

} // namespace

void UINaviLinkButton::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (!m_disabled)
        Navigate();
}

void UINaviLinkButton::Navigate()
{
    const size_t close = m_naviTag.find(kClose);
    if (close == std::string::npos || close < 4)
        return;
    const int x = CTagMgr::DecodeBase62(m_naviTag.substr(close - 4, 2));
    const int y = CTagMgr::DecodeBase62(m_naviTag.substr(close - 2, 2));
    std::string name = m_naviTag.substr(0, close - 4);
    if (name.find(kOpen) != std::string::npos)
        name = name.size() > kOpen.size() ? name.substr(kOpen.size()) : std::string();
    if (!name.empty() && g_uiControlHooks.navigateToMapPos)
        g_uiControlHooks.navigateToMapPos(name, x, y);
}
