#include "3dlib/CDCBitmap.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UITestWindows.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Collects the UI records written while it is alive.
struct Recorder
{
    Recorder()
    {
        g_uiReplayHooks.isRecording = [] { return true; };
        g_uiReplayHooks.record = [this](const std::vector<uint8_t>& r, bool stamped)
        {
            records.push_back(r);
            stamps.push_back(stamped);
        };
    }
    ~Recorder() { g_uiReplayHooks = UIReplayHooks{}; }
    std::vector<std::vector<uint8_t>> records;
    std::vector<bool> stamps;
};

int32_t I32(const std::vector<uint8_t>& r, size_t at)
{
    int32_t v;
    std::memcpy(&v, r.data() + at, 4);
    return v;
}

uint16_t U16(const std::vector<uint8_t>& r, size_t at)
{
    return static_cast<uint16_t>(r[at] | r[at + 1] << 8);
}

} // namespace

TEST(UIWindowTest, AFreshWindowHasTheDefaultsAndTheNextSerial)
{
    UIWindow first;
    UIWindow second;
    EXPECT_EQ(second.m_serial, first.m_serial + 1);
    EXPECT_EQ(second.m_id, WID_NONE);
    EXPECT_EQ(second.m_alpha, 255u);
    EXPECT_EQ(second.m_layer, 4);
    EXPECT_EQ(second.m_show, 1);
    EXPECT_EQ(second.m_dirty, 1);
    EXPECT_EQ(second.m_surface, nullptr);
}

TEST(UIWindowTest, HitTestTakesTheLeftEdgeMissesTheRightAndSkipsHiddenSubtrees)
{
    ProbeWindow root(100, 50, 40, 30);
    auto* low = new ProbeWindow(0, 0, 20, 20);
    auto* high = new ProbeWindow(10, 10, 20, 20);
    root.AddChild(low);
    root.AddChild(high);

    EXPECT_EQ(root.HitTest(100, 50), low);
    EXPECT_EQ(root.HitTest(139, 79), &root);
    EXPECT_EQ(root.HitTest(140, 60), nullptr);
    EXPECT_EQ(root.HitTest(115, 65), high) << "the later child is hit first";

    high->m_show = 0;
    EXPECT_EQ(root.HitTest(115, 65), low);
    high->m_show = 2; // not drawn, but hit
    EXPECT_EQ(root.HitTest(115, 65), high);
    high->hittable = false;
    EXPECT_EQ(root.HitTest(115, 65), low);

    auto* front = new ProbeWindow(0, 0, 40, 30);
    root.AddChildFront(front);
    EXPECT_EQ(root.HitTest(102, 52), low) << "a child added at the front is hit last";
}

TEST(UIWindowTest, OnlyChangedSubtreesRepaintAndCopyUpwards)
{
    ProbeWindow root(0, 0, 30, 30);
    auto* parent = new ProbeWindow(5, 5, 20, 20);
    auto* child = new ProbeWindow(2, 2, 4, 4);
    auto* sibling = new ProbeWindow(10, 10, 4, 4);
    root.AddChild(parent);
    parent->AddChild(child);
    parent->AddChild(sibling);

    EXPECT_FALSE(root.DoDraw(0)) << "a top-level window is put on screen by the manager";
    EXPECT_EQ(root.draws, 1);
    EXPECT_EQ(parent->draws, 1);
    EXPECT_EQ(child->draws, 1);

    // Clean: nothing repaints, nothing is copied.
    root.m_surface->dirty = 0;
    EXPECT_FALSE(root.DoDraw(0));
    EXPECT_EQ(root.draws + parent->draws + child->draws + sibling->draws, 4);
    EXPECT_EQ(root.m_surface->dirty, 0);

    // One dirty grandchild repaints alone and is copied up through its parent.
    child->m_surface->Fill(nullptr, 0x0000FF);
    child->Invalidate();
    EXPECT_TRUE(child->DoDraw(0));
    child->Invalidate();
    root.DoDraw(0);
    EXPECT_EQ(child->draws, 3);
    EXPECT_EQ(parent->draws, 1);
    EXPECT_EQ(sibling->draws, 1);
    EXPECT_EQ(root.draws, 1);
    EXPECT_EQ(root.m_surface->dirty, 1);
    EXPECT_EQ(root.m_surface->bits[(5 + 2) * 30 + 5 + 2] & 0xFFFFFF, 0xFF0000u);

    // A child shown as 2 is hit-tested but never drawn.
    sibling->m_show = 2;
    sibling->Invalidate();
    root.DoDraw(1);
    EXPECT_EQ(sibling->draws, 1);
}

TEST(UIWindowTest, FadesStepByTheTimeSinceTheTargetWasSet)
{
    testsupport::ManualClock clock(5000);
    ProbeWindow w;
    w.m_alphaTarget = 128;
    w.m_alphaStamp = clock.Now();
    clock.Advance(160);
    EXPECT_EQ(w.GetAlphaColor(), (245u << 24) | 0xFFFFFFu);
    clock.Advance(160);
    EXPECT_EQ(w.GetAlphaColor() >> 24, 225u);
    clock.Advance(100000);
    EXPECT_EQ(w.GetAlphaColor() >> 24, 128u);
    w.m_alphaTarget = 255;
    w.m_alphaStamp = clock.Now();
    clock.Advance(16 * 200);
    EXPECT_EQ(w.GetAlphaColor() >> 24, 255u);
}

TEST(UIWindowTest, EnterAndEscapeGoToTheParentAndOtherMessagesNowhere)
{
    ProbeWindow parent;
    auto* child = new ProbeWindow;
    parent.AddChild(child);
    child->SendMsg(nullptr, 0, 5, 6);
    child->SendMsg(nullptr, 2, 5, 6);
    ASSERT_EQ(parent.messages.size(), 1u);
    EXPECT_EQ(parent.messages[0].sender, child);
    EXPECT_EQ(parent.messages[0].msg, 0);
    EXPECT_EQ(parent.messages[0].a, 0);
}

TEST(UIWindowTest, TreeHelpersWalkAncestorsAndFocusableSiblings)
{
    ProbeWindow root(10, 20, 50, 50);
    auto* mid = new ProbeWindow(1, 2, 30, 30);
    auto* a = new ProbeWindow(3, 4, 5, 5);
    auto* b = new ProbeWindow(3, 4, 5, 5);
    auto* c = new ProbeWindow(3, 4, 5, 5);
    root.AddChild(mid);
    mid->AddChild(a);
    mid->AddChild(b);
    mid->AddChild(c);
    a->focusable = c->focusable = true;
    int x = 0, y = 0;
    a->GetAbsolutePos(&x, &y);
    EXPECT_EQ(x, 14);
    EXPECT_EQ(y, 26);
    EXPECT_TRUE(a->IsChildOf(&root));
    EXPECT_FALSE(a->IsChildOf(a));
    EXPECT_EQ(a->GetRoot(), &root);
    EXPECT_EQ(mid->NextFocusChild(a), c);
    EXPECT_EQ(mid->NextFocusChild(c), nullptr);
    EXPECT_EQ(mid->PrevFocusChild(c), a);
    EXPECT_EQ(mid->NextFocusChild(b), nullptr) << "the given child must take the focus itself";
    EXPECT_EQ(root.FindChildBySerial(mid->m_serial), mid);
    EXPECT_EQ(root.FindChildBySerial(a->m_serial), nullptr);
}

TEST(UIWindowTest, ADeletedWindowIsForgottenByTheManager)
{
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* top = new ProbeWindow(0, 0, 50, 50);
    g_windowMgr.AddWindow(top);
    auto* child = new ProbeWindow(1, 1, 5, 5);
    top->AddChild(child);
    g_windowMgr.SetCapture(child);
    g_windowMgr.SetFocusEdit(child);
    g_windowMgr.m_hoverWnd = child;
    g_windowMgr.QueueInvalidate(child);
    top->DeleteChildren();
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr);
    EXPECT_EQ(g_windowMgr.m_hoverWnd, nullptr);
    EXPECT_TRUE(g_windowMgr.m_invalidateQueue.empty());

    g_windowMgr.m_windowById[WID_ITEM] = top;
    g_windowMgr.Dedicated(WID_ITEM) = top;
    g_windowMgr.m_lastMadeWnd = top;
    g_windowMgr.RemoveWindow(top);
    delete top; // however it goes
    EXPECT_TRUE(g_windowMgr.m_windowList.empty());
    EXPECT_TRUE(g_windowMgr.m_deleteQueue.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ITEM), nullptr);
    EXPECT_EQ(g_windowMgr.Dedicated(WID_ITEM), nullptr);
    EXPECT_EQ(g_windowMgr.m_lastMadeWnd, nullptr);
}

TEST(UIWindowTest, EditTextsAreRecordedWithoutMaskedOnesAndRestoredWithinBounds)
{
    Recorder recorder;
    ProbeWindow dialog;
    dialog.m_id = WID_CHAT_ROOM_MAKE; // its edit texts are recorded
    EXPECT_EQ(dialog.RecordEditTexts(), 14) << "no edit control";
    EXPECT_TRUE(recorder.records.empty());

    auto* title = new FakeEdit("Room", false);
    auto* password = new FakeEdit("secret", true);
    dialog.AddChild(title);
    dialog.AddChild(new ProbeWindow);
    dialog.AddChild(password);
    const int length = dialog.RecordEditTexts();
    ASSERT_EQ(recorder.records.size(), 1u);
    const std::vector<uint8_t>& r = recorder.records[0];
    EXPECT_EQ(length, static_cast<int>(r.size()));
    EXPECT_EQ(U16(r, 0), 2222);
    EXPECT_EQ(U16(r, 2), 902);
    EXPECT_EQ(U16(r, 4), r.size());
    EXPECT_EQ(I32(r, 6), WID_CHAT_ROOM_MAKE);
    EXPECT_EQ(I32(r, 10), 2);
    EXPECT_EQ(I32(r, 14), 4);
    EXPECT_EQ(std::string(r.begin() + 18, r.begin() + 22), "Room");
    EXPECT_EQ(I32(r, 22), 0) << "the password is never written";
    EXPECT_EQ(std::string(r.begin(), r.end()).find("secret"), std::string::npos);
    EXPECT_FALSE(recorder.stamps[0]);

    // Restoring reads the count on; a length past the record's end stops it.
    title->m_text = "x";
    EXPECT_EQ(dialog.RestoreEditTexts(r.data() + 10, r.size() - 10), static_cast<int>(r.size() - 10));
    EXPECT_EQ(title->m_text, "Room");
    const uint8_t zero[4] = {};
    EXPECT_EQ(dialog.RestoreEditTexts(zero, sizeof zero), 0);
    std::vector<uint8_t> lying(r.begin() + 10, r.end());
    lying[4] = 0xFF; // the first text claims 255 bytes, more than the record holds
    title->m_text = "x";
    EXPECT_EQ(dialog.RestoreEditTexts(lying.data(), lying.size()), 0);
    EXPECT_EQ(title->m_text, "x");

    // Without flag 6 nothing is recorded.
    ProbeWindow other;
    other.m_id = WID_ITEM;
    other.AddChild(new FakeEdit("t", false));
    EXPECT_EQ(other.RecordEditTexts(), 0);
}

TEST(UIWindowTest, DropAndTextRecordsHaveTheirFixedLayouts)
{
    Recorder recorder;
    ProbeWindow item;
    item.m_id = WID_ITEM; // drops on it are recorded
    UIDragInfo drag;
    drag.values[0] = 77;
    std::memset(drag.texts[1], 'n', sizeof drag.texts[1]); // a full text is cut, not terminated
    drag.last = 9;
    item.RecordDropEvent(3, 4, &drag, -1);
    ASSERT_EQ(recorder.records.size(), 1u);
    const std::vector<uint8_t>& r = recorder.records[0];
    ASSERT_EQ(r.size(), 401u);
    EXPECT_EQ(U16(r, 2), 901);
    EXPECT_EQ(U16(r, 4), 401);
    EXPECT_EQ(I32(r, 6), WID_ITEM);
    EXPECT_EQ(I32(r, 10), 3);
    EXPECT_EQ(I32(r, 18), 77);
    EXPECT_EQ(r[18 + 32 + 1 + 100], 'n');
    EXPECT_EQ(r[18 + 32 + 1 + 199], 'n');
    EXPECT_TRUE(recorder.stamps[0]);

    ProbeWindow shop;
    shop.m_id = WID_MERCHANT_SHOP_MAKE;
    shop.RecordWindowText(5, "sign");
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[1].size(), 114u);
    EXPECT_EQ(U16(recorder.records[1], 2), 907);

    ProbeWindow tooltip;
    tooltip.m_id = WID_TOOL_TIP; // drops on it are not recorded
    tooltip.RecordDropEvent(1, 1, &drag, -1);
    EXPECT_EQ(recorder.records.size(), 2u);
}
