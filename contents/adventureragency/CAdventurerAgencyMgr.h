#pragma once

#include "contents/SAsyncWorkResult.h"
#include "contents/adventureragency/CAdvenPartyInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class IAdvenPartyBoard;
class IApplyForPartyWnd;

// The client side of the party board on the web service: turns the board windows' actions
// into requests, keeps the entries of the last page, knows whether the player's party is
// on the board and counts its requests in flight; every reply becomes window updates, chat
// lines and, for a join, the join request to the game server. Main thread only.
class CAdventurerAgencyMgr
{
public:
    static constexpr const char* kChangePartyMasterPool = "Change_PartyMaster";
    static constexpr const char* kLoadMyPartyPool = "MyParty_Load";
    static constexpr const char* kLoadPartyInfoPool = "PartyInfo_Load";
    static constexpr const char* kLoadPartyListPool = "PartyList_Load";
    static constexpr const char* kRegisterPartyPool = "Register_Party";
    static constexpr const char* kStopRecruitingPool = "Stop_Recruiting";

    // The search kinds of a page request.
    static constexpr int kList = 0;
    static constexpr int kSearch = 1;

    static constexpr uint32_t kColourRefused = 255;
    static constexpr uint32_t kColourDone = 0xFFFF64;
    static constexpr int kMsgAlreadyInParty = 79;
    static constexpr int kMsgLevelRefused = 3416;
    static constexpr int kMsgRegisterFailed = 3417;
    static constexpr int kMsgRegistered = 3418;
    static constexpr int kMsgPartyNotFound = 3443;
    static constexpr int kMsgStopped = 3459;
    static constexpr int kMsgCannotStop = 3507;

    enum class Path
    {
        Register,
        List,
        Search,
        Delete,
        MyParty,
        ChangeMaster,
        PartyInfo,
    };

    // What the manager needs of the windows and the game mode above it, filled at
    // start-up. An empty hook does nothing (answers no window).
    struct Hooks
    {
        // The open board; with open set, the board opened when it is closed.
        std::function<IAdvenPartyBoard*(bool open)> board;
        // The open apply window, brought to the top; none when it is closed.
        std::function<IApplyForPartyWnd*()> applyWindow;
        std::function<void()> closeApplyWindow;
        std::function<void(const std::string& text, uint32_t colour)> chatLine;
        // Asks the game server to join the party of this master (account and character).
        std::function<void(uint32_t accountId, uint32_t charId)> sendJoinRequest;
    };

    // false when the instance exists already.
    static bool CreateInstance();
    static void DestroyInstance();
    static CAdventurerAgencyMgr* GetInstance();
    // The pools of the six request works, registered before the async work manager.
    static void RegisterWorkClasses();

    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    // The web service's base address the requests are built on; an empty one keeps the
    // earlier address.
    void SetBaseAddress(const std::string& baseAddress);
    std::string MakeUrl(Path path) const;

    // The requests. Each counts as pending from the moment its work is queued until its
    // handler runs.
    void RequestLoadPartyList(int page);
    void RequestSearchPartyList(const CAdvenPartyInfo& filter, int page);
    void RequestLoadMyParty();
    void RequestLoadPartyInfo(uint32_t masterAccountId);
    void RequestRegisterParty(const CAdvenPartyInfo& entry);
    // Withdraws the player's own entry; nothing unless the party is registered.
    void RequestStopRecruiting();
    // Withdraws the entry of another master (one the game server no longer finds). The
    // service withdraws only the asker's own entries; the player hears nothing of it.
    void RequestStopRecruitingOf(uint32_t masterAccountId);
    void RequestChangePartyMaster(uint32_t toAccountId, uint32_t toCharId, const std::string& toCharName);

    // The handlers, each for the completion of one request, with the reply as UTF-8 JSON
    // text. A reply whose "Type" is 2 or
    // 3 is a refusal; a reply that is not a JSON object, or holds a value of the wrong
    // kind, is taken as a refusal too.
    void OnLoadPartyList(const SAsyncWorkResult& result, const std::string& reply);
    void OnLoadMyParty(const SAsyncWorkResult& result, const std::string& reply);
    void OnLoadPartyInfo(const SAsyncWorkResult& result, const std::string& reply);
    void OnRegisterParty(const SAsyncWorkResult& result, const std::string& reply);
    void OnStopRecruiting(const SAsyncWorkResult& result, const std::string& reply, uint32_t masterAccountId);
    void OnChangePartyMaster(const SAsyncWorkResult& result, const std::string& reply);

    const std::vector<CAdvenPartyInfo>* GetPartyList() const { return &m_partyList; }
    bool IsRegistered() const { return m_registered; }
    int GetPendingCount() const { return m_pending; }

private:
    CAdventurerAgencyMgr() = default;

    void Done();
    void ChatLine(int msgId, uint32_t colour) const;
    IAdvenPartyBoard* Board(bool open) const;
    void Count(bool queued);

    Hooks m_hooks;
    std::string m_baseAddress;
    bool m_registered = false;
    std::vector<CAdvenPartyInfo> m_partyList;
    int m_pending = 0;
};
