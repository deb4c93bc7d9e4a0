// The signboards in the world: a sign's colour text, the picture path, the windows a
// board makes and how they follow the board's projected point, the scale of its depth,
// the animated icon's frames, and boards placed on entering a map whose windows go with
// the world's objects at the next map change.
#include "3dlib/renderer/CRenderer.h"
#include "controls/text/UIStaticText.h"
#include "data/signboard/CSignBoardMgr.h"
#include "foundation/math/Matrix.h"
#include "platform/text/CodePage.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIWindowMgr.h"
#include "windows/signboards/C3DCooRendering.h"
#include "windows/signboards/CBmpObjWnd.h"
#include "windows/signboards/CIcon.h"
#include "windows/signboards/CSignBoardWnd.h"
#include "windows/signboards/SignBoardPlacer.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

int ListedSigns()
{
    int n = 0;
    for (const UIWindow* w : g_windowMgr.m_windowList)
        n += dynamic_cast<const CSignBoardWnd*>(w) || dynamic_cast<const CBmpObjWnd*>(w) ? 1 : 0;
    return n;
}

class SignBoard : public ::testing::Test
{
protected:
    ~SignBoard() override { TestAccess<UIWindowMgr>::Reset(g_windowMgr); }
};

} // namespace

TEST(SignBoardColour, CommasGiveTheFirstThreeNumbersAndAHashWins)
{
    using C = CSignBoardWnd::Colour;
    const struct
    {
        const char* text;
        C colour;
    } cases[] = {
        {"", {0, 0, 0}},
        {"10,20,30", {10, 20, 30}},
        {"10, 20, 30, 40", {10, 20, 30}},
        {"7,8", {7, 8, 0}},
        {"#FF8000", {255, 128, 0}},
        {"#ff8000", {255, 128, 0}},
        {"1,2,3 #0000FF", {0, 0, 255}},
        {"#", {0, 0, 0}},
        {"#12345678", {0x34, 0x56, 0x78}},
        {"200", {0, 0, 0}}, // neither commas nor '#'
        {"red", {0, 0, 0}},
        {"300,-4,9", {44, 252, 9}}, // the low 8 bits of each number
        {"99999999999,256,-256", {0xFF, 0, 0}},
        {"x,2,3", {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSignBoardWnd::ColourOf(c.text), c.colour) << c.text;
}

TEST(SignBoardPicture, APathOutsideTheInterfaceFolderIsPutUnderIt)
{
    const std::string folder = platform::AcpLiteral("유저인터페이스");
    EXPECT_EQ(SignBoardPlacer::PicturePath("signboard\\board.bmp"), folder + "\\signboard\\board.bmp");
    EXPECT_EQ(SignBoardPlacer::PicturePath(folder + "\\x\\board.bmp"), folder + "\\x\\board.bmp");
    EXPECT_EQ(SignBoardPlacer::PicturePath("texture\\" + folder + "\\b.bmp"),
              "texture\\" + folder + "\\b.bmp");
}

TEST_F(SignBoard, EachKindGetsItsWindowAndTheBoardTakesItAlongWhenItGoes)
{
    auto* board = new C3DCooRendering(CSignBoardMgr::KIND_PICTURE);
    board->AttachWindow();
    auto* sign = new C3DCooRendering(CSignBoardMgr::KIND_SIGN);
    sign->AttachWindow();
    auto* odd = new C3DCooRendering(CSignBoardMgr::KIND_ICON);
    odd->AttachWindow();
    EXPECT_EQ(odd->Window(), nullptr);
    auto* picture = dynamic_cast<CBmpObjWnd*>(board->Window());
    auto* signWnd = dynamic_cast<CSignBoardWnd*>(sign->Window());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(signWnd, nullptr);
    EXPECT_TRUE(g_windowMgr.IsListed(picture));
    EXPECT_TRUE(g_windowMgr.IsListed(signWnd));
    EXPECT_EQ(picture->m_width, CBmpObjWnd::kWidth);
    EXPECT_EQ(signWnd->m_width, CSignBoardWnd::kWidth);
    EXPECT_EQ(signWnd->m_height, CSignBoardWnd::kHeight);
    // Nothing shows before the board has been drawn once.
    EXPECT_EQ(picture->m_show, 0);

    const UIStaticText* label = signWnd->Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_x, 30);
    EXPECT_EQ(label->m_y, CSignBoardWnd::kHeight / 2 - 7);
    EXPECT_EQ(label->m_red, 158);
    EXPECT_EQ(label->m_blue, 255);
    sign->SetImage("icon.bmp");
    sign->SetTexts("Ferry pier", "#FF8000");
    EXPECT_EQ(signWnd->IconPath(), "icon.bmp");
    EXPECT_EQ(signWnd->Text(), "Ferry pier");
    EXPECT_EQ(label->m_fullText, "Ferry pier");
    EXPECT_EQ(label->m_red, 255);
    EXPECT_EQ(label->m_green, 128);
    EXPECT_EQ(label->m_blue, 0);
    board->SetImage("missing.bmp"); // no picture: the board keeps its size
    EXPECT_EQ(picture->BitmapPath(), "missing.bmp");
    EXPECT_EQ(picture->m_height, CBmpObjWnd::kHeight);

    delete board;
    delete odd;
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(g_windowMgr.IsListed(picture));
    EXPECT_TRUE(g_windowMgr.IsListed(signWnd));
    // Every window may go first (a map change takes them all down): the board then has
    // nothing left to take along.
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(sign->Window(), nullptr);
    delete sign;
    g_windowMgr.ProcessInput();
    EXPECT_EQ(ListedSigns(), 0);
}

TEST_F(SignBoard, TheWindowFollowsTheBoardsPointAndTheScaleFallsWithDepth)
{
    RenderRig rig(2, 320, 240);
    ASSERT_EQ(rig.result, 0);
    Matrix view; // the camera at the origin looking down +z
    view.MakeIdentity();
    C3DCooRendering near(CSignBoardMgr::KIND_SIGN), far(CSignBoardMgr::KIND_SIGN);
    near.AttachWindow();
    far.AttachWindow();
    near.position = {10.0f, 20.0f, 100.0f};
    far.position = {10.0f, 20.0f, 200.0f};
    near.Render(view);
    far.Render(view);
    ASSERT_TRUE(near.IsProjected());
    EXPECT_FLOAT_EQ(near.scale, rig.renderer->GetSpriteScale(1.0f / 100.0f));
    EXPECT_FLOAT_EQ(near.scale, 2.0f * far.scale);

    near.OnProcess();
    UIWindow* w = near.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_show, 1);
    // Centred on the point, raised by 81 pixels of a 480-line screen at zoom 1.
    EXPECT_EQ(w->m_x + w->m_width / 2, static_cast<int>(near.screenX));
    EXPECT_EQ(w->m_y + w->m_height / 2, static_cast<int>(near.screenY) - 81);

    // Behind the camera: no point, no window.
    near.position = {10.0f, 20.0f, -50.0f};
    near.Render(view);
    near.OnProcess();
    EXPECT_FALSE(near.IsProjected());
    EXPECT_EQ(w->m_show, 0);
}

TEST(SignBoardLift, TheWindowRisesWithTheScreenAndTheZoom)
{
    const struct
    {
        int height;
        float zoom;
        int lift;
    } cases[] = {{480, 1.0f, 81}, {600, 1.0f, 101}, {768, 2.0f, 258}, {600, 0.5f, 50}, {480, 0.0f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(C3DCooRendering::WindowLift(c.height, c.zoom), c.lift) << c.height << " " << c.zoom;
}

TEST(SignBoardIcon, TheIconPlaysItsFramesRoundAndRound)
{
    CIcon icon;
    icon.SetSprite("sprite\\none.spr.bak");
    // Without its files the icon has one frame, shown always.
    EXPECT_TRUE(icon.OnProcess());
    EXPECT_EQ(icon.motionIndex, 0);
    EXPECT_EQ(icon.GetPlayMode(), 0);
    icon.ResetColourWord();
    EXPECT_EQ(icon.GetArgb(), CIcon::kColourWord);
}

TEST(SignBoardOnMap, EnteringAMapPlacesItsBoardsAndTheNextMapTakesTheirWindows)
{
    GameModeOnMap on(
        {"........", "........", "........", "........", "........", "........", "........", "........"});
    ASSERT_NE(on.mode.GetWorld(), nullptr);
    ASSERT_TRUE(CSignBoardMgr::CreateInstance());
    const int signBoardsBefore = ListedSigns();
    SIGNBOARD_ENTRY sign;
    sign.cellX = 2;
    sign.cellY = 3;
    sign.heightOffset = 7;
    sign.mapName = "Cells";
    sign.kind = CSignBoardMgr::KIND_SIGN;
    sign.text = "Ferry pier";
    sign.resourcePath = "signboard\\icon.bmp";
    SIGNBOARD_ENTRY board = sign;
    board.kind = CSignBoardMgr::KIND_PICTURE;
    board.cellX = 5;
    SIGNBOARD_ENTRY icon = sign;
    icon.kind = CSignBoardMgr::KIND_ICON;
    SIGNBOARD_ENTRY elsewhere = sign;
    elsewhere.mapName = "other";
    g_signBoardMgr->entries = {sign, board, icon, elsewhere};
    CGameMode& mode = on.mode;
    CSignBoardMgr::s_hooks.worldName = [&mode] { return std::string(mode.GetWorldNameText()); };
    CSignBoardMgr::s_hooks.place = [&mode](const SIGNBOARD_ENTRY& e) { SignBoardPlacer::Place(mode, e); };

    // The server moves the player on the same map: the objects go and the map is entered again.
    const size_t objectsBefore = mode.GetWorld()->GetGameObjects().size();
    mode.ClearWorldObjects();
    mode.ResetMapState();
    std::vector<C3DCooRendering*> boards;
    int icons = 0;
    for (CGameObject* object : mode.GetWorld()->GetGameObjects())
    {
        if (auto* b = dynamic_cast<C3DCooRendering*>(object))
            boards.push_back(b);
        icons += dynamic_cast<CIcon*>(object) ? 1 : 0;
    }
    EXPECT_EQ(mode.GetWorld()->GetGameObjects().size(), objectsBefore + 3);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(ListedSigns(), signBoardsBefore + 2);
    // Standing at the centre of its cell, 7 above the ground.
    float x = 0, z = 0;
    mode.CellToWorld(2, 3, &x, &z);
    EXPECT_FLOAT_EQ(boards[0]->position.x, x);
    EXPECT_FLOAT_EQ(boards[0]->position.z, z);
    EXPECT_FLOAT_EQ(boards[0]->position.y, mode.GetWorld()->GetHeight(x, z) - 7.0f);
    auto* signWnd = dynamic_cast<CSignBoardWnd*>(boards[0]->Window());
    ASSERT_NE(signWnd, nullptr);
    EXPECT_EQ(signWnd->Text(), "Ferry pier");
    EXPECT_EQ(signWnd->IconPath(), SignBoardPlacer::PicturePath("signboard\\icon.bmp"));

    // Leaving the map: no board window stays behind.
    mode.ClearWorldObjects();
    g_windowMgr.ProcessInput();
    EXPECT_EQ(ListedSigns(), 0);
    CSignBoardMgr::DestroyInstance();
    CSignBoardMgr::s_hooks = {};
}
