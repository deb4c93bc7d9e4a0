#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CLuaBridge;

// One queued battle the data lists: created by the data's "AddEntryQueue" calls.
struct EntryQueueRecord
{
    int32_t id = 0;
    std::string name;        // as the server knows it; requests carry at most 23 bytes
    std::string displayName;
    int32_t sizeA = 0;
    int32_t sizeB = 0;
    uint8_t flags[4] = {};
    uint8_t entryRuleKind = 0;
    int32_t entryRuleValue1 = 0;
    int32_t entryRuleValue2 = 0;
    std::string detailText1;
    std::string detailText2;
    std::string detailText3;
    std::string infoText;
    std::string imageName;
};

// The battle-field entry queues: the list of queues the data knows (by id, for the whole
// run), the queue the player works on and whether an application stands. The queue list
// is filled whether or not the manager exists yet.
class CEntryQueueMgr
{
public:
    // Texts of a record are cut to this many bytes.
    static constexpr size_t kMaxText = 259;
    static constexpr size_t kNameField = 24;
    static constexpr uint16_t kApplyRequest = 0x08D7;
    static constexpr uint16_t kCancelRequest = 0x08DA;
    static constexpr uint16_t kReadyAnswer = 0x08E0;
    static constexpr uint16_t kStatusRequest = 0x090A;

    // Who applies: the player alone, the player's party or the player's guild.
    enum ApplyKind : uint16_t
    {
        APPLY_ALONE = 1,
        APPLY_PARTY = 2,
        APPLY_GUILD = 4,
    };
    enum ReadyAnswerKind : uint8_t
    {
        READY_ACCEPT = 1,
        READY_DECLINE = 2,
    };

    // False when it exists already; otherwise made, and the data's "ReadEntryQueueList" is
    // run on the Lua state (a missing or failing function leaves the list empty).
    static bool CreateInstance(CLuaBridge* lua);
    static void DestroyInstance();
    static CEntryQueueMgr* GetInstance();

    // The "AddEntryQueue" call: texts name, display name, three details, information and
    // picture; numbers the two sizes, four flags, the rule kind and its two values. A
    // second record of an id is dropped; false then, or with too few values.
    static bool AddQueue(int id, const std::vector<std::string>& texts, const std::vector<int>& numbers);
    static const std::map<int, EntryQueueRecord>& Queues();
    static void ClearQueues();

    const EntryQueueRecord* GetCurrent() const { return m_current; }
    // The listed queue of the id becomes current; false (none current) when not listed.
    bool SetCurrent(int id);
    void ClearCurrent() { m_current = nullptr; }
    bool IsWaiting() const { return m_waiting; }
    void SetWaiting(bool on) { m_waiting = on; }
    // No current queue, not waiting (a login starts).
    void Reset();
    // The first listed queue (in id order) whose server name is exactly the text becomes
    // current; none found leaves it as it was. True when one was found.
    bool SetCurrentByName(const std::string& name);

    // The queue name the server last confirmed, and the second name of the last ready
    // notice (which the ready answer sends back): each at most 23 bytes.
    const std::string& GetServerQueueName() const { return m_serverQueueName; }
    const std::string& GetReadyName() const { return m_readyName; }
    void SetServerQueueName(const std::string& name);
    void SetReadyName(const std::string& name);

    // The requests. Every queue name travels in a 24-byte field: at most 23 bytes and a
    // terminator, whatever length the data gave the name.
    // Applies for the named queue (0x08D7).
    void SendApply(uint16_t applyKind, const std::string& name) const;
    // Withdraws the application for the current queue (0x08DA); false without one.
    bool SendCancel() const;
    // Answers the ready offer (0x08E0) with the current queue's name and the offer's
    // second name. Without a current queue the name the server last confirmed stands in,
    // so a decline still reaches the server. A decline ends the waiting.
    void SendReadyAnswer(uint8_t answer);
    // Asks the server how the application stands (0x090A with the current queue's name);
    // false when there is no current queue.
    bool SendStatusRequest() const;

    // The request packets, byte for byte.
    static std::vector<uint8_t> ApplyRequest(uint16_t applyKind, const std::string& name);
    static std::vector<uint8_t> CancelRequest(const std::string& name);
    static std::vector<uint8_t> ReadyAnswerRequest(uint8_t answer, const std::string& name,
                                                   const std::string& readyName);
    // 0x090A for a queue name: 26 bytes, the name cut to 23 and padded with 0 bytes.
    static std::vector<uint8_t> StatusRequest(const std::string& name);

private:
    CEntryQueueMgr() = default;

    const EntryQueueRecord* m_current = nullptr;
    bool m_waiting = false;
    std::string m_serverQueueName;
    std::string m_readyName;
};
