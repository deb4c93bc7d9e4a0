#include "entry/CAccountLinkedSettings.h"

#include "data/hotkey/CUserHotkeyMgr.h"
#include "data/social/CWhisperBlockMgr.h"
#include "session/CSessionMgr.h"

void CAccountLinkedSettings::ResetWhisperBlocks() { CWhisperBlockMgr::Instance().Reset(); }

void CAccountLinkedSettings::AddWhisperBlock(const std::string& name) { CWhisperBlockMgr::Instance().Add(name); }

void CAccountLinkedSettings::SetWhisperTracking(bool tracking) { CWhisperBlockMgr::Instance().SetTracking(tracking); }

uint64_t CAccountLinkedSettings::WhisperChangeCount() const { return CWhisperBlockMgr::Instance().ChangeCount(); }

std::vector<std::string> CAccountLinkedSettings::WhisperBlocks() const { return CWhisperBlockMgr::Instance().Names(); }

std::vector<std::string> CAccountLinkedSettings::EmotionTexts() const { return g_sessionMgr.m_chatMacros.Texts(); }

void CAccountLinkedSettings::SetEmotionText(int index, const std::string& text)
{
    g_sessionMgr.m_chatMacros.SetText(index, text);
}

bool CAccountLinkedSettings::HaveEmotionTextsChanged(const std::vector<std::string>& received) const
{
    return g_sessionMgr.m_chatMacros.HaveChatMacrosChanged(received);
}

void CAccountLinkedSettings::ResetUserHotkeys()
{
    if (g_userHotkeyMgr)
        g_userHotkeyMgr->Reset();
}

void CAccountLinkedSettings::ApplyUserHotkeys(bool given, const std::vector<UserHotkey>& keys)
{
    if (!g_userHotkeyMgr)
        return;
    std::vector<CUserHotkeyMgr::lcUserKey> linked;
    for (const UserHotkey& key : keys)
        linked.push_back({key.tab, key.index, key.key1, key.key2, key.desc});
    g_userHotkeyMgr->ApplyLinkedUserKeys(given, linked);
}

bool CAccountLinkedSettings::HasUserHotkeys() const { return g_userHotkeyMgr && g_userHotkeyMgr->NeedsUpload(); }

std::vector<IAccountLinkedSettings::UserHotkey> CAccountLinkedSettings::ReloadUserHotkeys()
{
    std::vector<UserHotkey> keys;
    if (!g_userHotkeyMgr)
        return keys;
    g_userHotkeyMgr->BuildUserKeyList();
    for (const CUserHotkeyMgr::lcUserKey& key : g_userHotkeyMgr->UserKeys())
        keys.push_back({key.tab, key.index, key.key1, key.key2, key.desc});
    return keys;
}

void CAccountLinkedSettings::ClearUserHotkeys()
{
    if (g_userHotkeyMgr)
        g_userHotkeyMgr->ClearUserHotKeys();
}
