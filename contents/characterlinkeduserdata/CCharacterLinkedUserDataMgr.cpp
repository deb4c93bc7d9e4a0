#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataMgr.h"

#include "contents/WebJsonReader.h"
#include "contents/WebSaveOutcome.h"
#include "contents/WebWorkQueue.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataLoadAsyncWork.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataSaveAsyncWork.h"
#include "contents/characterlinkeduserdata/ICharacterLinkedSettings.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "session/CWebSignIn.h"

#include <nlohmann/json.hpp>

#include <new>
#include <optional>

namespace
{

// What the exit names while a save stays unsaved, and the line the player reads.
constexpr const char* kCharacterUnsavedName = "the character's skill levels on the web service";
constexpr const char* kCharacterUnsavedLine =
    "The character's skill levels could not be saved on the web service; "
    "they are sent again at the next save";

using json = nlohmann::json;

CCharacterLinkedUserDataMgr* g_characterLinkedUserDataMgr = nullptr;

// One section of the record: its member and the names of an entry's id and level.
struct Section
{
    const char* member;
    const char* idKey;
    const char* levelKey;
};
constexpr Section kPlayerSection = {"UseSkillInfo", "SKID", "SKLv"};
constexpr Section kHomunSection = {"HomunSkillInfo", "HomunSKID", "HomunSKLv"};

// {id, level} of a section's entries (0 for a missing key; elements that are not objects
// skipped); nullopt when a member has a kind that cannot be read.
std::optional<std::vector<std::pair<int, int>>> ReadSection(const json& data, const Section& section)
{
    std::vector<std::pair<int, int>> levels;
    const auto list = data.find(section.member);
    if (list == data.end() || list->is_null())
        return levels;
    if (!list->is_array())
        return std::nullopt;
    for (const json& element : *list)
    {
        if (element.is_null())
        {
            levels.emplace_back(0, 0);
            continue;
        }
        if (!element.is_object())
            continue;
        const auto id = WebJsonReader::Int(element, section.idKey, 0);
        const auto level = WebJsonReader::Int(element, section.levelKey, 0);
        if (!id || !level)
            return std::nullopt;
        levels.emplace_back(*id, *level);
    }
    return levels;
}

json SectionList(const std::vector<std::pair<int, int>>& levels, const Section& section)
{
    json list; // null when no skill has a level
    for (const auto& [id, level] : levels)
        if (level != 0)
            list.push_back({{section.idKey, id}, {section.levelKey, level}});
    return list;
}

} // namespace

bool CCharacterLinkedUserDataMgr::CreateInstance()
{
    if (g_characterLinkedUserDataMgr)
        return false;
    g_characterLinkedUserDataMgr = new (std::nothrow) CCharacterLinkedUserDataMgr();
    return g_characterLinkedUserDataMgr != nullptr;
}

void CCharacterLinkedUserDataMgr::DestroyInstance()
{
    delete g_characterLinkedUserDataMgr;
    g_characterLinkedUserDataMgr = nullptr;
}

CCharacterLinkedUserDataMgr* CCharacterLinkedUserDataMgr::GetInstance() { return g_characterLinkedUserDataMgr; }

void CCharacterLinkedUserDataMgr::RegisterWorkClasses()
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CCharacterLinkedUserDataLoadAsyncWork>(kLoadPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CCharacterLinkedUserDataSaveAsyncWork>(kSavePool);
}

void CCharacterLinkedUserDataMgr::Reset(const std::string& baseAddress)
{
    m_accountId = 0;
    m_charId = 0;
    m_worldName = "unknown";
    m_loaded = false;
    if (baseAddress.empty())
        return;
    m_saveUrl = baseAddress + "/charconfig/save";
    m_loadUrl = baseAddress + "/charconfig/load";
}

void CCharacterLinkedUserDataMgr::RequestLoad(uint32_t accountId, uint32_t charId, const std::string& worldName)
{
    if (accountId == 0 || charId == 0)
        return;
    // Another character's entry forgets the record taken for the last one. Left loaded, a
    // load that fails for this character would let the next save write this character's
    // use levels into the last one's record.
    if (accountId != m_accountId || charId != m_charId || worldName != m_worldName)
        m_loaded = false;
    QueueWebWork<CCharacterLinkedUserDataLoadAsyncWork>(kLoadPool, accountId, charId, worldName, m_loadUrl,
                                                        g_webSignIn.Token());
}

void CCharacterLinkedUserDataMgr::OnLoadComplete(const SAsyncWorkResult& result, uint32_t accountId,
                                                 uint32_t charId, const std::string& worldName,
                                                 const std::string& replyUtf8)
{
    if (!result.succeeded)
        return;
    const json root = WebJsonReader::ParseReply(replyUtf8);
    const std::optional<int> type = WebJsonReader::ReplyType(root);
    if (!type)
        return;
    if (*type == 1)
    {
        const auto data = root.find("data");
        const json empty;
        const json& record = data == root.end() ? empty : *data;
        if (!record.is_null() && !record.is_object())
            return;
        const auto player = ReadSection(record, kPlayerSection);
        const auto homun = ReadSection(record, kHomunSection);
        if (!player || !homun)
            return; // a record that cannot be read whole is refused whole
        if (m_settings)
        {
            for (const auto& [id, level] : *player)
                m_settings->SetUseSkillLevel(id, level);
            for (const auto& [id, level] : *homun)
                m_settings->SetHomunSkillUseLevel(id, level);
        }
        m_loaded = true;
    }
    else if (*type == 4)
    {
        // No record yet: the levels the client kept itself become the record.
        if (m_settings)
        {
            m_settings->ImportStoredUseLevels();
            m_settings->Mark(ICharacterLinkedSettings::kPlayerUseLevelsChanged);
            m_settings->Mark(ICharacterLinkedSettings::kHomunUseLevelsChanged);
        }
        m_loaded = true;
    }
    m_accountId = accountId;
    m_charId = charId;
    m_worldName = worldName;
}

std::string CCharacterLinkedUserDataMgr::BuildSaveData() const
{
    if (!m_settings)
        return std::string();
    json data;
    if (m_settings->IsMarked(ICharacterLinkedSettings::kPlayerUseLevelsChanged))
        data[kPlayerSection.member] = SectionList(m_settings->PlayerUseLevels(), kPlayerSection);
    if (m_settings->IsMarked(ICharacterLinkedSettings::kHomunUseLevelsChanged))
        data[kHomunSection.member] = SectionList(m_settings->HomunUseLevels(), kHomunSection);
    if (data.is_null())
        return std::string();
    return json{{"data", data}}.dump(3);
}

void CCharacterLinkedUserDataMgr::Save()
{
    if (!m_loaded)
        return;
    const std::string text = WebJsonReader::JoinedSaveSections(m_unsaved, BuildSaveData());
    if (text.empty())
        return;
    if (QueueWebWork<CCharacterLinkedUserDataSaveAsyncWork>(kSavePool, m_accountId, m_charId, m_worldName, m_saveUrl,
                                                            g_webSignIn.Token(), text))
        ++m_pendingSaves;
}

void CCharacterLinkedUserDataMgr::OnSaveComplete(bool saved, const std::string& text,
                                                 const std::string& reason)
{
    if (m_pendingSaves > 0)
        --m_pendingSaves;
    WebSaveOutcome::Take(saved, text, reason, kCharacterUnsavedName, kCharacterUnsavedLine, m_unsaved,
                         m_chatLine);
}
