#include "game/messages/CompanionMessages.h"

#include "actor/CGameActor.h"
#include "app/CClientConfig.h"
#include "app/net/PacketWriter.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace CompanionMessages
{

namespace
{

constexpr size_t kNameField = 24;
constexpr size_t kMapNameField = 16;
constexpr size_t kPhraseField = 100;
constexpr int kHiddenServerType = 3;
constexpr int kMaxBanMinutes = 30000;
constexpr int kPetActPrivilege = 3;
constexpr uint32_t kFoundNameColour = 0x6EFA9B;

const char* Text(intptr_t a)
{
    return reinterpret_cast<const char*>(a);
}

// A text in a fixed field: cut so that at least one 0 byte ends it inside the field.
std::vector<uint8_t> TextRequest(uint16_t id, const char* text, size_t field)
{
    if (!text)
        return {};
    return PacketWriter(id).Text(text, strnlen(text, field - 1), field).Done();
}

std::vector<uint8_t> U8Request(uint16_t id, intptr_t v)
{
    return PacketWriter(id).U8(static_cast<uint32_t>(v)).Done();
}

std::vector<uint8_t> U16Request(uint16_t id, intptr_t v)
{
    return PacketWriter(id).U16(static_cast<uint32_t>(v)).Done();
}

std::vector<uint8_t> U32Request(uint16_t id, intptr_t v)
{
    return PacketWriter(id).U32(static_cast<uint32_t>(v)).Done();
}

// A number typed as text: decimal, within 32 bits (signed or unsigned). Anything else
// (no digits, letters after them, out of range) gives nothing, so that a mistyped
// number never reaches the server as some other one.
bool ReadNumber(const char* text, uint32_t& out)
{
    if (!text)
        return false;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE || value < INT32_MIN || value > UINT32_MAX)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    out = static_cast<uint32_t>(value);
    return true;
}

std::vector<uint8_t> NumberRequest(uint16_t id, const char* text)
{
    uint32_t number = 0;
    return ReadNumber(text, number) ? PacketWriter(id).U32(number).Done() : std::vector<uint8_t>();
}

std::vector<uint8_t> ChatBanRequest(intptr_t accountId, intptr_t kind, intptr_t minutes)
{
    const auto clamped = std::clamp<int32_t>(static_cast<int32_t>(minutes), 0, kMaxBanMinutes);
    return PacketWriter(0x0149)
        .U32(static_cast<uint32_t>(accountId))
        .U8(static_cast<uint32_t>(kind))
        .U16(static_cast<uint32_t>(clamped))
        .Done();
}

// A name of 1 to 23 characters asked after by a listed account, with the own name.
std::vector<uint8_t> NameQueryRequest(const char* name)
{
    const size_t length = name ? strnlen(name, kNameField) : 0;
    if (length < 1 || length >= kNameField)
        return {};
    const char* own = g_sessionMgr.GetCharName();
    return PacketWriter(0x0B34)
        .Text(own, strnlen(own, kNameField - 1), kNameField)
        .Text(name, length, kNameField)
        .Done();
}

} // namespace

std::vector<uint8_t> Request(int msg, intptr_t a, intptr_t b, intptr_t c)
{
    switch (msg)
    {
    case kSend00CC:
        return U32Request(0x00CC, a);
    case kSend00CE:
        return PacketWriter(0x00CE).Done();
    case kSendPhrase:
        return TextRequest(0x09CE, Text(a), kPhraseField);
    case kSendMapMove:
        if (!Text(a))
            return {};
        return PacketWriter(0x0140)
            .Text(Text(a), strnlen(Text(a), kMapNameField - 1), kMapNameField)
            .U16(static_cast<uint32_t>(b))
            .U16(static_cast<uint32_t>(c))
            .Done();
    case kSendChatBan:
        return ChatBanRequest(a, b, c);
    case kSend0197:
        return U16Request(0x0197, a == 1 ? 1 : 0);
    case kSend0198:
        return PacketWriter(0x0198)
            .U16(static_cast<uint32_t>(a))
            .U16(static_cast<uint32_t>(b))
            .U16(c != 0 ? 1 : 0)
            .Done();
    case kSend019D:
        return U32Request(0x019D, a);
    case kRenamePet:
        return TextRequest(0x01A5, Text(a), kNameField);
    case kSend01A7:
        return U16Request(0x01A7, a);
    case kSend01A8:
        return U16Request(0x01A8, a);
    case kPetAct:
        return U32Request(0x01A9, a);
    case kSend019F:
        return U32Request(0x019F, a);
    case kPetCommand:
        return U8Request(0x01A1, a);
    case kSend0843:
        return NumberRequest(0x0843, Text(a));
    case kSend0842:
        return NumberRequest(0x0842, Text(a));
    case kSend01BB:
        return TextRequest(0x01BB, Text(a), kNameField);
    case kSend01BD:
        return TextRequest(0x01BD, Text(a), kNameField);
    case kSend0213:
        return TextRequest(0x0213, Text(a), kNameField);
    case kSend0212:
        return TextRequest(0x0212, Text(a), kNameField);
    case kHomunCommand:
        return PacketWriter(0x022D).U16(0).U8(static_cast<uint32_t>(a)).Done();
    case kRenameHomun:
        return TextRequest(0x0231, Text(a), kNameField);
    case kMercCommand:
        return U8Request(0x029F, a);
    case kNameQuery:
        return NameQueryRequest(Text(a));
    default:
        return {};
    }
}

bool PetFoodAtHand()
{
    const int food = g_sessionMgr.GetPetFood(g_sessionMgr.m_petClass);
    if (g_sessionMgr.FindInventoryItemById(food, false).count >= 1)
        return true;
    ITEM_RECORD record;
    record.SetItemId(food);
    const std::string line = CSessionMgr::FormatMsg(591, CSessionMgr::GetItemDisplayName(record));
    for (int chatMsg : {1, 19})
        g_windowMgr.SendMsg(chatMsg, reinterpret_cast<intptr_t>(line.c_str()), 0x1E1EF5);
    return false;
}

bool PetActAllowed(int32_t act)
{
    if (act == -1)
        return false;
    // The last decimal digit keeps the sign of the act: every negative act counts as low.
    const bool lowAct = act % 10 < 2;
    const bool distant = g_sessionMgr.m_petIntimacy / 10 < 90;
    return !(lowAct && distant) || g_sessionMgr.HasAccountPrivilege(kPetActPrivilege);
}

bool MayQueryByName()
{
    const int self = g_sessionMgr.m_accountId;
    return g_clientConfig.IsAdminAid(self) || g_clientConfig.IsYellowAid(self);
}

void StopHomunculusAI(const CGameMode& mode)
{
    CWorld* world = mode.GetWorld();
    const int id = g_sessionMgr.m_homunId;
    if (CGameActor* homun = world && id != -1 ? world->GetActorByAID(id) : nullptr)
        homun->StopCompanionAI(false);
}

void BeforeRequest(int msg, intptr_t a)
{
    // A reset asked with 1 starts the first skill raise in flight from level 0 again.
    if (msg == kSend0197 && a == 1)
        g_sessionMgr.m_playerSkills.ResetFirstLevelChange();
}

void AfterRequest(int msg, const std::vector<uint8_t>& sent)
{
    if (msg != kSend0213)
        return;
    // The name as it went, cut to its field.
    const auto* name = reinterpret_cast<const char*>(sent.data() + 2);
    const std::string line = "[ " + std::string(name, strnlen(name, sent.size() - 2)) + " ]";
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kFoundNameColour);
}

// The checks a message makes before its request goes; false keeps it back.
bool MayRequest(int msg, intptr_t a, intptr_t c)
{
    switch (msg)
    {
    case kSendChatBan:
        return g_serverType != kHiddenServerType;
    case kPetAct:
        return PetActAllowed(static_cast<int32_t>(a));
    case kPetCommand:
        return c != 1 || PetFoodAtHand();
    case kNameQuery:
        return MayQueryByName();
    default:
        return true;
    }
}

} // namespace CompanionMessages

void InstallCompanionMessages(CGameMsgHandlers& handlers)
{
    namespace C = CompanionMessages;
    for (const int msg : C::kRequestMessages)
        handlers.SetHandler(msg,
                            [msg](CGameMode&, intptr_t a, intptr_t b, intptr_t c, intptr_t)
                            {
                                if (!C::MayRequest(msg, a, c))
                                    return 0;
                                C::BeforeRequest(msg, a);
                                std::vector<uint8_t> bytes = C::Request(msg, a, b, c);
                                if (bytes.empty())
                                    return 0;
                                SendRequestBytes(bytes);
                                C::AfterRequest(msg, bytes);
                                return 0;
                            });
    handlers.SetHandler(C::kStopHomunAI,
                        [](CGameMode& mode, intptr_t, intptr_t, intptr_t, intptr_t)
                        {
                            C::StopHomunculusAI(mode);
                            return 0;
                        });
}
