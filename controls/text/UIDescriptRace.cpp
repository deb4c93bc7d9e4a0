#include "controls/text/UIDescriptRace.h"

#include "app/login/CLoginSession.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/TextSplit.h"
#include "foundation/text/MsgStringTable.h"
#include "resource/CActRes.h"
#include "resource/CImfRes.h"
#include "resource/CMotion.h"
#include "resource/CResMgr.h"
#include "resource/CSprClip.h"
#include "resource/CSprRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <vector>

namespace UIDescriptRaceParts
{

constexpr int kDoramJob = 4218;

// One layer of the preview: its action, sprite and offset files; null when one is missing.
struct Layer
{
    CActRes* act = nullptr;
    CSprRes* spr = nullptr;
    CImfRes* imf = nullptr;
    bool Loaded() const { return act && spr && imf; }
};

Layer LoadLayer(const std::string& act, const std::string& spr, const std::string& imf)
{
    Layer layer;
    if (CResMgr* res = CResMgr::GetInstance())
    {
        layer.act = dynamic_cast<CActRes*>(res->GetStr(act));
        layer.spr = dynamic_cast<CSprRes*>(res->GetStr(spr));
        layer.imf = dynamic_cast<CImfRes*>(res->GetStr(imf));
    }
    return layer;
}

} // namespace UIDescriptRaceParts

bool UIDescriptRace::Available() const
{
    return m_race != 1 || g_sessionMgr.m_externalSettings.IsDoramMakeable() != 0;
}

void UIDescriptRace::OnCreate(int /*cx*/, int /*cy*/)
{
    SendMsg(this, kSelectMsg, m_selected);
}

int64_t UIDescriptRace::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                intptr_t /*d*/)
{
    if (msg != kSelectMsg || !Available())
        return 0;
    m_selected = a != 0 ? 1 : 0;
    const char* name = m_race == 1 ? (m_selected ? "make_character_ver2\\img_doram_on.bmp"
                                                 : "make_character_ver2\\img_doram_off.bmp")
                                   : (m_selected ? "make_character_ver2\\img_human_on.bmp"
                                                 : "make_character_ver2\\img_human_off.bmp");
    SetBitmapName(UIPath(name).c_str(), NORMAL, false);
    Invalidate();
    return 0;
}

void UIDescriptRace::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (UIWindow* make = g_windowMgr.GetWindow(kMakeCharWnd))
        make->SendMsg(this, kClickMsg, kChooseRaceValue, 0, 0, 0);
}

void UIDescriptRace::OnDraw()
{
    UIBitmapButton::OnDraw();
    DrawDescription();
}

void UIDescriptRace::DrawDescription()
{
    if (!Available())
        return;
    const char* title = MsgStr(m_race == 0 ? 3016 : 3018);
    TextOutA(50, 23, title, 0, 0, 12, 0x99634C, true, false);
    TextOutA(49, 22, title, 0, 0, 12, 0xFFFFFF, true, false);
    std::vector<std::string> lines;
    SplitTextByLength(MsgStr(m_race == 0 ? 3020 : 3021), &lines, 40);
    for (size_t i = 0; i < lines.size(); ++i)
        TextOutA(112, 22 + 20 * static_cast<int>(i), lines[i].c_str(), 0, 0, 12, 0, false, false);
    DrawPreview();
}

void UIDescriptRace::AdvanceMotion(int motionCount)
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_lastMotionTime < kMotionMs)
        return;
    m_motion = m_motion + 1 < motionCount ? m_motion + 1 : 0;
    m_lastMotionTime = now;
}

void UIDescriptRace::DrawPreview()
{
    using UIDescriptRaceParts::Layer;
    const int job = m_race == 0 ? 0 : UIDescriptRaceParts::kDoramJob;
    // The account's sex: no character has been played yet on the creation screen.
    const int sex = g_loginSession.accountSex;
    const int action = m_selected ? 9 : 1;
    std::string act, spr, imf;
    const Layer body = UIDescriptRaceParts::LoadLayer(*g_sessionMgr.GetBodyActName(&act, job, sex, 0, 0),
                                                      *g_sessionMgr.GetBodySprName(&spr, job, sex, 0, 0),
                                                      *g_sessionMgr.GetImfName(&imf, job, sex, 1));
    int style = 1;
    const Layer head = UIDescriptRaceParts::LoadLayer(*g_sessionMgr.GetHeadActName(&act, job, sex, &style),
                                                      *g_sessionMgr.GetHeadSprName(&spr, job, sex, &style),
                                                      *g_sessionMgr.GetImfName(&imf, job, sex, style));
    // A layer whose action, sprite or offset file is missing is left out.
    const Layer* layers[] = {&body, &head};
    for (int index = 0; index < 2; ++index)
    {
        const Layer& layer = *layers[index];
        if (!layer.Loaded())
            continue;
        if (m_selected)
            AdvanceMotion(layer.act->GetMotionCount(action));
        const int motionIndex = m_selected ? m_motion : 0;
        const CMotion& motion = layer.act->GetMotion(action, motionIndex);
        CImfRes::Offset offset = layer.imf->GetOffset(index, action, motionIndex);
        if (index == 1 && body.act)
        {
            const CMotion& bodyMotion = body.act->GetMotion(action, motionIndex);
            if (!bodyMotion.attachInfo.empty() && !motion.attachInfo.empty() &&
                bodyMotion.attachInfo.front().attr == motion.attachInfo.front().attr)
            {
                offset.x += bodyMotion.attachInfo.front().x - motion.attachInfo.front().x;
                offset.y += bodyMotion.attachInfo.front().y - motion.attachInfo.front().y;
            }
        }
        if (static_cast<size_t>(index) >= motion.sprClips.size())
            continue;
        const CSprClip& clip = motion.sprClips[static_cast<size_t>(index)];
        if (clip.sprIndex == -1)
            continue;
        UISpriteButton::DrawSpriteClip(*this, *layer.spr, layer.spr->m_pal.data(), clip, 60 + offset.x + clip.x,
                                       140 + offset.y + clip.y);
    }
}
