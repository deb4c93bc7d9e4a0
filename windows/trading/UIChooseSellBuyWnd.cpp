#include "windows/trading/UIChooseSellBuyWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

namespace
{

constexpr uint16_t kDealStateBegin = 20850;
constexpr int kDealWindowId = 25;
constexpr int kDealQuestionMsg = 92;
constexpr int kDealSellMsg = 37;
constexpr int kDealBuyMsg = 38;
constexpr int kDealEndMsg = 40;

// The shop windows a new deal question replaces.
void CloseShopWindows()
{
    for (int id : {22, 23, 24})
        g_windowMgr.DeleteWindow(id);
}

} // namespace

void UIChooseSellBuyWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_viewer = UIDialogParts::AddViewer(this);
    UIDialogParts::SetViewerText(m_viewer, MsgStr(kDealQuestionMsg));
    UIDialogParts::AddButton(this, kBuyId, 144, 96, "btn_buy", "Buy");
    UIDialogParts::AddButton(this, kSellId, 189, 96, "btn_sell", "Sell");
    UIDialogParts::AddButton(this, kCancelId, 234, 96, "btn_cancel", "Cancel");
    m_defaultButtonId = kBuyId;
}

void UIChooseSellBuyWnd::OnDraw()
{
    UIDialogParts::DrawMessageBoxBack(this);
}

int64_t UIChooseSellBuyWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        Answer(static_cast<int>(a), b, c, d);
        return 0;
    case 28:
        m_request = static_cast<int32_t>(a);
        return 0;
    case 123:
        Restore(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIChooseSellBuyWnd::Answer(int id, intptr_t b, intptr_t c, intptr_t d)
{
    RecordUIEvent(id, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    if (!m_show)
        return;
    CMode* mode = g_modeMgr.GetCurMode();
    switch (id)
    {
    case kCancelId:
        if (mode)
            mode->SendMsg(kDealEndMsg);
        g_windowMgr.DeleteWindow(kDealWindowId);
        break;
    case kBuyId:
    case kSellId:
        if (mode)
            mode->SendMsg(id == kBuyId ? kDealBuyMsg : kDealSellMsg, m_request);
        SetShow(0);
        break;
    default:
        return;
    }
    g_sessionMgr.ClearNpcShopLists();
}

std::vector<uint8_t> UIChooseSellBuyWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kDealStateBegin);
    AppendTaggedMarker(out, static_cast<uint16_t>(kDealStateBegin + 1));
    return out;
}

void UIChooseSellBuyWnd::Restore(const uint8_t* state, size_t size)
{
    std::vector<TaggedRecord> records;
    const int used = state ? ParseTaggedGroup(state, size, kDealStateBegin, &records) : -1;
    if (!TaggedGroupEnded(used, records))
        return;
    if (auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
        game->m_npcDialogActive = 1;
    SendMsg(this, 28, 0);
    CloseShopWindows();
}
