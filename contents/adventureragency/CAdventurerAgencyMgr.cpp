#include "contents/adventureragency/CAdventurerAgencyMgr.h"

#include "contents/CCURLMgr.h"
#include "contents/WebJsonReader.h"
#include "contents/WebWorkQueue.h"
#include "contents/adventureragency/CChangePartyMasterAsyncWork.h"
#include "contents/adventureragency/CLoadMyPartyAsyncWork.h"
#include "contents/adventureragency/CLoadPartyInfoAsyncWork.h"
#include "contents/adventureragency/CLoadPartyListAsyncWork.h"
#include "contents/adventureragency/CRegisterPartyAsyncWork.h"
#include "contents/adventureragency/CStopRecruitingAsyncWork.h"
#include "contents/adventureragency/IAdvenPartyBoard.h"
#include "contents/adventureragency/IApplyForPartyWnd.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <new>
#include <optional>

namespace
{

using json = nlohmann::json;

CAdventurerAgencyMgr* g_adventurerAgencyMgr = nullptr;

// A reply's root object, when the service carried the request out ("Type" other than 2
// or 3; missing or null counts as 0, true as 1 and false as 0). nullopt for a refusal, for
// text that is not a JSON object and for a "Type" that is neither a number nor a boolean;
// *parsed tells whether the text was JSON.
std::optional<json> Accepted(const std::string& reply, bool* parsed = nullptr)
{
    json root = WebJsonReader::ParseReply(reply);
    if (parsed)
        *parsed = !root.is_discarded();
    if (!root.is_object())
        return std::nullopt;
    const auto type = root.find("Type");
    if (type != root.end() && !type->is_null() && !type->is_boolean())
    {
        if (!type->is_number())
            return std::nullopt;
        const double value = type->get<double>();
        if (value >= 2 && value < 4)
            return std::nullopt;
    }
    return root;
}

// The accepted reply of a completed exchange; nullopt for a failed one or a refusal.
std::optional<json> AcceptedReply(const SAsyncWorkResult& result, const std::string& reply)
{
    return result.succeeded ? Accepted(reply) : std::nullopt;
}

// A member that is there and not null; null otherwise.
const json* Present(const json& object, const char* member)
{
    const auto it = object.find(member);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// An integer member: fallback when missing, 0 when null; nullopt for another kind or a
// value outside 32 bits. Booleans read as 0 and 1.
std::optional<int32_t> IntOf(const json& object, const char* member, int32_t fallback)
{
    const auto it = object.find(member);
    if (it == object.end())
        return fallback;
    if (it->is_null())
        return 0;
    if (it->is_boolean())
        return it->get<bool>() ? 1 : 0;
    if (!it->is_number())
        return std::nullopt;
    const double value = std::trunc(it->get<double>());
    if (!(value >= INT32_MIN && value <= INT32_MAX))
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// An account or character id: 0 when missing or null, true as 1 and false as 0; nullopt
// for another kind or a value outside 32 bits unsigned.
std::optional<uint32_t> IdOf(const json& object, const char* member)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return 0u;
    if (it->is_boolean())
        return it->get<bool>() ? 1u : 0u;
    if (!it->is_number())
        return std::nullopt;
    const double value = std::trunc(it->get<double>());
    if (!(value >= 0 && value <= UINT32_MAX))
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

// A text member in the client's code page: empty when missing or null.
std::optional<std::string> TextOf(const json& object, const char* member)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return std::string();
    if (!it->is_string())
        return std::nullopt;
    return CCURLMgr::FromUtf8(it->get<std::string>());
}

// One entry of a reply. A missing role reads as wanted, a missing highest level as 999
// and a missing purpose as 1.
std::optional<CAdvenPartyInfo> ReadEntry(const json& object)
{
    if (!object.is_object())
        return std::nullopt;
    CAdvenPartyInfo entry;
    const auto name = TextOf(object, "CharName");
    const auto aid = IdOf(object, "AID");
    const auto gid = IdOf(object, "GID");
    const auto assist = IntOf(object, "Assist", 1);
    const auto healer = IntOf(object, "Healer", 1);
    const auto dealer = IntOf(object, "Dealer", 1);
    const auto tanker = IntOf(object, "Tanker", 1);
    const auto minLevel = IntOf(object, "MinLV", 0);
    const auto maxLevel = IntOf(object, "MaxLV", CAdvenPartyInfo::kNoMaxLevel);
    const auto type = IntOf(object, "Type", 1);
    const auto memo = TextOf(object, "Memo");
    if (!name || !aid || !gid || !assist || !healer || !dealer || !tanker || !minLevel || !maxLevel || !type || !memo)
        return std::nullopt;
    entry.CharName = *name;
    entry.AID = *aid;
    entry.GID = *gid;
    entry.Assist = *assist != 0;
    entry.Healer = *healer != 0;
    entry.Dealer = *dealer != 0;
    entry.Tanker = *tanker != 0;
    entry.MinLV = *minLevel;
    entry.MaxLV = *maxLevel;
    entry.Type = *type;
    entry.Memo = *memo;
    return entry;
}

// The entries of a "data" array (none when missing or null); nullopt when it is another
// kind or one element cannot be read.
std::optional<std::vector<CAdvenPartyInfo>> ReadEntries(const json& root)
{
    std::vector<CAdvenPartyInfo> entries;
    const json* data = Present(root, "data");
    if (!data)
        return entries;
    if (!data->is_array())
        return std::nullopt;
    for (const json& element : *data)
    {
        std::optional<CAdvenPartyInfo> entry = ReadEntry(element);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

uint32_t OwnAccountId() { return static_cast<uint32_t>(g_sessionMgr.m_accountId); }
uint32_t OwnCharId() { return static_cast<uint32_t>(g_sessionMgr.m_charId); }

} // namespace

bool CAdventurerAgencyMgr::CreateInstance()
{
    if (g_adventurerAgencyMgr)
        return false;
    g_adventurerAgencyMgr = new (std::nothrow) CAdventurerAgencyMgr();
    return g_adventurerAgencyMgr != nullptr;
}

void CAdventurerAgencyMgr::DestroyInstance()
{
    delete g_adventurerAgencyMgr;
    g_adventurerAgencyMgr = nullptr;
}

CAdventurerAgencyMgr* CAdventurerAgencyMgr::GetInstance() { return g_adventurerAgencyMgr; }

void CAdventurerAgencyMgr::RegisterWorkClasses()
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CChangePartyMasterAsyncWork>(kChangePartyMasterPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CLoadMyPartyAsyncWork>(kLoadMyPartyPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CLoadPartyInfoAsyncWork>(kLoadPartyInfoPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CLoadPartyListAsyncWork>(kLoadPartyListPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CRegisterPartyAsyncWork>(kRegisterPartyPool);
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CStopRecruitingAsyncWork>(kStopRecruitingPool);
}

void CAdventurerAgencyMgr::SetBaseAddress(const std::string& baseAddress)
{
    if (!baseAddress.empty())
        m_baseAddress = baseAddress;
}

std::string CAdventurerAgencyMgr::MakeUrl(Path path) const
{
    if (m_baseAddress.empty())
        return std::string(); // the request still goes, and fails
    switch (path)
    {
    case Path::Register: return m_baseAddress + "/party/add";
    case Path::List: return m_baseAddress + "/party/list";
    case Path::Search: return m_baseAddress + "/party/search";
    case Path::Delete: return m_baseAddress + "/party/del";
    case Path::MyParty: return m_baseAddress + "/party/get";
    case Path::ChangeMaster: return m_baseAddress + "/party/change";
    case Path::PartyInfo: return m_baseAddress + "/party/info";
    }
    return std::string();
}

void CAdventurerAgencyMgr::Count(bool queued)
{
    if (queued)
        ++m_pending;
}

void CAdventurerAgencyMgr::Done()
{
    if (m_pending > 0)
        --m_pending;
}

void CAdventurerAgencyMgr::ChatLine(int msgId, uint32_t colour) const
{
    if (m_hooks.chatLine)
        m_hooks.chatLine(MsgStr(msgId), colour);
}

IAdvenPartyBoard* CAdventurerAgencyMgr::Board(bool open) const { return m_hooks.board ? m_hooks.board(open) : nullptr; }

void CAdventurerAgencyMgr::RequestLoadPartyList(int page)
{
    Count(QueueWebWork<CLoadPartyListAsyncWork>(kLoadPartyListPool, OwnAccountId(), OwnCharId(),
                                                g_sessionMgr.m_serverName, MakeUrl(Path::List), g_webSignIn.Token(),
                                                CAdvenPartyInfo(), kList, page));
}

void CAdventurerAgencyMgr::RequestSearchPartyList(const CAdvenPartyInfo& filter, int page)
{
    Count(QueueWebWork<CLoadPartyListAsyncWork>(kLoadPartyListPool, OwnAccountId(), OwnCharId(),
                                                g_sessionMgr.m_serverName, MakeUrl(Path::Search),
                                                g_webSignIn.Token(), filter, kSearch, page));
}

void CAdventurerAgencyMgr::RequestLoadMyParty()
{
    Count(QueueWebWork<CLoadMyPartyAsyncWork>(kLoadMyPartyPool, OwnAccountId(), OwnCharId(), g_sessionMgr.m_serverName,
                                              MakeUrl(Path::MyParty), g_webSignIn.Token()));
}

void CAdventurerAgencyMgr::RequestLoadPartyInfo(uint32_t masterAccountId)
{
    Count(QueueWebWork<CLoadPartyInfoAsyncWork>(kLoadPartyInfoPool, OwnAccountId(), OwnCharId(),
                                                g_sessionMgr.m_serverName, MakeUrl(Path::PartyInfo),
                                                g_webSignIn.Token(), masterAccountId));
}

void CAdventurerAgencyMgr::RequestRegisterParty(const CAdvenPartyInfo& entry)
{
    // The name is read here, on the main thread, never by the worker.
    Count(QueueWebWork<CRegisterPartyAsyncWork>(kRegisterPartyPool, OwnAccountId(), OwnCharId(),
                                                g_sessionMgr.m_serverName, MakeUrl(Path::Register),
                                                g_webSignIn.Token(), entry, std::string(g_sessionMgr.GetCharName())));
}

void CAdventurerAgencyMgr::RequestStopRecruiting()
{
    if (!m_registered)
        return;
    RequestStopRecruitingOf(OwnAccountId());
}

void CAdventurerAgencyMgr::RequestStopRecruitingOf(uint32_t masterAccountId)
{
    Count(QueueWebWork<CStopRecruitingAsyncWork>(kStopRecruitingPool, OwnAccountId(), g_sessionMgr.m_serverName,
                                                 MakeUrl(Path::Delete), g_webSignIn.Token(), masterAccountId));
}

void CAdventurerAgencyMgr::RequestChangePartyMaster(uint32_t toAccountId, uint32_t toCharId,
                                                    const std::string& toCharName)
{
    Count(QueueWebWork<CChangePartyMasterAsyncWork>(kChangePartyMasterPool, OwnAccountId(), OwnCharId(),
                                                    std::string(g_sessionMgr.GetCharName()), toAccountId, toCharId,
                                                    toCharName, g_sessionMgr.m_serverName,
                                                    MakeUrl(Path::ChangeMaster), g_webSignIn.Token()));
}

void CAdventurerAgencyMgr::OnLoadPartyList(const SAsyncWorkResult& result, const std::string& reply)
{
    Done();
    const std::optional<json> root = AcceptedReply(result, reply);
    if (!root)
        return;
    std::optional<std::vector<CAdvenPartyInfo>> entries = ReadEntries(*root);
    const std::optional<int32_t> totalPage = IntOf(*root, "totalPage", 0);
    if (!entries || !totalPage)
        return;
    m_partyList = std::move(*entries);
    IAdvenPartyBoard* board = Board(true);
    if (!board)
        return;
    if (*totalPage != 0)
        board->SetTotalPage(*totalPage);
    board->RedrawPartyList();
}

void CAdventurerAgencyMgr::OnLoadMyParty(const SAsyncWorkResult& result, const std::string& reply)
{
    Done();
    const std::optional<json> root = AcceptedReply(result, reply);
    if (!root)
        return;
    const json* data = Present(*root, "data");
    if (!data)
    {
        m_registered = false;
        if (IAdvenPartyBoard* board = Board(true))
            board->UpdateMyPartyControls(false);
        return;
    }
    const std::optional<CAdvenPartyInfo> entry = ReadEntry(*data);
    if (!entry)
        return;
    if (IAdvenPartyBoard* board = Board(true))
        board->SetMyPartyInfo(*entry);
    m_registered = true;
}

void CAdventurerAgencyMgr::OnLoadPartyInfo(const SAsyncWorkResult& result, const std::string& reply)
{
    Done();
    const std::optional<json> root = AcceptedReply(result, reply);
    if (!root)
        return;
    const json* data = Present(*root, "data");
    if (data && !data->is_array())
        return;
    if (!data || data->empty())
    {
        ChatLine(kMsgPartyNotFound, kColourRefused);
        if (m_hooks.closeApplyWindow)
            m_hooks.closeApplyWindow();
        return;
    }
    const std::optional<CAdvenPartyInfo> entry = ReadEntry(data->front());
    if (!entry)
        return;
    if (IAdvenPartyBoard* board = Board(false))
    {
        for (CAdvenPartyInfo& shown : m_partyList)
            if (shown.AID == entry->AID)
            {
                shown = *entry;
                break;
            }
        board->RedrawPartyList();
    }
    if (IApplyForPartyWnd* apply = m_hooks.applyWindow ? m_hooks.applyWindow() : nullptr)
        apply->SetPartyInfo(*entry);
    const int level = g_sessionMgr.m_baseLevel;
    if (entry->MinLV > level || entry->MaxLV < level)
    {
        ChatLine(kMsgLevelRefused, kColourRefused);
        return;
    }
    if (g_sessionMgr.GetPartyMemberCount() > 0)
    {
        ChatLine(kMsgAlreadyInParty, kColourRefused);
        return;
    }
    if (m_hooks.sendJoinRequest)
        m_hooks.sendJoinRequest(entry->AID, entry->GID);
    if (m_hooks.closeApplyWindow)
        m_hooks.closeApplyWindow();
}

void CAdventurerAgencyMgr::OnRegisterParty(const SAsyncWorkResult& result, const std::string& reply)
{
    Done();
    if (!result.succeeded)
        return;
    bool parsed = false;
    if (!Accepted(reply, &parsed))
    {
        if (parsed)
            ChatLine(kMsgRegisterFailed, kColourRefused);
        return;
    }
    m_registered = true;
    ChatLine(kMsgRegistered, kColourDone);
    if (IAdvenPartyBoard* board = Board(false))
        board->Refresh();
    else
        Board(true); // an opening board loads page 1 and the own entry by itself
}

void CAdventurerAgencyMgr::OnStopRecruiting(const SAsyncWorkResult& result, const std::string& reply,
                                            uint32_t masterAccountId)
{
    Done();
    // Only the player's own entry is the player's business: the withdrawal of a stale
    // entry of another master stays silent and leaves the own flag alone.
    const bool own = masterAccountId == OwnAccountId();
    if (!result.succeeded)
    {
        if (own)
            ChatLine(kMsgCannotStop, kColourRefused);
        return;
    }
    bool parsed = false;
    if (!Accepted(reply, &parsed))
    {
        if (own && parsed)
            ChatLine(kMsgCannotStop, kColourRefused);
        return;
    }
    IAdvenPartyBoard* board = Board(false);
    if (own)
    {
        ChatLine(kMsgStopped, kColourDone);
        m_registered = false;
        if (board)
            board->DisableStopRecruiting();
    }
    if (board)
        board->Refresh();
}

void CAdventurerAgencyMgr::OnChangePartyMaster(const SAsyncWorkResult& result, const std::string& reply)
{
    Done();
    if (!AcceptedReply(result, reply))
        return;
    if (IAdvenPartyBoard* board = Board(false))
        board->Refresh();
}
