// The master coloured by the effect's colour and copies of it left in the world: blur
// images behind a moving actor and illusions where it stood. The colour is held in the
// effect's position (message 44 writes it there), -1 and -2 in red being two flicker marks.

#include "actor/CBlurPC.h"
#include "actor/CGameActor.h"
#include "actor/CHalluNPC.h"
#include "actor/CHalluPC.h"
#include "actor/CHalluPC2.h"
#include "effect/CEffectEnvironment.h"
#include "effect/launcher/CVelEffect.h"
#include "effect/launcher/routines/RecipeSteps.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <memory>

namespace master_copies
{

constexpr int kWrapFrame = 9998;
constexpr int kFlickerMark = -1;
constexpr int kWarmMark = -2;

struct Rgb
{
    int red, green, blue;
};

// The effect's colour: its position, each part cut to an int.
Rgb EffectColour(const CVelEffect& effect)
{
    return Rgb{recipe::ClampedInt(effect.position.x), recipe::ClampedInt(effect.position.y),
               recipe::ClampedInt(effect.position.z)};
}

// Half the sum of the tint and the colour, part by part.
Rgb Blend(const CGameActor& actor, const Rgb& c)
{
    auto half = [](int tint, int colour)
    { return static_cast<int>(static_cast<float>(tint) + static_cast<float>(colour)) >> 1; };
    return Rgb{half(actor.GetTintRed(), c.red), half(actor.GetTintGreen(), c.green),
               half(actor.GetTintBlue(), c.blue)};
}

void Colour(CRenderObject& object, const Rgb& c)
{
    object.SetArgb(-1, c.red, c.green, c.blue);
}

// The master as an actor that carries a tint, or null.
const CGameActor* TintedActor(const CRenderObject* master)
{
    const CGameActor* actor = master ? master->AsActor() : nullptr;
    return actor && actor->IsTinted() ? actor : nullptr;
}

// Hands a copy to the world's object list; a copy without a world to take it goes again.
// It stays out of the actor list: a copy has no id of its own, and a lookup by id (a
// ground cast's target 0 among them) must never find it.
void Append(std::unique_ptr<CGameActor> copy)
{
    CWorld* world = CEffectEnvironment::Current().GetWorld();
    if (world && world->AddGameObject(copy.get()))
        copy.release();
}

// A copy coloured by message (it fades from alpha 180) or by the blend.
template <typename Copy> void LeaveCopy(CVelEffect& effect, const CGameActor& actor, const Rgb& c, bool byMessage)
{
    auto copy = std::make_unique<Copy>(actor);
    if (byMessage)
        copy->SendMsg(&effect, 0, c.red, c.green, c.blue);
    else
        Colour(*copy, c);
    Append(std::move(copy));
}

// Wraps the frame count so that the effect lasts until removed.
void Wrap(CVelEffect& effect)
{
    if (effect.m_frame == kWrapFrame)
        effect.m_frame = 0;
}

bool StateLeavesBlur(const CGameActor& actor)
{
    switch (actor.GetStateKind())
    {
    case 0:
    case 6:
    case 10:
    case 11:
    case 13:
        return false;
    default:
        return true;
    }
}

} // namespace master_copies

void CVelEffect::ProcessEffect166()
{
    using namespace master_copies;
    if (!m_master)
        return;
    const Rgb c = EffectColour(*this);
    const CGameActor* actor = m_master->AsActor();
    if (const CGameActor* tinted = TintedActor(m_master))
    {
        const Rgb blend = Blend(*tinted, c);
        Colour(*m_master, blend);
        Wrap(*this);
        if (m_frame % 5 == 0)
            LeaveCopy<CBlurPC>(*this, *tinted, blend, false);
        return;
    }
    Colour(*m_master, c);
    Wrap(*this);
    if (c.red == kFlickerMark)
    {
        const bool pink = recipe::R(14) > 0;
        Colour(*m_master, pink ? Rgb{250, 200, 200} : Rgb{250, 250, 250});
        return;
    }
    if (c.red == kWarmMark)
    {
        Colour(*m_master, Rgb{250, 250, 200});
        return;
    }
    // The copy and the state test need an actor; a master that is none only takes colour.
    if (!actor)
        return;
    if (m_duration == 30 || (m_frame % 5 == 0 && StateLeavesBlur(*actor)))
        LeaveCopy<CBlurPC>(*this, *actor, c, true);
}

void CVelEffect::ProcessEffect824()
{
    using namespace master_copies;
    if (!m_master)
        return;
    const Rgb c = EffectColour(*this);
    const CGameActor* tinted = TintedActor(m_master);
    const Rgb colour = tinted ? Blend(*tinted, c) : c;
    Colour(*m_master, colour);
    Wrap(*this);
    const CGameActor* actor = m_master->AsActor();
    if (m_frame == 0 && actor)
        LeaveCopy<CHalluPC>(*this, *actor, colour, tinted == nullptr);
}

void CVelEffect::ProcessEffect925()
{
    using namespace master_copies;
    if (!m_master)
        return;
    const CGameActor* actor = m_master->AsActor();
    if (const CGameActor* tinted = TintedActor(m_master))
    {
        const Rgb blend = Blend(*tinted, EffectColour(*this));
        Colour(*m_master, blend);
        Wrap(*this);
        if (m_frame % 5 == 0)
            LeaveCopy<CHalluPC2>(*this, *tinted, blend, false);
        return;
    }
    Wrap(*this);
    if (!actor || (m_duration != 30 && m_frame % 5 != 0))
        return;
    // These illusions keep their own colour: no message, no colour.
    Append(std::make_unique<CHalluPC2>(*actor));
}

void CVelEffect::ProcessEffect792()
{
    using namespace master_copies;
    if (!m_master)
        return;
    const Rgb c = EffectColour(*this);
    const CGameActor* actor = m_master->AsActor();
    const CGameActor* tinted = TintedActor(m_master);
    const Rgb colour = tinted ? Blend(*tinted, c) : c;
    Colour(*m_master, colour);
    Wrap(*this);
    if (!actor)
        return;
    const bool due = (!tinted && m_duration == 41) || m_frame % 20 == 0;
    if (!due)
        return;
    if (CSessionMgr::IsPcJob(actor->GetSpriteJob(-1)))
        LeaveCopy<CHalluPC>(*this, *actor, colour, !tinted);
    else
        LeaveCopy<CHalluNPC>(*this, *actor, colour, !tinted);
}
