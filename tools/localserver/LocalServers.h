#pragma once

#include "tests/support/AchievementFixture.h"
#include "tests/support/ScriptedAccountServer.h"
#include "tests/support/ScriptedCharServer.h"
#include "tests/support/ScriptedMapServer.h"
#include "tools/localserver/GuideShop.h"
#include "tools/localserver/SampleAccountTool.h"
#include "tools/localserver/SampleBank.h"
#include "tools/localserver/SampleCaptcha.h"
#include "tools/localserver/SampleCashShop.h"
#include "tools/localserver/SampleMailbox.h"
#include "tools/localserver/SampleEnchanter.h"
#include "tools/localserver/SampleOffers.h"
#include "tools/localserver/SampleEvents.h"
#include "tools/localserver/SampleFight.h"
#include "tools/localserver/SampleGuild.h"
#include "tools/localserver/SampleReformer.h"
#include "tools/localserver/SampleRefinery.h"
#include "tools/localserver/SampleRenewalTalk.h"
#include "tools/localserver/SampleSkills.h"
#include "tools/localserver/SampleStatus.h"
#include "tools/localserver/SampleVendor.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The local servers of the sample data, on 127.0.0.1 at ports the system chooses: the
// sign-in and account servers of one demo account, a server list of one character server
// with two characters, and a map server that lets them onto the sample map, acknowledges
// the player's moves, hands them their first items and shows an NPC and a monster
// walking up and down and an item on the ground. It answers a talk to the NPC with its
// text and menu; the answer to its buy-or-sell question opens its shop (GuideShop): the
// goods to buy, or the player's items with the prices the NPC pays; a purchase or a sale
// changes the player's money and items. An attack or a skill on the monster is a fight
// (SampleFight): hits, the monster's HP bar, its death, drop and return, the player's
// experience and HP. A pick-up puts the item in the inventory (the item leaves the
// ground); sitting down and standing up are shown; an emotion is answered with the
// player's emotion and a tick request with its tick. A character made in the character
// selection joins the list, and the game menu's quit and return to the character selection
// are answered (SampleCharacters). The
// player enters wearing two made-up pieces of equipment and with status values; a piece
// put on or taken off is answered as GuideShop keeps it. A chat line "effect <id>" shows
// that effect on the player; "cooldown <seconds>" puts a skill in the first shortcut slot
// with a cooldown of that long, and a timed status of that long on the player; "coins
// <count>" and "souls <count>" bring a companion beside the player with that many coins or
// souls around it; "cast <seconds>" has the player cast the cone skill that long. The
// player's letters (SampleMailbox) answer the mailbox's requests; the player's skills and
// skill points (SampleSkills) come with the map and answer raise requests; the account's cash
// shop (SampleCashShop) answers the cash shop's; the account's bank (SampleBank) the bank
// window's; "box 1" and "box 2" open the Voriza boxes,
// "box 3" the dress room; "talk 2" has the guide talk in the renewal dialog
// (SampleRenewalTalk), "talk 1" in the classic one again.
class LocalServers
{
public:
    static constexpr const char* kDemoAccount = "demo";
    // The web token the account server hands out (16 bytes) and the web service wants.
    static constexpr const char* kWebToken = "sample-web-0a1b2";
    static constexpr const char* kDemoPassword = "demo1234";
    // Where the characters stand on the sample map (walk-grid cells).
    static constexpr int kStartX = 24, kStartY = 24;
    // The NPC and the monster: their ids and jobs (the sample data draws these jobs).
    static constexpr uint32_t kGuideId = 110000001, kPufflingId = 110000002;
    static constexpr int kGuideJob = 55, kPufflingJob = 1002;
    // The item lying near the start cell: its ground object id, item id and cell.
    static constexpr uint32_t kBerryId = 110000003, kBerryItem = 501;
    static constexpr int kBerryX = kStartX + 2, kBerryY = kStartY + 2;
    // The item "drop <kind>" lets fall two cells left of the start cell with that drop effect.
    static constexpr uint32_t kDroppedId = 110000006;
    static constexpr int kDroppedX = kStartX - 2, kDroppedY = kStartY;
    // What the NPC says when talked to; after next it offers its menu and answers a
    // choice with the line of that choice and its close button. Asked for a number or a
    // word it opens the client's input for it and says back what it was told; asked for
    // a warp it offers the warp list, asked for a trade the buy-or-sell question.
    static constexpr const char* kGuideText = "[Guide] The sample map is yours to walk.";
    static constexpr const char* kGuideMenu =
        "Walk the map:Meet the puffling:Leave:Guess my number:Tell me a word:Show me the warps:Trade with me:Barter with me:Barter for materials";
    enum GuideChoice
    {
        GUIDE_WALK = 1,
        GUIDE_PUFFLING,
        GUIDE_LEAVE,
        GUIDE_NUMBER,
        GUIDE_WORD,
        GUIDE_WARPS,
        GUIDE_TRADE,
        GUIDE_BARTER,
        GUIDE_EXPANDED_BARTER,
    };
    // The picture the guide shows with the puffling (an illustration of the sample data).
    static constexpr const char* kGuidePicture = "guide";
    static constexpr const char* kGuideAnswers[3] = {"[Guide] Click the ground to walk.",
                                                     "[Guide] The puffling hops below us.", "[Guide] Farewell."};
    static constexpr const char* kGuideAsks[6] = {"[Guide] Type a number and press OK.",
                                                  "[Guide] Type a word and press OK.",
                                                  "[Guide] Pick a destination from the list.",
                                                  "[Guide] Buy or sell?",
                                                  "[Guide] Drag what you want into the exchange list.",
                                                  "[Guide] These cost materials and Vodo."};
    // The warp skill the guide's list answers and the destinations it offers (the sample
    // map and a random place).
    static constexpr uint16_t kGuideWarpSkill = 27;
    static constexpr const char* kGuideWarpRandom = "Random";
    // The hit a skill on the guide answers with.
    static constexpr int kHitDamage = 7;
    // The player's HP and SP on entering the map.
    static constexpr uint32_t kHp = 840, kMaxHp = 1000, kSp = 96, kMaxSp = 120;
    // The player's quests the map entry sends (0x09F8): the sample data's puffling census,
    // with three of five pufflings hunted, so the quest tracker shows it, and two quests the
    // player has put aside (inactive).
    static std::vector<uint8_t> QuestList();
    static constexpr uint32_t kSampleQuest = 7003, kSampleQuestObjective = 700301;
    static constexpr uint32_t kSampleInactiveQuests[] = {7001, 7002};
    // A quest switched active or inactive (0x02B6) is answered with its new state (0x02B7).
    static std::vector<uint8_t> QuestStateAnswer(const std::vector<uint8_t>& request);
    // The private airship's answers (0x0A4A): the sample servers fly no airship, so a
    // flight (0x0A49) is refused for want of items (2); a free pass (0x0B23) is sold (6).
    static std::vector<uint8_t> AirshipAnswer(const std::vector<uint8_t>& request);
    static constexpr uint32_t kSampleQuestDone = 3, kSampleQuestGoal = 5;
    static constexpr const char* kSampleQuestTarget = "Puffling";
    // Weight in tenths, as the status packets carry it.
    static constexpr uint32_t kWeight = 1200, kMaxWeight = 24000;

    // keypadCode: four digits the character server asks for as the second password
    // before a character is chosen; empty asks for none.
    explicit LocalServers(std::string keypadCode = "");
    // The second-password answer (0x08B9) to an entered code (0x08B8): state 0 when the
    // slots, read through the keypad order of the seed, give the code, else 8.
    static std::vector<uint8_t> KeypadAnswer(const std::vector<uint8_t>& request, const std::string& code,
                                             uint32_t seed, uint32_t accountId);
    static constexpr uint32_t kKeypadSeed = 0x2F1A5C37u;

    // The account's two characters as the character server lists them, with the HP, SP,
    // base values and money the map entry gives them.
    static std::vector<CHARACTER_INFO2> StartCharacters(const std::string& mapName);
    // The HP, SP, base values and money the map server gives whoever enters, which the
    // character selection shows for every character, made ones too.
    static CHARACTER_INFO2 MapEntryValues();

    // What the player made and earned that outlives a run of the servers: the account's
    // characters (their records as the character server lists them, made ones among them),
    // the money and the bag (one set for whoever enters, as the map server keeps it).
    struct Kept
    {
        std::vector<CHARACTER_INFO2> characters;
        int64_t money = 0;
        std::vector<GuideShop::Held> bag;
        bool operator==(const Kept& other) const;
    };
    // What the servers hold now, taken under their lock; any thread.
    Kept Keep();
    // Takes up what an earlier run kept; before Start. At most kSlots characters, each in a
    // slot of its own below kSlots (SampleSaveFile checks this when it reads them).
    void Restore(const Kept& kept);

    bool Listening() const;
    void Start();
    // Moves the NPC and the monster one walk each when their time has come (unless walk is
    // false) and runs the fight's clock (SampleFight); called about ten times a second.
    void Tick(bool walk = true);

    // The requests every server received since the last call, one line each
    // (RequestLog), in the order of the servers a login goes through; then what the fight
    // did since ("fight: ...": the monster's HP, its death and drop, the drop picked up,
    // its return).
    std::vector<std::string> TakeRequests();

    // The echo of a public chat request (0x00F3) to the player who said it: 0x008E with
    // the same text, at most kChatEchoLimit bytes; nothing for an empty line.
    static std::vector<uint8_t> ChatEcho(const std::vector<uint8_t>& request);
    // The guide's answers to a talk (0x0090: its line and next), a next (0x00B9: its menu),
    // a choice (0x00B8: the choice's line and close, or its line and the request it
    // makes: a number 0x0142, a text 0x01D4, the warp list 0x011C, the deal question
    // 0x00C4), a number (0x0143) or a text (0x01D5: the line saying it back and close);
    // none for another NPC, a cancel or a request cut short.
    static std::vector<std::vector<uint8_t>> GuideAnswer(const std::vector<uint8_t>& request);
    // The monster back at its home, whole, kRespawnTicks after its death: its body leaves
    // the sight first (0x0080 kind 0), so that the client takes the monster standing there
    // (its standing entry) as alive, not as the body it still shows.
    static std::vector<std::vector<uint8_t>> MonsterBack();
    static constexpr size_t kChatEchoLimit = 361;
    // The effect ids of a chat line "effect <id> [<id> ...]" (after the speaker's
    // "name : "; at most four ids), which the map server shows on the player (0x01F3) as it
    // shows a level's or a skill's effect, all in one send so that the client starts them on
    // one tick; none for any other line or when an id is outside 0..60000.
    static std::vector<int> ChatEffectIds(const std::vector<uint8_t>& request);
    // The seconds of a chat line "cooldown <seconds>" (1..3600), -1 for any other line;
    // and what the map server answers it with: the skill learned (0x0B32), the skill in
    // the first slot of shortcut bar 0 (0x0B20), its cooldown (0x0A3A) and the timed
    // status on the player (0x0983).
    static int ChatCooldownSeconds(const std::vector<uint8_t>& request);
    // "status N [N..]" (up to four): the statuses switched on for the player, "unstatus N [N..]"
    // off again (0x0196 each); none for other lines.
    static std::vector<std::vector<uint8_t>> ChatStatusPackets(const std::vector<uint8_t>& request,
                                                               uint32_t accountId);
    // The spheres of a chat line "spheres <kind><two-digit count>" ("spheres 305": five of
    // kind 3; kinds 1..5, counts 0..10; 0 takes them away) as the map server's 0x08CF that
    // puts them around the player; empty for any other line.
    static std::vector<uint8_t> ChatSpheresPacket(const std::vector<uint8_t>& request, uint32_t accountId);
    static std::vector<std::vector<uint8_t>> CooldownPackets(uint32_t accountId, int seconds);
    // The carrot rain of a chat line "carrots <level>" (1..5) as the map server's 0x011A:
    // the player's carrot skill on the player at that level, succeeded; empty for any
    // other line.
    static std::vector<uint8_t> ChatCarrotsPacket(const std::vector<uint8_t>& request, uint32_t accountId);
    // The chat line "skill N [L]": the player uses skill N at level L (1 when not given) on
    // itself (0x011A), so that the skill's effects play on the player.
    static std::vector<uint8_t> ChatSkillPacket(const std::vector<uint8_t>& request, uint32_t accountId);
    static constexpr int kCarrotSkill = 5036;
    // What the map server says to the chat lines that bring up the notices: "book <item
    // id>" opens that item's book at its first page (0x0294); "level <n>" (1..999) sets the
    // base and the job level to n (0x00B1 for each); "quest <id>" adds that quest, active
    // and without targets (0x09F9); "drop <kind>" (0..9) lets a berry fall near the start
    // cell with that drop effect (0x0ADD). Nothing for any other line.
    static std::vector<std::vector<uint8_t>> ChatNoticePackets(const std::vector<uint8_t>& request);
    // The trade with a made-up partner: the chat line "trade <level>" (1..999) opens it
    // (0x01F5, accepted, with the partner's number and level); then an offer (0x00E8) is
    // taken (0x00EA), a lock (0x00EB) is answered by the player's lock and the partner's
    // (0x00EC twice), a commit (0x00EF) finishes the trade (0x00F0) and a cancel (0x00ED)
    // ends it (0x00EE). Nothing for other requests.
    static std::vector<std::vector<uint8_t>> TradePackets(const std::vector<uint8_t>& request);
    static constexpr uint32_t kTradePartnerNumber = 4321;
    // The character number the whisper partner answers under.
    static constexpr uint32_t kWhisperPartnerNumber = 4322;
    static constexpr int kBaseLevelParam = 11, kJobLevelParam = 55;
    static constexpr size_t kQuestPacketSize = 143;
    // The companion of a chat line "coins <count>" (0..10) or "souls <count>" (0..25): a
    // second player who comes into view beside the player (cellX + 2, cellY) with the job
    // that carries them (0x0080 out of sight first, then 0x0858), and then the coins
    // around the companion (0x01D0) or its souls (0x0B73). Empty for any other line.
    static std::vector<std::vector<uint8_t>> ChatCompanionPackets(const std::vector<uint8_t>& request, int cellX,
                                                                  int cellY);
    // "captcha 1": the captcha register window opens. "report 1": the made-up suspects
    // come into view around the player's cell (0x0858 each), then the macro reporter opens
    // with them listed. Empty for any other line.
    // The market of a chat line "market <n>": 1 the vendor with its shop sign, 2 the buyer
    // with its buying-store sign, each standing three cells from the player's cell; 0 both
    // pack up and go. Empty for any other line.
    static std::vector<std::vector<uint8_t>> ChatMarketPackets(const std::vector<uint8_t>& request, int cellX,
                                                               int cellY);
    static std::vector<std::vector<uint8_t>> ChatCaptchaPackets(const std::vector<uint8_t>& request, int cellX,
                                                                int cellY);
    static constexpr uint32_t kCompanionId = 2000002;
    static constexpr int kCoinJob = 4215, kSoulJob = 4240;
    // The cast of a chat line "cast <seconds>" (1..60): the player casting the cone skill
    // on the player's cell for that long (0x013E); empty for any other line.
    // The chat line "box 1" opens the Voriza box, "box 2" the upgrade box, "box 3" the
    // dress room.
    static std::vector<uint8_t> ChatBoxPacket(const std::vector<uint8_t>& request);
    // The chat line "tame 1" (a taming that will succeed) or "tame 2" (one that will
    // fail) asks the player to pick the monster to tame (0x019E); the result byte the
    // taming request (0x019F) is then answered with (0x01A0), -1 for any other line.
    static int ChatTameResult(const std::vector<uint8_t>& request);
    // The chat line "refine 1" opens the refining window (1), "grade 1" the grade enchant
    // window (2), see SampleRefinery, and "enchant 1" the enchant window (3), see
    // SampleEnchanter; 0 for any other line.
    static int ChatRefineLine(const std::vector<uint8_t>& request);
    static constexpr uint32_t kVorizaBoxItem = 12007;
    static constexpr uint32_t kVorizaUpgradeBoxItem = 12008;
    static std::vector<uint8_t> ChatCastPacket(const std::vector<uint8_t>& request, uint32_t accountId, int cellX,
                                               int cellY);
    static constexpr int kConeSkill = 5363;
    static constexpr int kCooldownSkill = 28, kCooldownSkillLevel = 3, kCooldownStatus = 37;

    // The cell the player last asked to walk to (the start cell before any walk).
    std::pair<int, int> PlayerCell();
    // The ids of the packets the client sent the map server, in order.
    std::vector<uint16_t> MapRequests() const;
    // The whole packets the client sent the map server with that id.
    std::vector<std::vector<uint8_t>> MapRequests(uint16_t id) const;

    uint16_t SignInPort() const { return m_accounts.SignInPort(); }
    uint16_t AccountPort() const { return m_accounts.AccountPort(); }
    // The character and map servers' ports, which the account server's answers name.
    uint16_t CharPort() const { return m_chars.Port(); }
    uint16_t MapPort() const { return m_map.Port(); }

    // The client-info file for these servers, and the line naming the sign-in server.
    // With admin, the client-info file puts the player's account on both admin lists
    // (what the client offers an administrator; the servers grant nothing for it).
    std::string ClientInfo(bool admin = false) const;
    std::string SignInAddress() const;

    // The inventory lists of the items the player carries: stacks and equipment.
    static std::vector<std::vector<uint8_t>> InventoryLists(const std::vector<GuideShop::Held>& held);

private:
    struct Walker
    {
        uint32_t id;
        int x, y;     // where it stands (or walks to)
        int homeX;    // it walks between homeX and homeX + 4
        int16_t job;
        uint8_t type; // object type byte
        const char* name;
    };

    uint32_t ServerTick() const;
    static std::vector<uint8_t> StandingEntry(const Walker& w);
    // The monster as it stands at its home.
    static Walker MonsterAtHome();
    std::vector<uint8_t> BerryOnGround() const;
    // The answers to the player's requests.
    void AnswerAction(LoopbackServer::Session& s, const LoopbackServer::Packet& p);
    void AnswerPickUp(LoopbackServer::Session& s, const LoopbackServer::Packet& p);
    void AnswerSkill(LoopbackServer::Session& s, const LoopbackServer::Packet& p);
    // Notes what an attack, a skill or a tick did to the monster's HP (m_lock held).
    void NoteFight(int hpBefore);
    static std::vector<uint8_t> MoveField(int fromX, int fromY, int toX, int toY);

    ScriptedAccountServer m_accounts;
    ScriptedCharServer m_chars;
    std::string m_keypadCode;
    ScriptedMapServer m_map;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    std::mutex m_lock;
    Walker m_walkers[2];      // guarded by m_lock
    int m_playerX = kStartX;  // guarded by m_lock
    int m_playerY = kStartY;  // guarded by m_lock
    bool m_inMap = false;     // guarded by m_lock
    bool m_berryTaken = false; // guarded by m_lock
    // The player's achievements; a claimed reward stays claimed. Guarded by m_lock.
    std::vector<fixtures::AchievementState> m_achievements = fixtures::AchievementStates();
    int m_tameResult = 0;      // guarded by m_lock
    GuideShop m_shop;          // guarded by m_lock
    SampleMailbox m_mailbox;   // guarded by m_lock
    SampleVendor m_vendor;     // guarded by m_lock
    SampleSkills m_skills;     // guarded by m_lock
    SampleStatus m_status;     // guarded by m_lock
    SampleCashShop m_cashShop; // guarded by m_lock
    SampleRefinery m_refinery; // guarded by m_lock
    SampleBank m_bank;         // guarded by m_lock
    SampleReformer m_reformer; // guarded by m_lock
    SampleEvents m_events;     // guarded by m_lock
    SampleCaptcha m_captcha;   // guarded by m_lock
    SampleRenewalTalk m_renewalTalk{kGuideId}; // guarded by m_lock
    bool m_renewalTalkOn = false;              // guarded by m_lock
    SampleEnchanter m_enchanter; // guarded by m_lock
    SampleAccountTool m_accountTool; // guarded by m_lock
    SampleGuild m_guild;             // guarded by m_lock
    // The fight with the monster. Guarded by m_lock.
    SampleFight m_fight{static_cast<uint32_t>(m_accounts.accountId), kPufflingId, static_cast<int>(kHp),
                        static_cast<int>(kMaxHp)};
    std::vector<std::string> m_notes; // the fight's notes for TakeRequests; guarded by m_lock
    int m_ticks = 0;
    size_t m_taken[4] = {};   // requests already taken, per server
};
