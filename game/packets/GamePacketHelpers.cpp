#include "game/packets/GamePacketHelpers.h"

#include "actor/CGameActor.h"
#include "app/net/CPacketLengthTable.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <vector>

namespace
{
// The game-mode message that sends the pet's talk or emotion to the server.
constexpr int kMsgPetAct = 148;
} // namespace

PackedCell UnpackCell(const uint8_t* bytes, size_t available)
{
    PackedCell cell;
    if (!bytes || available < 3)
        return cell;
    const unsigned b0 = bytes[0], b1 = bytes[1], b2 = bytes[2];
    cell.x = static_cast<int>((b0 << 2) | (b1 >> 6));
    cell.y = static_cast<int>(((b1 & 0x3F) << 4) | (b2 >> 4));
    cell.direction = static_cast<int>(b2 & 0x0F);
    return cell;
}

PackedMove UnpackMoveData(const uint8_t* bytes)
{
    PackedMove m;
    const unsigned b0 = bytes[0], b1 = bytes[1], b2 = bytes[2], b3 = bytes[3], b4 = bytes[4], b5 = bytes[5];
    m.srcX = static_cast<int>((b0 << 2) | (b1 >> 6));
    m.srcY = static_cast<int>(((b1 & 0x3F) << 4) | (b2 >> 4));
    m.dstX = static_cast<int>(((b2 & 0x0F) << 6) | (b3 >> 2));
    m.dstY = static_cast<int>(((b3 & 0x03) << 8) | b4);
    m.subX = static_cast<int>(b5 >> 4);
    m.subY = static_cast<int>(b5 & 0x0F);
    return m;
}

int GetJobFixedSex(int job, int sex)
{
    switch (job)
    {
    case 19: case 4020: case 4042: case 4068: case 4075: case 4104: case 4263:
        return 1;
    case 20: case 4021: case 4043: case 4069: case 4076: case 4105: case 4264:
        return 0;
    default:
        return sex;
    }
}

bool FitsPacketLengthTable(const PacketReader& packet)
{
    const int id = static_cast<int>(packet.U16(0));
    if (CVelConnection::IsFixedLength(id))
        return static_cast<int>(packet.Size()) == CVelConnection::GetPacketSize(id);
    const size_t at = CPacketLengthTable::LengthOffset(id);
    return packet.Size() >= at + 2 && packet.U16(at) == packet.Size();
}

bool IsUntrackedStatus(int statusId)
{
    return statusId == 40 || statusId == 42;
}

int GetBaseJob(int job)
{
    struct Fold
    {
        int base;
        int ids[8];
    };
    static constexpr Fold kGameJobFolds[] = {
        {0, {4001, 4023}}, {1, {4002, 4024}}, {2, {4003, 4025}}, {3, {4004, 4026}}, {4, {4005, 4027}},
        {5, {4006, 4028}}, {6, {4007, 4029}},
        {7, {4008, 4030, 4054, 4060, 4096, 4252}}, {8, {4009, 4031, 4057, 4063, 4099, 4256}},
        {9, {4010, 4032, 4055, 4061, 4097, 4255}}, {10, {4011, 4033, 4058, 4064, 4100, 4253}},
        {11, {4012, 4034, 4056, 4062, 4098, 4257}}, {12, {4013, 4035, 4059, 4065, 4101, 4254}},
        {14, {4015, 4037, 4066, 4073, 4102, 4258}}, {15, {4016, 4038, 4070, 4077, 4106, 4262}},
        {16, {4017, 4039, 4067, 4074, 4103, 4261}}, {17, {4018, 4040, 4072, 4079, 4108, 4260}},
        {18, {4019, 4041, 4071, 4078, 4107, 4259}}, {19, {4020, 4042, 4068, 4075, 4104, 4263}},
        {20, {4021, 4043, 4069, 4076, 4105, 4264}}, {23, {4045, 4190, 4191, 4307}},
        {24, {4215, 4228, 4229, 4306}}, {25, {4211, 4212, 4222, 4223, 4224, 4304, 4305}},
        {4046, {4225}}, {4047, {4226, 4239, 4241, 4302}}, {4049, {4227, 4240, 4242, 4303}},
        {4218, {4220, 4308}},
    };
    for (const Fold& fold : kGameJobFolds)
        for (int id : fold.ids)
            if (id != 0 && id == job)
                return fold.base;
    return job;
}

bool IsPlainMusicName(const std::string& name)
{
    return IsPlainFileName(name, 24);
}

bool IsPlainFileName(const std::string& name, size_t maxBytes)
{
    if (name.empty() || name.size() > maxBytes || name == "." || name == "..")
        return false;
    if (name.find("..") != std::string::npos)
        return false;
    for (char c : name)
        if (c == '\\' || c == '/' || c == ':')
            return false;
    return true;
}

void ReplyShortPacket(int id)
{
    CVelConnection* connection = InstanceCVelConnection();
    if (!connection)
        return;
    uint8_t packet[2] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
    connection->SendPacket(sizeof packet, packet);
}

std::string IdentifiedItemName(int itemId)
{
    ITEM_RECORD item;
    item.SetItemId(itemId);
    item.identified = true;
    return CSessionMgr::GetItemDisplayName(item);
}

void WriteChatLine(const std::string& text, uint32_t colour, int kind, const char* partner)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), kind,
                        reinterpret_cast<intptr_t>(partner));
}

void WriteChatLineBoth(const std::string& text, uint32_t colour, int kind, const char* partner)
{
    WriteChatLine(text, colour, kind, partner);
    g_windowMgr.SendMsg(19, reinterpret_cast<intptr_t>(text.c_str()), static_cast<intptr_t>(colour), kind,
                        reinterpret_cast<intptr_t>(partner));
}

void MaskForbiddenWords(std::string& text)
{
    if (!g_textFilter.HasForbiddenWord(text.c_str()))
        return;
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    std::string scratch;
    g_textFilter.FilterText(buffer.data(), &scratch);
    text = buffer.data();
}

void LogChatLine(const std::string& text)
{
    if (g_gameModeHooks.chatAutoSaveOn && g_gameModeHooks.chatAutoSaveOn() && g_gameModeHooks.writeChatLog)
        g_gameModeHooks.writeChatLog(text);
}

std::string CutTextAtChar(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    const char* start = text.c_str();
    const char* p = start;
    while (*p)
    {
        const char* next = platform::CodePage::Next(p, static_cast<uint32_t>(g_codePage));
        if (next == p || static_cast<size_t>(next - start) > maxBytes)
            break;
        p = next;
    }
    return std::string(start, p);
}

std::string QuestTargetName(uint32_t targetId, const std::string& packetName)
{
    constexpr size_t kQuestNameLimit = 50;
    std::string name;
    if ((targetId >= 1001 && targetId <= 3998) || (targetId >= 20021 && targetId <= 31999))
        name = packetName;
    else if (targetId == 4249)
        name = MsgStr(3558);
    else if (targetId == 4250)
        name = MsgStr(3559);
    else if (targetId == 10363)
    {
        const std::string rsw = packetName + ".rsw";
        const char* display = g_sessionMgr.GetMapDisplayName(rsw.c_str());
        name = display ? display : "";
    }
    else
    {
        const char* job = g_sessionMgr.GetJobName(static_cast<int>(targetId), 99);
        name = job ? job : "";
    }
    return CutTextAtChar(name, kQuestNameLimit);
}

void PetReacts(CGameMode& mode, int situation)
{
    const CSessionMgr& session = g_sessionMgr;
    const int hunger = CSessionMgr::GetHungerLevel(session.m_petHunger);
    const int intimacy = CSessionMgr::GetIntimacyLevel(session.m_petIntimacy);
    mode.SendMsg(kMsgPetAct, session.GetPetTalkKey(session.m_petClass, situation, hunger));
    mode.SendMsg(kMsgPetAct, session.GetPetEmotionValue(hunger, intimacy, situation));
}

CGameActor* GetPlayerActor(CGameMode& mode)
{
    CGameObject* player = mode.GetWorld() ? mode.GetWorld()->GetPlayer() : nullptr;
    return player ? player->AsActor() : nullptr;
}

void LaunchEffectOnActor(CGameActor* actor, int effectId)
{
    if (!actor)
        return;
    if (g_sessionMgr.HasSkillEffectHost())
        g_sessionMgr.SkillEffectHost().LaunchActorEffect(actor, effectId, Vec3f{}, 0);
    else
        actor->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
}
