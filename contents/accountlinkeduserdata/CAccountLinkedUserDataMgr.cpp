#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"

#include "contents/CCURLMgr.h"
#include "contents/WebJsonReader.h"
#include "contents/WebSaveOutcome.h"
#include "contents/WebWorkQueue.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataLoadAsyncWork.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataSaveAsyncWork.h"
#include "contents/accountlinkeduserdata/IAccountLinkedSettings.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "session/CWebSignIn.h"

#include <nlohmann/json.hpp>

#include <new>
#include <optional>

namespace
{

// What the exit names while a save stays unsaved, and the line the player reads.
constexpr const char* kAccountUnsavedName =
    "the account's settings on the web service (hotkeys, emotion texts, whisper blocks)";
constexpr const char* kAccountUnsavedLine =
    "The account's settings could not be saved on the web service; they are sent again at the next save";

using json = nlohmann::json;

CAccountLinkedUserDataMgr* g_accountLinkedUserDataMgr = nullptr;

constexpr int kEmotionTexts = 10;

// The hotkey tabs in the order a load applies them, with their member names.
constexpr struct
{
    const char* member;
    int tab;
} kHotkeyTabs[] = {{"SkillBar_1Tab", 0}, {"SkillBar_2Tab", 3}, {"InterfaceTab", 1}, {"EmotionTab", 2}};

// What one load reply gives, read whole before anything is applied.
struct LoadedSettings
{
    std::vector<std::string> whisperBlocks;
    std::optional<std::vector<std::string>> emotionTexts;
    // Whether the account holds a hotkey set: a "UserHotkey_V2" with members, whatever
    // they bind. The set of a save that found no bindings has its four tabs null, and it
    // still replaces the local bindings.
    bool userHotkeysGiven = false;
    std::vector<IAccountLinkedSettings::UserHotkey> userHotkeys;
};

// A list of texts, a missing or null member giving none; nullopt for any other kind.
std::optional<std::vector<std::string>> ReadTexts(const json& data, const char* member)
{
    std::vector<std::string> texts;
    const auto it = data.find(member);
    if (it == data.end() || it->is_null())
        return texts;
    if (!it->is_array())
        return std::nullopt;
    for (const json& element : *it)
    {
        if (!element.is_string())
            return std::nullopt;
        texts.push_back(CCURLMgr::FromUtf8(element.get<std::string>()));
    }
    return texts;
}

// The tabs of "UserHotkey_V2" as bindings in the order they are applied; false when a
// member has a kind that cannot be read.
bool ReadUserHotkeys(const json& v2, std::vector<IAccountLinkedSettings::UserHotkey>& keys)
{
    for (const auto& tab : kHotkeyTabs)
    {
        const auto list = v2.find(tab.member);
        if (list == v2.end() || list->is_null())
            continue;
        if (!list->is_array())
            return false;
        for (const json& element : *list)
        {
            if (!element.is_object() && !element.is_null())
                continue; // not a binding
            IAccountLinkedSettings::UserHotkey key;
            key.tab = tab.tab;
            if (element.is_object())
            {
                const auto index = WebJsonReader::Int(element, "index", -1);
                const auto key1 = WebJsonReader::Int(element, "key1", -1);
                const auto key2 = WebJsonReader::Int(element, "key2", -1);
                if (!index || !key1 || !key2)
                    return false;
                key.index = *index;
                key.key1 = *key1;
                key.key2 = *key2;
                const auto desc = element.find("desc");
                if (desc != element.end() && !desc->is_null())
                {
                    if (!desc->is_string())
                        return false;
                    key.desc = CCURLMgr::FromUtf8(desc->get<std::string>());
                }
            }
            // A binding without a place is kept only when it has no description either.
            if (key.index == -1 && !key.desc.empty())
                continue;
            keys.push_back(std::move(key));
        }
    }
    return true;
}

std::optional<LoadedSettings> ReadLoadedSettings(const json& data)
{
    LoadedSettings settings;
    if (data.is_null())
        return settings;
    if (!data.is_object())
        return std::nullopt;
    const auto blocks = ReadTexts(data, "WhisperBlockList");
    if (!blocks)
        return std::nullopt;
    settings.whisperBlocks = *blocks;
    if (data.contains("EmotionHotkey") && !data["EmotionHotkey"].is_null())
    {
        settings.emotionTexts = ReadTexts(data, "EmotionHotkey");
        if (!settings.emotionTexts)
            return std::nullopt;
    }
    const auto v2 = data.find("UserHotkey_V2");
    if (v2 != data.end() && !v2->is_null())
    {
        if (v2->is_object())
        {
            if (!ReadUserHotkeys(*v2, settings.userHotkeys))
                return std::nullopt;
            settings.userHotkeysGiven = !v2->empty();
        }
        else if (!v2->is_array() || !v2->empty())
            return std::nullopt;
    }
    return settings;
}

json TextList(const std::vector<std::string>& texts)
{
    if (texts.empty())
        return nullptr;
    json list = json::array();
    for (const std::string& text : texts)
        list.push_back(CCURLMgr::ToUtf8(text));
    return list;
}

} // namespace

bool CAccountLinkedUserDataMgr::CreateInstance()
{
    if (g_accountLinkedUserDataMgr)
        return false;
    g_accountLinkedUserDataMgr = new (std::nothrow) CAccountLinkedUserDataMgr();
    return g_accountLinkedUserDataMgr != nullptr;
}

void CAccountLinkedUserDataMgr::DestroyInstance()
{
    delete g_accountLinkedUserDataMgr;
    g_accountLinkedUserDataMgr = nullptr;
}

CAccountLinkedUserDataMgr* CAccountLinkedUserDataMgr::GetInstance() { return g_accountLinkedUserDataMgr; }

void CAccountLinkedUserDataMgr::RegisterWorkClasses()
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CAccountLinkedUserDataLoadAsyncWork>(kLoadPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CAccountLinkedUserDataSaveAsyncWork>(kSavePool);
}

void CAccountLinkedUserDataMgr::Reset(const std::string& baseAddress)
{
    m_accountId = 0;
    m_worldName = "unknown";
    m_loaded = false;
    m_receivedEmotionTexts.clear();
    if (m_settings)
    {
        m_settings->ResetWhisperBlocks();
        m_settings->ResetUserHotkeys();
    }
    if (baseAddress.empty())
        return;
    m_saveUrl = baseAddress + "/userconfig/save";
    m_loadUrl = baseAddress + "/userconfig/load";
}

void CAccountLinkedUserDataMgr::RequestLoad(uint32_t accountId, const std::string& worldName)
{
    if (accountId == m_accountId && worldName == m_worldName)
        return;
    QueueWebWork<CAccountLinkedUserDataLoadAsyncWork>(kLoadPool, accountId, worldName, m_loadUrl,
                                                      g_webSignIn.Token());
}

void CAccountLinkedUserDataMgr::OnLoadComplete(const SAsyncWorkResult& result, uint32_t accountId,
                                               const std::string& worldName, const std::string& replyUtf8)
{
    if (!result.succeeded || m_accountId != 0)
        return;
    const json root = json::parse(replyUtf8, nullptr, false);
    const std::optional<int> type = WebJsonReader::ReplyType(root);
    if (!type)
        return;
    if (*type == 1)
    {
        const auto data = root.find("data");
        const std::optional<LoadedSettings> settings = ReadLoadedSettings(data == root.end() ? json() : *data);
        if (!settings)
            return; // a reply that cannot be read whole is refused whole
        if (m_settings)
        {
            for (const std::string& name : settings->whisperBlocks)
                m_settings->AddWhisperBlock(name);
            // The ten received texts start empty whatever the reply holds, so a save
            // compares the current texts with those (a missing list counts as ten empty
            // texts, and ten empty current texts are then no change).
            m_receivedEmotionTexts.assign(kEmotionTexts, std::string());
            if (settings->emotionTexts)
            {
                for (size_t i = 0; i < settings->emotionTexts->size() && i < size_t(kEmotionTexts); ++i)
                {
                    m_settings->SetEmotionText(static_cast<int>(i), (*settings->emotionTexts)[i]);
                    m_receivedEmotionTexts[i] = (*settings->emotionTexts)[i];
                }
            }
            m_settings->ApplyUserHotkeys(settings->userHotkeysGiven, settings->userHotkeys);
        }
    }
    else if (*type != 2)
        return;
    if (m_settings)
        m_settings->SetWhisperTracking(true);
    m_accountId = accountId;
    m_worldName = worldName;
    m_loaded = true;
}

std::string CAccountLinkedUserDataMgr::BuildSaveData()
{
    if (!m_settings)
        return std::string();
    json data = json::object();
    if (m_settings->WhisperChangeCount() > 0)
        data["WhisperBlockList"] = TextList(m_settings->WhisperBlocks());

    if (m_settings->HaveEmotionTextsChanged(m_receivedEmotionTexts))
    {
        const std::vector<std::string> current = m_settings->EmotionTexts();
        json list = json::array();
        for (size_t i = 0; i < size_t(kEmotionTexts); ++i)
            list.push_back(CCURLMgr::ToUtf8(i < current.size() ? current[i] : std::string()));
        data["EmotionHotkey"] = list;
    }

    if (m_settings->HasUserHotkeys())
    {
        json tabs[4];
        for (const IAccountLinkedSettings::UserHotkey& key : m_settings->ReloadUserHotkeys())
            if (key.tab >= 0 && key.tab < 4)
                tabs[key.tab].push_back(
                    {{"index", key.index}, {"key1", key.key1}, {"key2", key.key2}, {"desc", CCURLMgr::ToUtf8(key.desc)}});
        json v2 = json::object();
        for (const auto& tab : kHotkeyTabs)
            v2[tab.member] = tabs[tab.tab]; // a tab without bindings stays null
        data["UserHotkey_V2"] = v2;
        data["UserHotkey"] = nullptr;
        m_settings->ClearUserHotkeys();
    }
    if (data.empty())
        return std::string();
    return json{{"data", data}}.dump(3, ' ', false, json::error_handler_t::replace);
}

void CAccountLinkedUserDataMgr::Save()
{
    if (!m_loaded)
        return;
    const std::string text = WebJsonReader::JoinedSaveSections(m_unsaved, BuildSaveData());
    if (text.empty())
        return;
    if (QueueWebWork<CAccountLinkedUserDataSaveAsyncWork>(kSavePool, m_accountId, m_worldName, m_saveUrl,
                                                          g_webSignIn.Token(), text))
        ++m_pendingSaves;
}

void CAccountLinkedUserDataMgr::OnSaveComplete(bool saved, const std::string& text, const std::string& reason)
{
    if (m_pendingSaves > 0)
        --m_pendingSaves;
    WebSaveOutcome::Take(saved, text, reason, kAccountUnsavedName, kAccountUnsavedLine, m_unsaved,
                         m_chatLine);
}
