// The general message box: its buttons by kind, the keys, and whom a press reaches.
#include "ui/UINormalMB.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

using NormalMessageBox = UIManagerFixture;

bool Listed(const UIWindow* w)
{
    const auto& queue = g_windowMgr.m_deleteQueue;
    return UINormalMB::IsOpen(w) && std::find(queue.begin(), queue.end(), w) == queue.end();
}

TEST_F(NormalMessageBox, ButtonsAndKeysFollowTheKind)
{
    const struct
    {
        int kind, flag;
        std::vector<int> buttons;
        int enter, escape;
    } cases[] = {
        {0, 0, {179}, 179, WID_NONE},
        {2, 1, {182, 183}, 182, 183},
        {2, 0, {182, 183}, 183, 183},
        {4, 0, {180}, 180, WID_NONE},
    };
    for (const auto& c : cases)
    {
        UINormalMB box;
        box.Setup(nullptr, "text", c.kind, c.flag, 0, 280, 120);
        EXPECT_EQ(box.Buttons(), c.buttons) << c.kind;
        EXPECT_EQ(box.m_defaultButtonId, c.enter) << c.kind << " " << c.flag;
        EXPECT_EQ(box.m_cancelButtonId, c.escape) << c.kind;
        // Centred on the 1024 x 768 screen.
        EXPECT_EQ(box.m_x, (1024 - 280) / 2);
        EXPECT_EQ(box.m_y, (768 - 120) / 2);
    }
}

TEST_F(NormalMessageBox, APressTellsTheOwnerOrRunsItsCallbackAndCloses)
{
    ProbeWindow* owner = Open(WID_HOMUN_INFO);
    for (int kind : {0, 2, 4})
    {
        auto* box = new UINormalMB;
        box->Setup(owner, "text", kind, 1, 0, 280, 120);
        g_windowMgr.AddWindow(box);
        const int button = box->Buttons().back();
        owner->messages.clear();
        box->SendMsg(nullptr, 6, button);
        ASSERT_EQ(owner->messages.size(), 1u) << kind;
        EXPECT_EQ(owner->messages[0].msg, 6);
        EXPECT_EQ(owner->messages[0].a, UINormalMB::kAnswerId);
        EXPECT_EQ(owner->messages[0].b, button);
        EXPECT_FALSE(Listed(box));
    }

    auto* box = new UINormalMB;
    box->Setup(owner, "text", 2, 1, 0, 280, 120);
    g_windowMgr.AddWindow(box);
    int ran = 0;
    box->SetDialogAnswerHandler(182, [&ran] { ++ran; });
    owner->messages.clear();
    box->SendMsg(nullptr, 6, 182);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(owner->messages.empty()) << "a callback answers in the owner's place";
    EXPECT_FALSE(Listed(box));
}

} // namespace
