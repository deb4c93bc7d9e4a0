#include "windows/crafting/UIMakingArrowListWnd.h"

#include "ui/UIWindowMgr.h"

#include <cstring>

int64_t UIMakingArrowListWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 31:
    {
        ITEM_RECORD item;
        if (a)
        {
            int32_t id = 0;
            std::memcpy(&id, reinterpret_cast<const void*>(a), sizeof id);
            item.SetItemId(id);
        }
        item.identified = true;
        AppendItem(item);
        SendMsg(this, 60);
        return 0;
    }
    case kMsgLayout:
        m_mode = static_cast<int16_t>(a);
        return 0;
    case kMsgRestore:
        RestoreReplayState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
    {
        int64_t answer = 0;
        HandleListMsg(msg, a, b, c, d, answer);
        return answer;
    }
    }
}

void UIMakingArrowListWnd::Send(int itemId)
{
    if (m_mode == kArrowMode)
        Request(kMakeArrowMsg, itemId);
    else
        Request(kMakeItemMsg, itemId, m_mode);
}

void UIMakingArrowListWnd::OnOk(int selection)
{
    ITEM_RECORD item;
    if (!GetItemAt(selection, item))
        return;
    Send(item.GetItemId());
    g_windowMgr.DeleteWindow(WID_MAKING_ARROW_LIST);
}

void UIMakingArrowListWnd::OnCancel()
{
    Send(-1);
    g_windowMgr.DeleteWindow(WID_MAKING_ARROW_LIST);
}

std::vector<uint8_t> UIMakingArrowListWnd::GetReplayState()
{
    std::vector<uint8_t> out = MakeTlvRecord(kStateBegin, {});
    auto append = [&out](const std::vector<uint8_t>& block) { out.insert(out.end(), block.begin(), block.end()); };
    for (const ITEM_RECORD& item : Items())
    {
        const auto id = static_cast<uint32_t>(item.GetItemId());
        append(MakeTlvRecord(kStateItem, {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8),
                                          static_cast<uint8_t>(id >> 16), static_cast<uint8_t>(id >> 24)}));
    }
    const auto mode = static_cast<uint16_t>(m_mode);
    append(MakeTlvRecord(kStateMode, {static_cast<uint8_t>(mode), static_cast<uint8_t>(mode >> 8)}));
    append(MakeTlvRecord(kStateEnd, {}));
    return out;
}

bool UIMakingArrowListWnd::RestoreBlock(uint16_t tag, const uint8_t* data, size_t size)
{
    switch (tag)
    {
    case kStateMode:
        if (size < 2)
            return false;
        SendMsg(this, kMsgLayout, static_cast<int16_t>(data[0] | data[1] << 8));
        return true;
    case kStateItem:
    {
        if (size < 4)
            return false;
        int32_t id = 0;
        std::memcpy(&id, data, sizeof id);
        SendMsg(this, 31, reinterpret_cast<intptr_t>(&id));
        return true;
    }
    default:
        return true;
    }
}
