#include "windows/crafting/ItemOfferListParts.h"

#include "controls/lists/UIListBox.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIFrameWnd.h"
#include "ui/UIReplayHooks.h"
#include "windows/login/UIDialogParts.h"

namespace ItemOfferListPartsDetail
{
constexpr int kOfferListBackground = 240;
constexpr int kOfferButtonRow = 24;
constexpr int kOfferOkInset = 91;
constexpr int kOfferCancelInset = 46;
constexpr int kOfferTitleBarHeight = 17;
} // namespace ItemOfferListPartsDetail

using namespace ItemOfferListPartsDetail;

void ItemOfferListParts::AddButtons(UIFrameWnd* window, bool cancel)
{
    const int w = window->m_width, h = window->m_height;
    UIDialogParts::AddButton(window, kOkId, w - kOfferOkInset, h - kOfferButtonRow, "btn_ok", "OK");
    if (cancel)
        UIDialogParts::AddButton(window, kCancelId, w - kOfferCancelInset, h - kOfferButtonRow, "btn_cancel", "Cancel");
    window->m_defaultButtonId = kOkId;
}

UIListBox* ItemOfferListParts::AddList(UIFrameWnd* window)
{
    auto* list = new UIListBox;
    list->Create(12, 22, window->m_width - 24, window->m_height - 55, 0);
    list->m_bgRed = list->m_bgGreen = list->m_bgBlue = kOfferListBackground;
    list->m_id = kOkId;
    window->AddChild(list);
    AddButtons(window, true);
    return list;
}

void ItemOfferListParts::DrawFrame(UIFrameWnd* window, int titleMsg, bool withIcon)
{
    window->DrawTitleBar(withIcon, titleMsg ? MsgStr(titleMsg) : "", 0);
    window->DrawBody(kOfferTitleBarHeight, window->m_width, nullptr);
    window->DrawButtonBar(2, 0, 1);
}

int ItemOfferListParts::Press(UIFrameWnd* window, UIListBox* list, int id, intptr_t recordedSelection)
{
    if (UIReplayPlaying() && list)
        list->m_selected = static_cast<int32_t>(recordedSelection);
    const int selected = list ? list->m_selected : -1;
    window->RecordUIEvent(id, selected, 0, 0);
    if (!list || selected < 0 || selected >= list->LineCount())
        return -1;
    return selected;
}

std::string ItemOfferListParts::ItemName(int itemId)
{
    ITEM_RECORD item;
    item.SetItemId(itemId);
    item.refineLevel = 0;
    item.identified = true;
    return item.GetDisplayName();
}

std::vector<uint8_t> ItemOfferListParts::StateGroup(uint16_t startTag, uint16_t recordTag,
                                                    const std::vector<std::vector<uint8_t>>& payloads)
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, startTag);
    for (const std::vector<uint8_t>& payload : payloads)
        AppendTaggedBlock(out, recordTag, payload.data(), payload.size());
    AppendTaggedMarker(out, static_cast<uint16_t>(startTag + 1));
    return out;
}

bool ItemOfferListParts::ReadStateGroup(const uint8_t* data, size_t size, uint16_t startTag, uint16_t recordTag,
                                        size_t payloadSize, std::vector<std::vector<uint8_t>>* payloads)
{
    payloads->clear();
    std::vector<TaggedRecord> records;
    if (!data || ParseTaggedGroup(data, size, startTag, &records) < 0)
        return false;
    for (const TaggedRecord& r : records)
        if (r.tag == recordTag && r.length == payloadSize)
            payloads->emplace_back(r.data, r.data + r.length);
    return true;
}

void ItemOfferListParts::PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t ItemOfferListParts::GetU32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}
