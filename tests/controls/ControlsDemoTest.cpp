// The common controls on a virtual X display: a demo window with a button, an edit box
// taking text typed through the platform layer's message queue, a label, a list box and
// a chat history, drawn by the running client and compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "platform/ime/ImeMessages.h"
#include "platform/text/CodePage.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/VirtualDisplay.h"
#include "ui/UIWindowMgr.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/text/UIChatHisBox.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/UIStaticText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr const char* kTyped = "Hello, world";
constexpr const char* kReadyFile = "demo_ready";
constexpr const char* kTypedFile = "demo_typed";

// The window the controls sit in: a plain panel.
class DemoPanel : public UIWindow
{
public:
    void OnDraw() override
    {
        ClearDC(0x503C28); // COLORREF: a dark blue
        FillRect(0, 0, m_width, 18, 0x8C6446);
        TextOutA(6, 3, "Controls", 0, 0, 12, 0xFFFFFF, true, false);
    }
};

// A mode that shows the demo window, types into its edit box through the message queue,
// then takes the focus away (no caret blinks in the picture) and writes down what the box
// took; the frame after the scene's frames is read.
class DemoMode : public GoldenScreenMode
{
public:
    DemoMode() : GoldenScreenMode(kReadyFile) {}

protected:
    void Place() override
    {
        auto* panel = new DemoPanel;
        panel->Create(560, 300);
        panel->Move(120, 150);
        g_windowMgr.AddWindow(panel);

        auto* button = new UIBasicButton;
        button->Move(20, 30);
        button->SetText(80, "Send");
        button->SetId(1);
        panel->AddChild(button);

        auto* label = new UIStaticText;
        label->Create(60, 14);
        label->Move(120, 34);
        label->SetTextColor(255, 255, 255);
        label->SetText("Name:", 0);
        panel->AddChild(label);

        m_edit = new UIEditCtrl;
        m_edit->Create(200, 18);
        m_edit->Move(180, 31);
        panel->AddChild(m_edit);

        auto* list = new UIListBox;
        list->Create(20, 70, 240, 200, 0);
        for (const char* line :
             {"First line", "^0000FFSecond, in blue", "and the blue goes on", "Fourth line"})
            list->AddItem(line);
        list->m_selected = 2;
        panel->AddChild(list);

        auto* chat = new UIChatHisBox;
        chat->Create(280, 70, 260, 200, 1);
        chat->AddLine("Welcome to the demo.", 0x00FFFF, nullptr);
        chat->AddLine("A whisper arrives.", 0xFF80FF, "friend");
        chat->AddText("A long message that is wrapped to the width of the box by the chat history.", 0xFFFFFF,
                      nullptr);
        chat->AddLine("Meet at <NAVIL>harbour0c0d</NAVIL> soon", 0x80FF80, nullptr);
        panel->AddChild(chat);

        g_windowMgr.SetFocusEdit(m_edit);
        // As the platform layer posts typing: each character after its key's press.
        for (const char* p = kTyped; *p; ++p)
        {
            const char c = *p;
            const uint32_t vk = c == ',' ? platform::VK_OEM_COMMA
                                : c >= 'a' && c <= 'z' ? static_cast<uint32_t>(c - 'a' + 'A')
                                                       : static_cast<uint32_t>(c);
            platform::MessageQueue::Instance().Post(platform::WindowMsg{platform::WM_KEYDOWN, vk, 1, 0, 0});
            platform::MessageQueue::Instance().Post(
                platform::WindowMsg{platform::WM_CHAR, static_cast<uint8_t>(c), 1, 0, 0});
        }
    }

public:
    void OnUpdate() override
    {
        GoldenScreenMode::OnUpdate();
        if (m_edit && platform::MessageQueue::Instance().PendingCount() == 0 && !m_typed)
        {
            m_typed = true;
            g_windowMgr.SetFocusEdit(nullptr);
            std::ofstream(kTypedFile) << m_edit->m_text;
        }
    }

private:
    UIEditCtrl* m_edit = nullptr;
    bool m_typed = false;
};

std::string Golden()
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / "controls_demo.png").string();
}

// The skin of the basic button, generated: a darker frame piece at each end, a lighter
// middle tiled between them.
void AddButtonSkin(DPakFixture& pak)
{
    const std::string folder = platform::AcpLiteral("data\\texture\\유저인터페이스\\basic_interface\\");
    for (const char* state : {"btn_out_", "btn_over_", "btn_press_", "btn_disable_"})
        for (const auto& [piece, colour] :
             {std::pair{"left.bmp", 0xFF5A6E82u}, std::pair{"mid.bmp", 0xFFB4C3D2u},
              std::pair{"right.bmp", 0xFF5A6E82u}})
        {
            const std::vector<uint32_t> pixels(6 * 20, colour);
            pak.Add(folder + state + piece, fixtures::Bmp24(6, 20, pixels), 0);
        }
}

} // namespace

TEST(ControlsDemo, TheDemoWindowMatchesItsGoldenPicture)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), kWidth, kHeight);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";

    DPakFixture pak;
    ClientOnDisplay::AddClientInfo(pak);
    AddButtonSkin(pak);
    ClientOnDisplay client(display, pak, kWidth, kHeight,
                           []
                           {
                               g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN,
                                                    []() -> CMode* { return new DemoMode; });
                           });
    ASSERT_TRUE(client.Started());

    ScreenImage screen;
    std::string why;
    ASSERT_TRUE(ReadScreenWhenReady(client, display, kReadyFile, screen, why)) << why;
    {
        std::ifstream typed(client.Folder() / kTypedFile);
        const std::string text{std::istreambuf_iterator<char>(typed), {}};
        EXPECT_EQ(text, kTyped) << "the edit box took the typed text";
    }
    ExpectScreenMatchesGolden(screen, Golden(), "controls_demo_failure.png");
}
