#include "actor/CHalluNPC.h"

CHalluNPC::CHalluNPC(const CGameActor& source)
{
    // A copy has no id of its own: the lookups by id never find it.
    position = source.position;
    angle = source.angle;
    sex = source.sex;
    option = source.option;
    CGameActor::SetJob(source.GetJob());
    // The very files the actor shows (a player character shows its body).
    if (source.GetAct() && source.GetSpr())
        ShareSpriteOf(source);
    else
        SetSprAct(source.GetSpriteJob());
    baseAction = source.baseAction;
    actionIndex = source.actionIndex;
    motionIndex = source.motionIndex;
    m_fade.Colour(*this, 255, 255, 255);
}

void CHalluNPC::SendMsg(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c, int64_t d,
                        const CMsgPayload* payload)
{
    if (msg != MSG_MOVE)
        return CNpc::SendMsg(sender, msg, a, b, c, d, payload);
    // To a copy, message 0 is a colour, never a walk.
    m_fade.Colour(*this, static_cast<int>(a) & 0xFF, static_cast<int>(b) & 0xFF, static_cast<int>(c) & 0xFF);
}

bool CHalluNPC::OnProcess()
{
    if (!m_fade.Step(*this))
        return false;
    return CNpc::OnProcess();
}
