#include "game/handlers/CSkillRuleTable.h"

#include "actor/CGameActor.h"
#include "actor/SPositionInfo.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/math/DegreeTables.h"
#include "foundation/math/Matrix.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"
#include "resource/C3dAttr.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace SkillRuleTable
{

// Messages and values the rows send.
constexpr int kActorMsgRemoveEffect = 109;
constexpr int kActorMsgShowNumber = 88;
constexpr int kActorMsgCastGauge = 82;
constexpr int kActorMsgMoveTo = 29;
constexpr int kNumberKind = 114;
constexpr int kModeMsgShake = 122;
constexpr int kEffectMsgLink = 44;
constexpr int kMaxEffectId = 60000;
// Sounds of the rows: heard 250 units away, at full volume within 40.
constexpr int kSoundRange = 250;
constexpr int kSoundFullRadius = 40;
// The chat line of the player's own skill 211, and its colour and kind.
constexpr int kChatLineMsg = 1617;
constexpr uint32_t kChatLineColour = 0xC8C8FF;
constexpr int kChatLineKind = 15;
// Removal of every copy of an effect stops after this many rounds even if an actor
// answers that it still carries one.
constexpr int kMaxRemovals = 256;

int RandomBelow(int n)
{
    return platform::Random::Next() % n;
}

bool ReadInt(const std::string& text, size_t& at, int& out)
{
    const size_t start = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at == start || (at == start + 1 && !std::isdigit(static_cast<unsigned char>(text[start]))))
        return false;
    out = std::atoi(text.substr(start, at - start).c_str());
    return true;
}

bool ReadFloat(const std::string& text, size_t& at, float& out)
{
    const size_t start = at;
    while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.' ||
                                text[at] == '-'))
        ++at;
    if (at == start)
        return false;
    out = std::strtof(text.substr(start, at - start).c_str(), nullptr);
    return true;
}

// "(x,y,z)" at the position given.
bool ReadPoint(const std::string& text, size_t& at, Vec3f& out)
{
    if (at >= text.size() || text[at] != '(')
        return false;
    ++at;
    float v[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        if (!ReadFloat(text, at, v[i]))
            return false;
        if (at >= text.size() || text[at] != (i < 2 ? ',' : ')'))
            return false;
        ++at;
    }
    out = Vec3f{v[0], v[1], v[2]};
    return true;
}

bool IsActorLetter(char c)
{
    return c == 'S' || c == 'T' || c == 'P' || c == 'U' || c == 'O' || c == 'G' || c == 'M';
}

// Splits "a:b:c" after a prefix into its integer fields.
bool ReadFields(const std::string& text, size_t at, std::vector<int>& out, char separator)
{
    while (at <= text.size())
    {
        int v = 0;
        if (text.compare(at, 2, "0x") == 0)
        {
            const size_t start = at + 2;
            size_t end = start;
            while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end])))
                ++end;
            if (end == start)
                return false;
            v = static_cast<int>(std::strtoul(text.substr(start, end - start).c_str(), nullptr, 16));
            at = end;
        }
        else if (!ReadInt(text, at, v))
            return false;
        out.push_back(v);
        if (at == text.size())
            return true;
        if (text[at] != separator)
            return false;
        ++at;
    }
    return false;
}

// The tokens of a row: words split at spaces; a quoted text is one token with whatever
// follows its closing quote up to the next space.
std::vector<std::string> Tokens(const std::string& steps)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < steps.size())
    {
        if (steps[i] == ' ')
        {
            ++i;
            continue;
        }
        size_t end = i;
        if (steps[i] == '"')
        {
            end = steps.find('"', i + 1);
            end = end == std::string::npos ? steps.size() : end + 1;
        }
        while (end < steps.size() && steps[end] != ' ')
            ++end;
        out.push_back(steps.substr(i, end - i));
        i = end;
    }
    return out;
}

// "29, 690", "8010 to 8011".
bool ParseIds(const std::string& text, std::vector<int>& out)
{
    size_t at = 0;
    while (at < text.size())
    {
        while (at < text.size() && (text[at] == ' ' || text[at] == ','))
            ++at;
        int first = 0;
        if (!ReadInt(text, at, first))
            return false;
        int last = first;
        if (text.compare(at, 4, " to ") == 0)
        {
            at += 4;
            if (!ReadInt(text, at, last) || last < first)
                return false;
        }
        for (int id = first; id <= last; ++id)
            out.push_back(id);
    }
    return true;
}

// The procedures that take the quoted text after them.
bool TakesText(const std::string& name)
{
    return name == "summoner";
}

} // namespace SkillRuleTable

// One run of a row: the context, the services it acts through and what the last steps
// made.
struct CSkillRuleTable::Runner
{
    const Context& c;
    CGameMode& mode;
    CSkillEffectHost& host;
    bool simplified = false;
    bool lastMade = false;
    CEffect* lastManaged = nullptr;

    CGameActor* Actor(char who) const
    {
        switch (who)
        {
        case 'S':
            return c.source;
        case 'T':
            return c.target;
        case 'P':
            return c.player;
        case 'U':
            return c.unit;
        default:
            return nullptr;
        }
    }
    // The place a letter names; false when it names a missing actor.
    bool Place(char who, const Vec3f& point, Vec3f& out) const
    {
        if (who == 'G')
            out = c.ground;
        else if (who == 'p')
            out = point;
        else if (CGameActor* actor = Actor(who))
            out = actor->position;
        else
            return false;
        return true;
    }
    int Chosen(const Step& s) const { return simplified && s.altId >= 0 ? s.altId : s.id; }

    CVelEffect* Launch(CGameActor* actor, int effectId)
    {
        CVelEffect* effect = actor ? host.LaunchActorEffect(actor, effectId, Vec3f{}, 0) : nullptr;
        lastMade = effect != nullptr;
        return effect;
    }
    CEffect* Managed(int ownerGid, int effectId, const Vec3f& at, int targetGid, int colour, int delay,
                     float scale, const Step* timing = nullptr)
    {
        CEffect* effect = host.LaunchManagedEffect(ownerGid, effectId, at, targetGid, colour, false, 0);
        if (effect && delay)
            host.SetEffectStartDelay(effect, delay);
        if (effect && scale != 0.0f)
            host.SetEffectScale(effect, scale);
        if (effect && timing && timing->playsForCast)
            host.SetEffectPlayTime(effect, std::max(0, static_cast<int>(std::clamp<int64_t>(
                                                           int64_t{c.castTime} + timing->playExtra, 0, INT32_MAX))));
        if (effect && timing && timing->lastsForCast)
            host.SetEffectFrameDuration(effect, c.castTime);
        lastManaged = effect;
        return effect;
    }
    void Sound(const std::string& file, const Vec3f& at)
    {
        host.PlayWave(file.c_str(), at, SkillRuleTable::kSoundRange, SkillRuleTable::kSoundFullRadius, 1.0f, 0);
    }
    void SoundUtf8(const char* utf8, const Vec3f& at) { Sound(platform::AcpLiteral(utf8), at); }
    bool Owns(CGameActor* actor, int effectId) const
    {
        return actor && host.FindManagedEffect(actor->aid, effectId) != nullptr;
    }
    // The user's motion delay value: its frame delay x 100 + 100.
    int MotionDelay() const
    {
        return c.source ? static_cast<int>(c.source->GetFrameDelay() * 100.0f + 100.0f) : 100;
    }
    // The user's facing plus the camera's turn, below 360.
    float FacingWithCamera() const
    {
        float a = (c.source ? c.source->angle : 0.0f) + host.GetCameraAngle();
        if (a >= 360.0f)
            a -= 360.0f;
        return a;
    }
    static Vec3f Around(const Vec3f& centre, float radius, float degrees)
    {
        Matrix turn;
        turn.MakeRotateY(degrees * 3.141592f / 180.0f);
        return Vec3f{centre.x + radius * turn.m[0][0], centre.y + radius * turn.m[0][1],
                     centre.z + radius * turn.m[0][2]};
    }

    bool Test(const std::string& cond) const;
    void Exec(const std::vector<Step>& steps);
    void Do(const Step& s);
    void Proc(const Step& s);
};

bool CSkillRuleTable::Runner::Test(const std::string& cond) const
{
    if (!cond.empty() && cond[0] == '!')
        return !Test(cond.substr(1));
    if (cond == "S" || cond == "T" || cond == "U")
        return Actor(cond[0]) != nullptr;
    if (cond == "S!=T" || cond == "T!=S")
        return c.source != c.target;
    if (cond == "T=S")
        return c.source && c.source == c.target;
    if (cond == "S=P" || cond == "T=P")
        return Actor(cond[0]) && Actor(cond[0]) == c.player;
    if (cond == "mine")
        return c.sourceIsPlayer;
    if (cond == "simple")
        return simplified;
    if (cond == "made")
        return lastMade;
    if (cond == "lv=-1")
        return c.level == -1;
    if (cond == "service0")
        return g_serviceType == 0;
    if (cond == "pcT")
        return c.target && CSessionMgr::IsPcJob(c.target->GetSpriteJob(-1));
    const size_t colon = cond.find(':');
    const int id = colon == std::string::npos ? 0 : std::atoi(cond.c_str() + colon + 1);
    if (cond.rfind("has", 0) == 0 && cond.size() > 3)
        return Actor(cond[3]) && Actor(cond[3])->HasEffect(id);
    if (cond.rfind("own", 0) == 0 && cond.size() > 3)
        return Owns(Actor(cond[3]), id);
    if (cond.rfind("reg:", 0) == 0)
        return host.IsRegisteredEffect(id);
    return false;
}

void CSkillRuleTable::Runner::Exec(const std::vector<Step>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i)
    {
        const Step& s = steps[i];
        switch (s.op)
        {
        case Op::REQUIRE:
            if (!Actor(s.who))
                return;
            break;
        case Op::COND:
            if (!Test(s.cond))
            {
                i += static_cast<size_t>(s.skip);
                // An else right after the skipped unit runs its own unit.
                if (i + 1 < steps.size() && steps[i + 1].op == Op::ELSE)
                    ++i;
            }
            break;
        case Op::ELSE:
            i += static_cast<size_t>(s.skip);
            break;
        default:
            Do(s);
            break;
        }
    }
}

void CSkillRuleTable::Runner::Do(const Step& s)
{
    using namespace SkillRuleTable;
    CGameActor* actor = Actor(s.who);
    switch (s.op)
    {
    case Op::LAUNCH:
    {
        if (!actor)
        {
            lastMade = false;
            return;
        }
        CVelEffect* effect = Launch(actor, Chosen(s));
        if (!effect || !s.aim)
            return;
        Vec3f at;
        if (s.aimById)
        {
            CGameActor* aimed = Actor(s.aim);
            if (!aimed)
                return;
            at = Vec3f{0.0f, static_cast<float>(aimed->aid), 0.0f};
        }
        else if (!Place(s.aim, s.point, at))
            return;
        host.SendEffectAim(effect, at);
        return;
    }
    case Op::REMOVE:
        if (actor)
            actor->SendMsg(nullptr, kActorMsgRemoveEffect, s.id);
        return;
    case Op::REMOVE_ALL:
        for (int round = 0; actor && round < kMaxRemovals && actor->HasEffect(s.id); ++round)
            actor->SendMsg(nullptr, kActorMsgRemoveEffect, s.id);
        return;
    case Op::MANAGED:
    {
        lastManaged = nullptr;
        int owner = 0;
        if (s.who == 'O')
            owner = c.targetId;
        else if (s.who)
        {
            if (!actor)
                return;
            owner = actor->aid;
        }
        Vec3f at;
        if (s.at && !Place(s.at, s.point, at))
            return;
        at.y -= s.raise;
        int target = 0;
        if (s.aim)
        {
            CGameActor* aimed = Actor(s.aim);
            if (!aimed)
                return;
            target = aimed->aid;
        }
        const int colour = s.colour == 'L' ? c.clampedLevel : s.colour == 'l' ? c.level : -1;
        Managed(owner, Chosen(s), at, target, colour, s.delayByMotion ? MotionDelay() : s.delay, s.scale, &s);
        return;
    }
    case Op::SOUND:
    {
        Vec3f at;
        if (s.relA)
        {
            Vec3f a, b;
            if (!Place(s.relA, s.point, a) || !Place(s.relB, s.point, b))
                return;
            at = Vec3f{a.x - b.x, 0.0f, a.z - b.z};
        }
        else if (s.at == 'p')
            at = s.point;
        Sound(s.text, at);
        return;
    }
    case Op::SHAKE:
        mode.SendMsg(kModeMsgShake, 0, 0, 0, 0);
        return;
    case Op::STATE:
        if (actor)
            actor->ChangeState(s.id, 1);
        return;
    case Op::MSG:
        if (actor)
            actor->SendMsg(nullptr, s.id, s.args.empty() ? 0 : s.args[0]);
        return;
    case Op::ACT:
        if (actor && s.args.size() == 8)
            actor->SetActionParams(s.args[0], s.args[1], s.args[2], s.args[3], s.args[4], s.args[5], s.args[6],
                                   s.args[7]);
        return;
    case Op::VALUE:
        if (actor)
            actor->SetActionValue(s.id);
        return;
    case Op::NUMBER:
        if (actor)
            actor->SendMsg(nullptr, kActorMsgShowNumber, s.colour == 'L' ? c.clampedLevel : c.level,
                           static_cast<uint32_t>(s.id), kNumberKind);
        return;
    case Op::START:
        host.StartEffect(s.id, c.source, c.target, s.colour == 'L' ? c.clampedLevel : s.args.empty() ? 0 : s.args[0]);
        return;
    case Op::SPAWN:
        host.SpawnEffectLauncher(c.ground, s.id, s.args.empty() ? 0 : s.args[0], 0);
        return;
    case Op::CUE:
        if (lastManaged)
            host.AddEffectSoundCue(lastManaged, s.text.c_str(), s.id);
        return;
    case Op::PROC:
        Proc(s);
        return;
    default:
        return;
    }
}

void CSkillRuleTable::Runner::Proc(const Step& s)
{
    using namespace SkillRuleTable;
    const std::string& name = s.cond;
    auto arg = [&s](size_t i) { return i < s.args.size() ? s.args[i] : 0; };
    CGameActor* S = c.source;
    CGameActor* T = c.target;

    if (name == "healAmount")
    {
        // The size of the amount healed picks the flash.
        const int effect = c.level >= 4000 ? 325 : c.level >= 2000 ? 313 : c.level >= 200 ? 312 : 7;
        Launch(T, effect);
    }
    else if (name == "castGauge")
    {
        if (S)
            S->SendMsg(nullptr, kActorMsgCastGauge, static_cast<int64_t>(c.level) * 400);
    }
    else if (name == "levelEffect")
    {
        // One effect id per level; a level that would leave the effect ids shows nothing.
        const int64_t effect = int64_t{1669} + c.level;
        if (S && effect >= 0 && effect <= kMaxEffectId)
            Managed(S->aid, static_cast<int>(effect), Vec3f{}, 0, -1,
                    static_cast<int>(S->GetFrameDelay() * 50.0f + 30.0f), 0.0f);
    }
    else if (name == "levelScaled")
    {
        const int L = c.clampedLevel;
        const float scale = L <= 2 ? 0.5f : L <= 4 ? 0.7f : L == 5 ? 0.9f : 1.0f;
        if (S)
        {
            Managed(0, 1706, S->position, 0, -1, 0, scale);
            Managed(0, 1707, S->position, 0, -1, 0, scale);
        }
    }
    else if (name == "spriteDirection")
    {
        const float scale = c.level == 1 || c.level == 2 ? 0.7f : c.level == 5 ? 1.2f : 1.0f;
        if (!S)
            return;
        Managed(S->aid, 1940, Vec3f{}, 0, -1, 0, scale);
        Managed(S->aid, 1941, Vec3f{}, 0, -1, 0, scale);
        const int direction = ((S->actionIndex - S->baseAction) % 8 + 8) % 8;
        Managed(S->aid, 1942 + direction, Vec3f{}, 0, -1, 0, 0.0f);
    }
    else if (name == "windLevel")
    {
        const int effect = 466 + c.clampedLevel;
        for (int round = 0; S && round < kMaxRemovals && S->HasEffect(effect); ++round)
            S->SendMsg(nullptr, kActorMsgRemoveEffect, effect);
        Launch(S, effect);
    }
    else if (name == "linkedEffect")
    {
        if (CVelEffect* effect = Launch(S, 1081))
            host.SendEffectMessage(effect, kEffectMsgLink, 65535, 1058, S->position);
    }
    else if (name == "servantWeapons")
    {
        if (S)
            host.UseServantWeapons(S->aid, c.skillId);
    }
    else if (name == "ringOfTen")
    {
        for (int i = 0; i < 10 && S; ++i)
        {
            CVelEffect* effect = Launch(S, 801);
            if (!effect)
                continue;
            const int k = 36 * i + RandomBelow(36);
            host.SendEffectAim(effect, Vec3f{S->position.x + 80.0f * CosDeg(k), S->position.y,
                                             S->position.z + 80.0f * SinDeg(k)});
        }
    }
    else if (name == "meteorRain")
    {
        if (!T)
            return;
        if (S)
        {
            const Vec3f at{T->position.x - S->position.x, 0.0f, T->position.z - S->position.z};
            SoundUtf8("effect\\wizard_meteo.wav", at);
            SoundUtf8("effect\\hunter_blastmine.wav", at);
            SoundUtf8("effect\\wl_tetravortex.wav", at);
        }
        Managed(T->aid, simplified ? arg(3) : arg(0), Vec3f{}, 0, -1, 0, 0.0f);
        Managed(T->aid, simplified ? arg(4) : arg(1), Vec3f{}, 0, -1, 0, 0.0f);
        static constexpr int kSigns[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
        for (const auto& sign : kSigns)
        {
            const int a = std::max(RandomBelow(35), 10);
            const int b = std::max(RandomBelow(35), 10);
            const Vec3f at{T->position.x + static_cast<float>(sign[0] * a), T->position.y + 5.0f,
                           T->position.z + static_cast<float>(sign[1] * b)};
            Managed(0, arg(2), at, 0, -1, 0, 0.0f);
        }
    }
    else if (name == "gridOfNine")
    {
        if (!S)
            return;
        const float d = static_cast<float>(C3dAttr::kCellSize) * static_cast<float>(c.level + 2);
        for (int j = 1; j >= -1; --j)
            for (int i = -1; i <= 1; ++i)
                Managed(0, 1059,
                        Vec3f{S->position.x + static_cast<float>(i) * d, S->position.y,
                              S->position.z + static_cast<float>(j) * d},
                        0, -1, 0, 0.0f);
    }
    else if (name == "facingPair")
    {
        if (!S)
            return;
        const float a = FacingWithCamera();
        Managed(S->aid, 1690, Vec3f{}, 0, -1, 0, 0.0f);
        const bool pair = (a > 0.0f && a < 90.0f) || (a >= 180.0f && a < 270.0f);
        Managed(S->aid, pair ? 1692 : 1691, Vec3f{}, 0, -1, 0, 0.0f);
    }
    else if (name == "shadowPoint")
    {
        const float from = static_cast<float>(c.sourceId), to = static_cast<float>(c.targetId);
        if (from == 0.0f || to == 0.0f || !S)
            return;
        if (CVelEffect* effect = Launch(S, 819))
            host.SendEffectAim(effect, Vec3f{from, to, 0.0f});
    }
    else if (name == "summoner")
    {
        CWorld* world = mode.GetWorld();
        CGameActor* summoner = T && world ? world->GetGameActorByAID(T->gid) : nullptr;
        if (!summoner)
            return;
        Managed(summoner->aid, arg(0), Vec3f{}, 0, -1, 0, 0.0f);
        if (c.player)
            Sound(s.text, Vec3f{c.player->position.x - summoner->position.x, 0.0f,
                                c.player->position.z - summoner->position.z});
    }
    else if (name == "chatLine")
    {
        if (!T)
            return;
        std::string cardName;
        mode.GetNameCardName(cardName, T->aid);
        const std::string line = FormatMsgText(MsgStr(kChatLineMsg), {cardName, std::to_string(c.level)});
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kChatLineColour, kChatLineKind, 0);
    }
    else if (name == "linkedObject")
    {
        CGameObject* linked = S ? S->GetLinkedObject() : nullptr;
        if (linked && c.unit)
        {
            SPositionInfo where;
            where.position = c.unit->position;
            linked->SendMsg(nullptr, kActorMsgMoveTo, 0, 0, 0, 0, &where);
        }
    }
    else if (name == "sphere")
    {
        if (!S || !Launch(S, 837))
            return;
        if (S->GetStateValue(1) <= 0)
        {
            // The first sphere keeps the facing it was made at.
            S->SetStateValue(1, 0);
            S->SetStateValue(0, static_cast<int64_t>(S->angle * 1000.0f));
        }
        S->SetStateValue(1, static_cast<int64_t>(S->GetStateValue(1)) + 1);
    }
    else if (name == "coin")
    {
        if (T)
            Managed(T->aid, RandomBelow(2) == 0 ? arg(0) : arg(1), Vec3f{}, 0, -1, 0, 0.0f);
    }
    else if (name == "turnedToTarget")
    {
        if (!S || !T)
            return;
        CEffect* effect = Managed(S->aid, arg(0), Vec3f{}, 0, -1, 0, 0.0f);
        if (!effect)
            return;
        const float d = std::atan2(T->position.z - S->position.z, T->position.x - S->position.x) * 180.0f /
                        3.141592f;
        host.SetEffectRotation(effect, 360.0f - (d + host.GetCameraAngle()));
    }
    else if (name == "quadrant")
    {
        // Quadrant ids 0..3, the simplified offset, two target effects and the simplified one.
        if (!S)
            return;
        const float a = FacingWithCamera();
        const int quadrant = a > 0.0f && a < 90.0f ? 0 : a >= 90.0f && a < 180.0f ? 1 : a >= 180.0f && a < 270.0f ? 2 : 3;
        const int effect = arg(static_cast<size_t>(quadrant)) + (simplified ? arg(4) : 0);
        if (host.FindManagedEffect(S->aid, effect) == nullptr)
            Managed(S->aid, effect, Vec3f{}, 0, -1, 200, 0.0f);
        if (T && !simplified)
        {
            Managed(T->aid, arg(5), Vec3f{}, 0, -1, 350, 0.0f);
            Managed(T->aid, arg(6), Vec3f{}, 0, -1, 350, 0.0f);
        }
        else if (T)
            Managed(T->aid, arg(7), Vec3f{}, 0, -1, 350, 0.0f);
        SoundUtf8("effect\\폭염룡.wav", Vec3f{});
    }
    else if (name == "scatter")
    {
        if (!T)
            return;
        const int step = (RandomBelow(5) + 8) * 10;
        for (int i = 0; i < 3; ++i)
        {
            const float r = static_cast<float>(RandomBelow(10) + 5);
            const Vec3f at = Around(T->position, r, static_cast<float>(i * step));
            const int kind = RandomBelow(3);
            Managed(0, (simplified ? 1540 : 1443) + kind, at, 0, -1, 0, 0.0f);
        }
    }
    else if (name == "scatteredRing")
    {
        if (!T)
            return;
        const int first = simplified ? 1490 : 1355, second = simplified ? 1491 : 1356;
        for (int d = 90; d <= 360; d += 90)
        {
            int a = RandomBelow(3) * 5;
            int b = RandomBelow(3) * 5;
            const int k = RandomBelow(4);
            if (a == 10 && b == 10)
                (RandomBelow(2) == 0 ? a : b) = 5;
            if (k == 0 || k == 2)
                a = -a;
            if (k == 1 || k == 2)
                b = -b;
            const Vec3f at{T->position.x + static_cast<float>(a), T->position.y,
                           T->position.z + static_cast<float>(b)};
            Managed(0, first, at, 0, -1, d, 0.0f);
            Managed(0, second, at, 0, -1, d, 0.0f);
        }
        Managed(T->aid, first, Vec3f{}, 0, -1, 0, 0.0f);
        Managed(T->aid, second, Vec3f{}, 0, -1, 0, 0.0f);
        SoundUtf8("effect\\폭염룡.wav", Vec3f{});
    }
    else if (name == "arrows")
    {
        static constexpr int kNeighbours[8][2] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
        if (!S)
            return;
        host.NewArrowEffect(S->position, S->position, 18.0f);
        for (const auto& n : kNeighbours)
        {
            float x = 0.0f, z = 0.0f;
            host.CellToWorld(c.cellX + n[0], c.cellY + n[1], &x, &z);
            host.NewArrowEffect(S->position, Vec3f{x, host.GetGroundHeight(x, z), z}, 18.0f);
        }
    }
    else if (name == "psychicWave")
    {
        SoundUtf8("effect\\S사이킥웨이브.wav", Vec3f{});
        Launch(S, 886);
        for (int64_t i = 0; i < int64_t{c.level} + 2; ++i)
        {
            const int delay = static_cast<int>(std::min<int64_t>(500 * i, INT32_MAX));
            Managed(0, simplified ? 1454 : 1288, c.ground, 0, -1, delay, 0.0f);
            Managed(0, simplified ? 1455 : 1289, c.ground, 0, -1, delay, 0.0f);
        }
    }
    else if (name == "spawnForDuration")
    {
        host.SpawnEffectLauncher(c.ground, arg(0), host.GetEffectDuration(arg(0)) + arg(1), 0);
    }
    else if (name == "eightWays")
    {
        if (!S)
            return;
        static constexpr struct
        {
            float below;
            int effect;
        } kWays[] = {{23, 1682}, {67, 1681}, {112, 1680}, {157, 1679}, {202, 1686}, {247, 1685}, {292, 1684}, {337, 1683}};
        const float a = FacingWithCamera();
        int effect = 1682;
        for (const auto& way : kWays)
            if (a < way.below)
            {
                effect = way.effect;
                break;
            }
        Managed(S->aid, effect, Vec3f{}, 0, -1, 0, 0.0f);
    }
    else if (name == "castQuadrant")
    {
        // The cast of 2261: a base id by the quarter the caster faces, seen from the camera.
        if (!S)
            return;
        const float a = FacingWithCamera();
        const int base = a > 0.0f && a < 90.0f ? 1349 : a >= 90.0f && a < 180.0f ? 1347 : a >= 180.0f && a < 270.0f ? 1353 : 1351;
        if (simplified)
        {
            const int reduced = base == 1349 ? 1487 : base == 1347 ? 1486 : base == 1353 ? 1489 : 1488;
            for (int effect : {reduced, 1492, 1493})
                Managed(S->aid, effect, Vec3f{}, 0, -1, 0, 0.0f);
            return;
        }
        for (int effect : {base, base + 1, 1384, 1385})
            Managed(S->aid, effect, Vec3f{}, 0, -1, 0, 0.0f);
    }
    else if (name == "scopeAtCaster")
    {
        if (!S)
            return;
        int cellX = 0, cellY = 0;
        mode.WorldToCell(S->position.x, S->position.z, &cellX, &cellY);
        mode.AddGroundScope(S->aid, cellX, cellY, c.castTime, c.skillId);
    }
    else if (name == "slowedPlay")
    {
        if (!T)
            return;
        const int64_t play = int64_t{c.castTime} + static_cast<int64_t>(T->GetActionSpeed() * 150.0f + 200.0f);
        for (int effect : {1589, 1590})
            if (CEffect* made = Managed(T->aid, effect, Vec3f{}, 0, -1, 0, 0.0f))
                host.SetEffectPlayTime(made, static_cast<int>(std::clamp<int64_t>(play, 0, INT32_MAX)));
    }
    else if (name == "targetEffect")
    {
        if (T)
            T->SendMsg(nullptr, CGameActor::MSG_TARGET_EFFECT, arg(0), c.castTime / 16);
    }
    else if (name == "thornRing")
    {
        SoundUtf8("effect\\G가시나무덫.wav", Vec3f{});
        Launch(S, 886);
        for (int k = 0; k < 15; ++k)
        {
            const float r = static_cast<float>(RandomBelow(20) + 5);
            const Vec3f at = Around(c.ground, r, static_cast<float>(72 * k));
            Managed(0, 1465, at, 0, -1, 70 * k, 0.5f);
            Managed(0, 1622, at, 0, -1, 70 * k, 0.5f);
        }
    }
}

CSkillRuleTable::CSkillRuleTable(std::span<const SkillRuleRow> rows)
{
    using namespace SkillRuleTable;
    for (const SkillRuleRow& row : rows)
    {
        std::vector<int> ids;
        std::vector<Step> steps;
        std::string bad;
        if (!ParseIds(row.ids, ids) || !ParseRow(row, steps, bad))
        {
            m_faults.push_back(std::string(row.ids) + ": " + bad);
            continue;
        }
        m_rows.push_back(std::move(steps));
        for (int id : ids)
            if (!m_rowOfId.emplace(id, m_rows.size() - 1).second)
                m_faults.push_back(std::string(row.ids) + ": " + std::to_string(id) + " twice");
    }
}

bool CSkillRuleTable::ParseStep(const std::string& t, Step& s)
{
    using namespace SkillRuleTable;
    if (t == "[S]" || t == "[T]")
    {
        s.op = Op::REQUIRE;
        s.who = t[1];
        return true;
    }
    if (t == "shake")
    {
        s.op = Op::SHAKE;
        return true;
    }
    if (t[0] == '"')
    {
        const size_t close = t.find('"', 1);
        if (close == std::string::npos)
            return false;
        s.op = Op::SOUND;
        s.text = platform::AcpLiteral(t.substr(1, close - 1));
        size_t at = close + 1;
        if (at == t.size())
            return true;
        if (t[at] != '@')
            return false;
        ++at;
        if (at < t.size() && t[at] == '(')
        {
            s.at = 'p';
            return ReadPoint(t, at, s.point) && at == t.size();
        }
        if (t.size() != at + 3 || t[at + 1] != '-' || !IsActorLetter(t[at]) || !IsActorLetter(t[at + 2]))
            return false;
        s.relA = t[at];
        s.relB = t[at + 2];
        return true;
    }
    const auto withActor = [&t, &s](Op op, size_t prefix) {
        // "name:X:values"
        if (t.size() < prefix + 3 || !IsActorLetter(t[prefix]) || t[prefix + 1] != ':')
            return false;
        s.op = op;
        s.who = t[prefix];
        return true;
    };
    if (t.rfind("state:", 0) == 0 || t.rfind("value:", 0) == 0)
    {
        if (!withActor(t[0] == 's' ? Op::STATE : Op::VALUE, 6))
            return false;
        size_t at = 8;
        return ReadInt(t, at, s.id) && at == t.size();
    }
    if (t.rfind("msg:", 0) == 0)
    {
        if (!withActor(Op::MSG, 4) || !ReadFields(t, 6, s.args, ':') || s.args.empty())
            return false;
        s.id = s.args[0];
        s.args.erase(s.args.begin());
        return true;
    }
    if (t.rfind("act:", 0) == 0)
        return withActor(Op::ACT, 4) && ReadFields(t, 6, s.args, ',') && s.args.size() == 8;
    if (t.rfind("number:", 0) == 0)
    {
        if (!withActor(Op::NUMBER, 7) || t.size() < 12 || (t[9] != 'L' && t[9] != 'l') || t[10] != ':')
            return false;
        s.colour = t[9];
        std::vector<int> colour;
        if (!ReadFields(t, 11, colour, ':') || colour.size() != 1)
            return false;
        s.id = colour[0];
        return true;
    }
    if (t.rfind("start:", 0) == 0)
    {
        s.op = Op::START;
        const size_t colon = t.find(':', 6);
        if (colon == std::string::npos)
            return false;
        size_t at = 6;
        if (!ReadInt(t, at, s.id) || at != colon)
            return false;
        if (t.substr(colon + 1) == "L")
        {
            s.colour = 'L';
            return true;
        }
        return ReadFields(t, colon + 1, s.args, ':') && s.args.size() == 1;
    }
    if (t.rfind("spawn:", 0) == 0 || t.rfind("cue:", 0) == 0)
    {
        const bool spawn = t[0] == 's';
        s.op = spawn ? Op::SPAWN : Op::CUE;
        if (!ReadFields(t, spawn ? 6 : 4, s.args, ':') || s.args.size() != (spawn ? 2u : 1u))
            return false;
        s.id = s.args[0];
        s.args.erase(s.args.begin());
        return true;
    }
    if (t[0] == '$')
    {
        s.op = Op::PROC;
        const size_t colon = t.find(':');
        s.cond = t.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
        return colon == std::string::npos || ReadFields(t, colon + 1, s.args, ':');
    }

    // Effects: "-X:n", "~X:n", "eX:n...", "e:n...", "X:n...".
    size_t at = 0;
    if (t[0] == '-' || t[0] == '~')
    {
        s.op = t[0] == '-' ? Op::REMOVE : Op::REMOVE_ALL;
        if (t.size() < 4 || !IsActorLetter(t[1]) || t[2] != ':')
            return false;
        s.who = t[1];
        at = 3;
        return ReadInt(t, at, s.id) && at == t.size();
    }
    if (t[0] == 'e')
    {
        s.op = Op::MANAGED;
        at = 1;
        if (at < t.size() && IsActorLetter(t[at]))
            s.who = t[at++];
    }
    else if (IsActorLetter(t[0]))
    {
        s.op = Op::LAUNCH;
        s.who = t[at++];
    }
    else
        return false;
    if (at >= t.size() || t[at] != ':')
        return false;
    ++at;
    if (!ReadInt(t, at, s.id))
        return false;
    while (at < t.size())
    {
        const char mark = t[at++];
        switch (mark)
        {
        case '/':
            if (!ReadInt(t, at, s.altId))
                return false;
            break;
        case '@':
        case '>':
        {
            char& place = mark == '@' ? s.at : s.aim;
            if (mark == '>' && at < t.size() && t[at] == '#')
            {
                s.aimById = true;
                ++at;
            }
            if (at < t.size() && t[at] == '(')
            {
                if (!ReadPoint(t, at, s.point))
                    return false;
                place = 'p';
            }
            else if (at < t.size() && IsActorLetter(t[at]))
                place = t[at++];
            else
                return false;
            break;
        }
        case '^':
            if (!ReadFloat(t, at, s.raise))
                return false;
            break;
        case '+':
            if (at < t.size() && t[at] == 'v')
            {
                s.delayByMotion = true;
                ++at;
            }
            else if (!ReadInt(t, at, s.delay))
                return false;
            break;
        case '*':
            if (!ReadFloat(t, at, s.scale))
                return false;
            break;
        case '%':
            if (at >= t.size() || t[at] != 't')
                return false;
            s.playsForCast = true;
            ++at;
            if (at < t.size() && (t[at] == '+' || t[at] == '-') && !ReadInt(t, at, s.playExtra))
                return false;
            break;
        case '&':
            if (at >= t.size() || t[at] != 't')
                return false;
            s.lastsForCast = true;
            ++at;
            break;
        case '#':
            if (at >= t.size() || (t[at] != 'L' && t[at] != 'l'))
                return false;
            s.colour = t[at++];
            break;
        default:
            return false;
        }
    }
    return true;
}

bool CSkillRuleTable::ParseRow(const SkillRuleRow& row, std::vector<Step>& out, std::string& bad) const
{
    using namespace SkillRuleTable;
    const std::vector<std::string> tokens = Tokens(row.steps);
    size_t i = 0;
    // Reads one step, one condition with its unit (and else unit), or one { } group.
    std::function<bool()> unit;
    const auto single = [&]() {
        Step step;
        const std::string& t = tokens[i];
        if (!ParseStep(t, step))
        {
            bad = t;
            return false;
        }
        ++i;
        // A cue or a procedure that takes a text reads the quoted token after it.
        if ((step.op == Op::CUE || (step.op == Op::PROC && TakesText(step.cond))))
        {
            if (i >= tokens.size() || tokens[i].size() < 2 || tokens[i].front() != '"' || tokens[i].back() != '"')
            {
                bad = t;
                return false;
            }
            step.text = platform::AcpLiteral(tokens[i].substr(1, tokens[i].size() - 2));
            ++i;
        }
        // "(at X)" places the effect just read at its owner's position.
        if (i + 1 < tokens.size() && tokens[i] == "(at")
        {
            const std::string& who = tokens[i + 1];
            if (who.size() != 2 || who[1] != ')' || !IsActorLetter(who[0]))
            {
                bad = who;
                return false;
            }
            step.at = who[0];
            i += 2;
        }
        out.push_back(std::move(step));
        return true;
    };
    unit = [&]() {
        if (i >= tokens.size())
        {
            bad = "(end)";
            return false;
        }
        const std::string& t = tokens[i];
        if (t == "{")
        {
            ++i;
            while (i < tokens.size() && tokens[i] != "}")
                if (!unit())
                    return false;
            if (i >= tokens.size())
            {
                bad = "{";
                return false;
            }
            ++i;
            return true;
        }
        if (t[0] == '?')
        {
            Step cond;
            cond.op = Op::COND;
            cond.cond = t.substr(1);
            ++i;
            const size_t at = out.size();
            out.push_back(cond);
            if (!unit())
                return false;
            out[at].skip = static_cast<int>(out.size() - at - 1);
            if (i < tokens.size() && tokens[i] == "else")
            {
                ++i;
                Step other;
                other.op = Op::ELSE;
                const size_t elseAt = out.size();
                out.push_back(other);
                if (!unit())
                    return false;
                out[elseAt].skip = static_cast<int>(out.size() - elseAt - 1);
            }
            return true;
        }
        return single();
    };
    while (i < tokens.size())
        if (!unit())
            return false;
    return true;
}

bool CSkillRuleTable::Run(int skillId, const Context& context, CGameMode& mode, CSkillEffectHost& host) const
{
    const auto it = m_rowOfId.find(skillId);
    if (it == m_rowOfId.end())
        return false;
    Runner runner{context, mode, host};
    runner.simplified = g_sessionMgr.m_isMinEffect == 1;
    runner.Exec(m_rows[it->second]);
    return true;
}

int CSkillRuleTable::ClampLevel(int skillId, int level)
{
    if (level < 1)
        return 1;
    if (level > 10 && skillId != 9)
        return 10;
    return level;
}

const CSkillRuleTable& CSkillRuleTable::Success()
{
    static const CSkillRuleTable table({kSkillSuccessRows, kSkillSuccessRowCount});
    return table;
}

const CSkillRuleTable& CSkillRuleTable::UseBoth()
{
    static const CSkillRuleTable table({kSkillUseBothRows, kSkillUseBothRowCount});
    return table;
}

const CSkillRuleTable& CSkillRuleTable::UseTarget()
{
    static const CSkillRuleTable table({kSkillUseTargetRows, kSkillUseTargetRowCount});
    return table;
}

const CSkillRuleTable& CSkillRuleTable::Ground()
{
    static const CSkillRuleTable table({kSkillGroundRows, kSkillGroundRowCount});
    return table;
}

const CSkillRuleTable& CSkillRuleTable::GroundMonster()
{
    static const CSkillRuleTable table({kSkillGroundMonsterRows, kSkillGroundMonsterRowCount});
    return table;
}

const CSkillRuleTable& CSkillRuleTable::Cast()
{
    static const CSkillRuleTable table({kSkillCastRows, kSkillCastRowCount});
    return table;
}

const CSkillRuleTable& CSkillRuleTable::CastTarget()
{
    static const CSkillRuleTable table({kSkillCastTargetRows, kSkillCastTargetRowCount});
    return table;
}
