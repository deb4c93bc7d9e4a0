#include "windows/battle/UIEntryQueueWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIEntryQueueListBox.h"
#include "controls/text/UIStaticText.h"
#include "data/queue/CEntryQueueMgr.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/MsgStringTable.h"
#include "game/handlers/PartyGuildPackets.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/battle/EntryQueueWindows.h"
#include "windows/login/UIDialogParts.h"

namespace
{

constexpr int kQueueWidth = 350;
constexpr int kQueueHeight = 350;
constexpr int kQueueTitleMsg = 1539;
constexpr int kQueueListTitleMsg = 2149;
constexpr int kQueueFirstRowLabelMsg = 2139;
constexpr int kQueueSizesMsg = 2150;
constexpr int kQueueAtMostLevelMsg = 2151;
constexpr int kQueueAtLeastLevelMsg = 2152;
constexpr int kQueueLevelRangeMsg = 2153;
constexpr int kQueueNoRuleMsg = 2154;
constexpr int kQueueConfirmAloneMsg = 2146;
constexpr int kQueueConfirmPartyMsg = 2147;
constexpr int kQueueConfirmGuildMsg = 2148;
constexpr int kQueueNotOnThisMapMsg = 2155;
constexpr int kQueueReapplyWaitMsg = 2156;
constexpr int kQueueNoPartyMsg = 2157;
constexpr int kQueueNotPartyLeaderMsg = 2158;
constexpr int kQueuePartyTooLargeMsg = 2159;
constexpr int kQueueNoGuildMsg = 2160;
constexpr int kQueueNotGuildMasterMsg = 2161;
constexpr int kQueueGuildTooLargeMsg = 2162;
constexpr int kQueueYes = 182;
constexpr int kQueueRowX = 157;
constexpr int kQueueFirstRowY = 165;
constexpr int kQueueRowStep = 20;
constexpr int kQueueFontHeight = 12;
constexpr int kQueueLabelHeight = 25;

const char* const kQueuePictureFolder = "battle_field\\";

std::string QueuePicturePath(const std::string& name)
{
    return UIPath((kQueuePictureFolder + name).c_str());
}

void QueueRefusalBox(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 0, 0, 0, nullptr, 280, 120);
}

// The rule line of a queue by its rule kind.
std::string QueueRuleText(const EntryQueueRecord& r)
{
    const std::string low = std::to_string(r.entryRuleValue1);
    switch (r.entryRuleKind)
    {
    case 1: return EntryQueueWindows::Format(kQueueAtMostLevelMsg, {low});
    case 2: return EntryQueueWindows::Format(kQueueAtLeastLevelMsg, {low});
    case 3: return EntryQueueWindows::Format(kQueueLevelRangeMsg, {low, std::to_string(r.entryRuleValue2)});
    default: return EntryQueueWindows::Format(kQueueNoRuleMsg, {});
    }
}

} // namespace

void UIEntryQueueWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    Resize(kQueueWidth, kQueueHeight);
    AddSystemButton();
    AddCloseButton("", 0);

    m_list = new UIEntryQueueListBox;
    m_list->Create(10, 40, 130, 270, 0);
    m_list->m_bgRed = m_list->m_bgGreen = m_list->m_bgBlue = 240;
    AddChild(m_list);

    CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    const auto& list = CEntryQueueMgr::Queues();
    for (const auto& [id, record] : list)
        m_list->AddItemWithId(record.displayName.c_str(), id);

    for (int row = 0; row < kRows; ++row)
    {
        auto* label = new UIStaticText;
        const char* text = MsgStr(kQueueFirstRowLabelMsg + row);
        label->Create(GetTextWidth(text, 0, 0, kQueueFontHeight, false, false), kQueueLabelHeight);
        label->SetText(text, 0);
        label->Move(kQueueRowX, kQueueFirstRowY + kQueueRowStep * row);
        AddChild(label);
        m_rowLabels[static_cast<size_t>(row)] = label;

        auto* value = new UIStaticText;
        value->Create(157, kQueueLabelHeight);
        AddChild(value);
        m_rowValues[static_cast<size_t>(row)] = value;
    }

    // Opening always starts at the lowest id, whatever queue was current before.
    if (!list.empty() && queues)
        ShowQueue(list.begin()->second);

    const char* const applyPictures[] = {"apply_individual", "apply_party", "apply_guild"};
    const char* const applyCaptions[] = {"Alone", "Party", "Guild"};
    for (int i = 0; i < 3; ++i)
        UIDialogParts::AddButton(this, kApplyAloneId + i, 8 + 93 * i, kQueueHeight - 24,
                                     (std::string(kQueuePictureFolder) + applyPictures[i]).c_str(), applyCaptions[i]);
    const std::string helpPicture = std::string(kQueuePictureFolder).append("btn_help");
    UIDialogParts::AddButton(this, kHelpId, kQueueWidth - 62, kQueueHeight - 24, helpPicture.c_str(), "?");
}

void UIEntryQueueWnd::ShowQueue(const EntryQueueRecord& record)
{
    CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    if (!queues || !queues->SetCurrent(record.id))
        return;
    const std::string values[kRows] = {
        record.displayName,
        record.infoText,
        EntryQueueWindows::Format(kQueueSizesMsg, {std::to_string(record.sizeA), std::to_string(record.sizeB)}),
        QueueRuleText(record),
        record.detailText1,
        record.detailText2,
        record.detailText3,
    };
    for (int row = 0; row < kRows; ++row)
    {
        UIStaticText* value = m_rowValues[static_cast<size_t>(row)];
        const UIStaticText* label = m_rowLabels[static_cast<size_t>(row)];
        if (!value || !label)
            continue;
        const std::string text = EntryQueueWindows::Fit(values[row]);
        value->Resize(GetTextWidth(text.c_str(), 0, 0, kQueueFontHeight, false, false), kQueueLabelHeight);
        value->SetText(text.c_str(), 0);
        value->Move(label->m_x + label->m_width + 5, label->m_y);
        value->Invalidate();
    }
    Invalidate();
}

void UIEntryQueueWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(kQueueTitleMsg), 0);
    DrawBody(17, 0, nullptr);
    DrawButtonBar(2, 0, 1);
    const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    if (const EntryQueueRecord* current = queues ? queues->GetCurrent() : nullptr)
        if (const CBitmapRes* picture = GetUIBitmap(QueuePicturePath(current->imageName)))
            DrawBitmap(157, 25, picture, 0);
    const char* title = MsgStr(kQueueListTitleMsg);
    TextOutWithShadow(10, 23, title, 0, 0x000000, 0xC0C0C0, 0, kQueueFontHeight, false);
}

bool UIEntryQueueWnd::Confirm(const std::string& text)
{
    const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    const EntryQueueRecord* current = queues ? queues->GetCurrent() : nullptr;
    if (!current)
        return false;
    const std::string question = EntryQueueWindows::Fit(current->displayName + " " + text);
    return g_windowMgr.ErrorMsg(question.c_str(), 2, 0, 0, 0, nullptr, 280, 120) == kQueueYes;
}

int UIEntryQueueWnd::Refusal(int buttonId) const
{
    if (g_sessionMgr.HasMapProperty19() == 1)
        return kQueueNotOnThisMapMsg;
    if (g_sessionMgr.HasPlayerStatus(kReapplyWaitStatus))
        return kQueueReapplyWaitMsg;
    const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    const EntryQueueRecord* current = queues ? queues->GetCurrent() : nullptr;
    const auto room = static_cast<uint32_t>(current ? current->sizeA : 0);
    if (buttonId == kApplyPartyId)
    {
        if (g_sessionMgr.GetPartyMemberCount() == 0)
            return kQueueNoPartyMsg;
        if (party_packets::g_partyState.leader == 0)
            return kQueueNotPartyLeaderMsg;
        if (current && room < static_cast<uint32_t>(g_sessionMgr.CountActivePartyMembers()))
            return kQueuePartyTooLargeMsg;
    }
    else if (buttonId == kApplyGuildId)
    {
        if (g_guildInfo.guildId < 1)
            return kQueueNoGuildMsg;
        if (g_guildInfo.playerIsMaster == 0)
            return kQueueNotGuildMasterMsg;
        if (current && room < static_cast<uint32_t>(g_guildInfo.onlineCount))
            return kQueueGuildTooLargeMsg;
    }
    return 0;
}

void UIEntryQueueWnd::Apply(int buttonId)
{
    if (const int refusal = Refusal(buttonId))
    {
        QueueRefusalBox(refusal);
        return;
    }
    static constexpr struct
    {
        int confirmMsg;
        uint16_t kind;
    } kApply[] = {{kQueueConfirmAloneMsg, CEntryQueueMgr::APPLY_ALONE},
                  {kQueueConfirmPartyMsg, CEntryQueueMgr::APPLY_PARTY},
                  {kQueueConfirmGuildMsg, CEntryQueueMgr::APPLY_GUILD}};
    const auto& apply = kApply[buttonId - kApplyAloneId];
    if (!Confirm(MsgStr(apply.confirmMsg)))
        return;
    // The box ran frames: the manager or its current queue may have changed meanwhile.
    const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    if (const EntryQueueRecord* current = queues ? queues->GetCurrent() : nullptr)
        queues->SendApply(apply.kind, current->name);
}

int UIEntryQueueWnd::GetSelectedRow() const
{
    return m_list ? m_list->m_selected : 0;
}

void UIEntryQueueWnd::SaveInfo()
{
    if (!m_windowInfo)
        return;
    m_windowInfo->x = m_x;
    m_windowInfo->y = m_y;
    m_windowInfo->width = m_width;
    m_windowInfo->height = m_height;
}

int64_t UIEntryQueueWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kApplyAloneId:
        case kApplyPartyId:
        case kApplyGuildId: Apply(static_cast<int>(a)); break;
        case kHelpId:
            if (!g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE_HELP))
                g_windowMgr.MakeWindow(WID_ENTRY_QUEUE_HELP);
            break;
        case kCloseId:
        case kCloseButtonId:
            RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
            g_windowMgr.DeleteWindow(WID_ENTRY_QUEUE);
            break;
        default: break;
        }
        break;
    case kLayoutMsg:
        m_windowInfo = g_windowMgr.LayoutAt(a);
        if (!m_windowInfo)
            break;
        if (!m_windowInfo->IsValid())
            m_windowInfo->SetDefault();
        Move(m_windowInfo->x, m_windowInfo->y);
        break;
    case kSelectMsg:
        if (m_list && b >= 0 && b < m_list->LineCount())
        {
            m_list->m_selected = static_cast<int32_t>(b);
            const auto& list = CEntryQueueMgr::Queues();
            if (const auto found = list.find(m_list->GetIdAt(static_cast<int>(b))); found != list.end())
                ShowQueue(found->second);
        }
        break;
    default: break;
    }
    return 0;
}
