#include "effect/launcher/CVelEffect.h"

#include "actor/ActorHooks.h"
#include "app/ClientMain.h"
#include "effect/launcher/CLauncherCaseTable.h"
#include "effect/launcher/routines/CLauncherRoutines.h"
#include "foundation/shell/ErrorBox.h"
#include "platform/text/Random.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>

namespace vel_effect_dispatch
{

// The ids whose step also runs on a processing step in which no tick elapsed, sorted.
constexpr int kTicklessIds[] = {
    25,  37,  49,  51,  52,  53,  147, 152, 200, 201, 202, 203, 228, 254, 312, 313, 320, 325, 328, 362, 397,
    398, 418, 436, 437, 438, 441, 454, 467, 468, 469, 470, 471, 472, 473, 488, 489, 490, 503, 504, 506, 523,
    524, 525, 526, 527, 528, 529, 530, 531, 532, 533, 534, 535, 536, 590, 603, 629, 678, 679, 680, 755, 757,
    788, 789, 790, 826, 833, 837, 850, 861, 865, 867, 871, 873, 875, 877, 881, 911, 920, 932, 940, 1122};
static_assert(std::size(kTicklessIds) == 83);

// The element whose hit sound the hit-sound step plays: fire.
constexpr int kFireElement = 3;

constexpr int kFirstLowId = 300;
constexpr int kLastLowId = 373;
constexpr int kFirstHighId = 491;
// The frame count a routine jumps to when it wants its effect to end.
constexpr int kEndFrames = 9999;

int ElapsedTicks()
{
    return g_actorHooks.elapsedTicks ? g_actorHooks.elapsedTicks() : 1;
}

// The text of a routine call as the routines know it.
std::string CallText(const SLauncherStep& step, int effectId)
{
    std::string text;
    if (step.text)
        text = step.text;
    else
    {
        text = "ProcessEffect";
        text += std::to_string(effectId);
    }
    if (text.find('(') != std::string::npos)
        return text;
    const int argument = static_cast<int>(step.a);
    text += '(';
    if (argument >= 0)
        text += std::to_string(argument);
    text += ')';
    return text;
}

} // namespace vel_effect_dispatch

bool CVelEffect::IsTickless(int effectId)
{
    return std::binary_search(std::begin(vel_effect_dispatch::kTicklessIds),
                              std::end(vel_effect_dispatch::kTicklessIds), effectId);
}

std::set<int>& CVelEffect::ReportedInvalidIds()
{
    static std::set<int> ids;
    return ids;
}

bool CVelEffect::OnProcess()
{
    if (!m_master)
        return false;
    const int ticks = vel_effect_dispatch::ElapsedTicks();
    if (ticks == 0 && !IsTickless(m_effectId))
        return true;
    // The first of the master's effects in a tick clears the styles the master was drawn
    // with; the effects then ask again for those they want.
    m_master->EndTickStyles(ticks);
    if (!RunCase())
        return false;
    ++m_frame;
    return m_frame < m_duration;
}

bool CVelEffect::RunCase()
{
    const int id = m_effectId;
    if (id >= vel_effect_dispatch::kFirstLowId && id <= vel_effect_dispatch::kLastLowId)
        return ProcessLowRange();
    if (id >= vel_effect_dispatch::kFirstHighId)
        return ProcessHighRange();
    if (id < 0 || CLauncherCaseTable::IsInvalidMainId(id))
        return EndInvalid();
    if (const std::vector<SLauncherStep>* steps = CLauncherCaseTable::Find(CLauncherCaseTable::kMain, id))
        return RunSteps(steps->data(), static_cast<int>(steps->size()));
    return CLauncherRoutines::Run(
        *this, vel_effect_dispatch::CallText(SLauncherStep{.kind = SLauncherStep::kCall, .a = -1.0f}, id));
}

bool CVelEffect::ProcessLowRange()
{
    if (const std::vector<SLauncherStep>* steps =
            CLauncherCaseTable::Find(CLauncherCaseTable::kLow, m_effectId))
        return RunSteps(steps->data(), static_cast<int>(steps->size()));
    return CLauncherRoutines::Run(
        *this,
        vel_effect_dispatch::CallText(SLauncherStep{.kind = SLauncherStep::kCall, .a = -1.0f}, m_effectId));
}

bool CVelEffect::ProcessHighRange()
{
    // Ids without a case, and every id past the table, do nothing and go on.
    if (const std::vector<SLauncherStep>* steps =
            CLauncherCaseTable::Find(CLauncherCaseTable::kHigh, m_effectId))
        return RunSteps(steps->data(), static_cast<int>(steps->size()));
    return true;
}

bool CVelEffect::EndInvalid()
{
    if (ReportedInvalidIds().insert(m_effectId).second)
    {
        char text[64];
        std::snprintf(text, sizeof text, "Invalid Effect Id %d", m_effectId);
        TraceStep(text);
        ShowErrorBox(text);
    }
    return false;
}

bool CVelEffect::RunSteps(const SLauncherStep* steps, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const SLauncherStep& step = steps[i];
        if (!step.RunsOn(m_frame))
            continue;
        for (int n = 0; n < std::max<int>(step.repeat, 1); ++n)
        {
            bool result = true;
            switch (step.kind)
            {
            case SLauncherStep::kFollow:
                FollowMaster();
                break;
            case SLauncherStep::kSound:
                PlayEffectSound(step.text, step.a);
                break;
            case SLauncherStep::kListenerSound:
                PlayListenerSound(step.text, step.a);
                break;
            case SLauncherStep::kOneInSound:
                if (platform::Random::Next() % std::max(static_cast<int>(step.b), 1) == 0)
                    PlayEffectSound(step.text, step.a);
                break;
            case SLauncherStep::kHitSound:
                PlayEffectSound(CSessionMgr::GetElementHitWaveName(vel_effect_dispatch::kFireElement));
                break;
            case SLauncherStep::kQuake:
                Quake(static_cast<int>(step.a));
                break;
            case SLauncherStep::kStr:
                result = ProcessStrAnimation(step.a, step.b, step.c);
                break;
            case SLauncherStep::kStrOnTarget:
            {
                // The animation anchors on the target point; the master stays where it was.
                if (!m_master)
                    return false;
                m_targetPos2 = m_master->position;
                m_master->position = m_targetPos;
                result = ProcessStrAnimation(step.a, step.b, step.c);
                m_master->position = m_targetPos2;
                break;
            }
            case SLauncherStep::kCall:
                result = CLauncherRoutines::Run(*this, vel_effect_dispatch::CallText(step, m_effectId));
                break;
            case SLauncherStep::kDurationUntilEnd:
                m_duration = vel_effect_dispatch::kEndFrames;
                break;
            case SLauncherStep::kMasterFlag:
                SetMasterFlag(static_cast<uint32_t>(step.a));
                break;
            case SLauncherStep::kMasterColour:
                if (m_master)
                    m_master->SetArgb(-1, static_cast<int>(step.a), static_cast<int>(step.b),
                                      static_cast<int>(step.c));
                break;
            case SLauncherStep::kMasterTurn:
                TurnMaster(step.a);
                break;
            case SLauncherStep::kCoded:
                result = RunCodedCase();
                break;
            }
            if (result)
                continue;
            switch (step.onFalse)
            {
            case SLauncherStep::kEnd:
                return false;
            case SLauncherStep::kRewind:
                RewindStrAnimation();
                break;
            case SLauncherStep::kEndFrames:
                // The frame check of OnProcess then ends the effect.
                m_frame = vel_effect_dispatch::kEndFrames;
                break;
            case SLauncherStep::kIgnore:
                break;
            }
        }
    }
    return true;
}
