// The captcha register window (284): the pictures it lists, the files it takes and
// refuses, the checks before a registration, the request it sends and the server's
// answer that lets the user register again.
#include "windows/events/UICaptchaRegisterWnd.h"

#include "app/CModeMgr.h"
#include "app/net/PacketWriter.h"
#include "contents/CCaptchaPicture.h"
#include "controls/lists/UIComboBoxDefWnd.h"
#include "controls/pictures/UICaptchaImage.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "game/mode/WindowPacketHooks.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/events/EventWindows.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/AnsweringMode.h"
#include "tests/windows/UICaptchaRegisterWndAccess.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

Bytes Picture(int width, int height)
{
    Bytes indexes(static_cast<size_t>(width * height));
    for (size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = static_cast<uint8_t>((i / 7) % 5);
    std::vector<uint32_t> palette(256, 0xFF000000u);
    for (uint32_t i = 0; i < 5; ++i)
        palette[i] = 0xFF000000u | (i * 0x303030u);
    return fixtures::Bmp8(width, height, indexes, palette, 256);
}

Bytes Expand(const Bytes& stream, size_t size)
{
    Bytes out(size);
    uLongf length = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    out.resize(length);
    return out;
}

class CaptchaRegisterWindow : public ::testing::Test
{
protected:
    CaptchaRegisterWindow()
    {
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_windowMgr.SetScreenSize(1024, 768);
        EventWindows::RegisterWindowClasses();
        EventWindows::InstallHooks();
        g_captchaRegisterPicture.Reset();
    }
    ~CaptchaRegisterWindow() override
    {
        g_windowMgr.RemoveAllWindows();
        UnregisterWindowClasses(EventWindows::RegisterWindowClasses);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_captchaRegisterPicture.Reset();
    }
    UICaptchaRegisterWnd* Open()
    {
        return dynamic_cast<UICaptchaRegisterWnd*>(g_windowMgr.MakeWindow(WID_CAPTCHA_REGISTER));
    }
    void Write(const std::string& name, const Bytes& bytes)
    {
        ASSERT_TRUE(map.data.Write("captcha\\" + name, std::string(bytes.begin(), bytes.end())));
    }
    // The registration, answered yes or no; the questions asked come back.
    std::vector<std::string> Register(UICaptchaRegisterWnd* w, int answer)
    {
        AnsweringMode answering(map.mode);
        answering.answer = answer;
        g_modeMgr.SetCurMode(&answering, CModeMgr::MODE_GAME);
        w->SendMsg(nullptr, 6, UICaptchaRegisterWnd::kOkId);
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        return answering.asked;
    }

    GameModeOnMap map{{"....", "...."}};
    NumberedMsgStrings texts{map.data, {{2873, " [%s]"}}};
    ScopedRestore<WindowPacketHooks> hooks{g_windowPacketHooks, WindowPacketHooks()};
};

} // namespace

TEST(CaptchaRegisterParts, PicturesCompressOnlyWithinWhatTheReceiversTakeAndTheRequestCarriesTheWord)
{
    const Bytes picture = Picture(220, 90);
    const Bytes stream = UICaptchaRegisterWnd::CompressPicture(picture);
    ASSERT_FALSE(stream.empty());
    EXPECT_LT(stream.size(), picture.size());
    EXPECT_EQ(Expand(stream, CCaptchaPicture::kPictureSize), picture);

    // The receivers expand into 39,600 bytes: one byte more is refused, as is nothing.
    const Bytes largest(CCaptchaPicture::kPictureSize, 0x41);
    EXPECT_FALSE(UICaptchaRegisterWnd::CompressPicture(largest).empty());
    EXPECT_TRUE(
        UICaptchaRegisterWnd::CompressPicture(Bytes(CCaptchaPicture::kPictureSize + 1, 0x41)).empty());
    EXPECT_TRUE(UICaptchaRegisterWnd::CompressPicture({}).empty());

    const struct
    {
        std::string word;
        size_t size;
        Bytes expected;
    } requests[] = {
        {"ab1c", 2500, {0x52, 0x0A, 'a', 'b', '1', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC4, 0x09}},
        // Sixteen bytes fill the field without a terminator; more are cut.
        {"0123456789abcdefXY", 0xFFFF, {0x52, 0x0A, '0', '1', '2', '3', '4', '5', '6',  '7',
                                        '8',  '9',  'a', 'b', 'c', 'd', 'e', 'f', 0xFF, 0xFF}},
    };
    for (const auto& r : requests)
        EXPECT_EQ(UICaptchaRegisterWnd::RegisterPacket(r.word, r.size), r.expected) << r.word;
}

TEST_F(CaptchaRegisterWindow, TheListHoldsTheFoldersBitmapsInNameOrderWhateverTheirLetterCase)
{
    Write("zeta.bmp", Picture(220, 90));
    Write("Alpha.BMP", Picture(220, 90));
    Write("beta.Bmp", Picture(220, 90));
    Write("notes.txt", Bytes{1, 2, 3});
    Write("gamma.bmp.old", Bytes{1});
    EXPECT_EQ(UICaptchaRegisterWnd::ListPictures(UICaptchaRegisterWnd::kFolder),
              (std::vector<std::string>{"Alpha.BMP", "beta.Bmp", "zeta.bmp"}));
    // A missing folder lists nothing.
    EXPECT_TRUE(UICaptchaRegisterWnd::ListPictures("nowhere\\").empty());

    UICaptchaRegisterWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 290);
    EXPECT_EQ(w->m_height, 211);
    EXPECT_EQ(w->m_x, (g_windowMgr.m_screenWidth - 290) / 2);
    EXPECT_EQ(w->m_y, (g_windowMgr.m_screenHeight - 211) / 2);
    const std::string label = w->FolderLabel()->m_fullText;
    EXPECT_NE(label.find("captcha\\"), std::string::npos) << label;
    w->FileList()->SetCurSel(1);
    EXPECT_EQ(w->FileList()->GetText(), "beta.Bmp");
}

TEST_F(CaptchaRegisterWindow, OnlyAWholeSizedPictureThatCompressesReplacesTheOneHeld)
{
    const Bytes good = Picture(220, 90);
    const Bytes other = Picture(222, 90);
    Write("good.bmp", good);
    Write("wide.bmp", other);
    // A 220 x 90 picture of 24-bit colour is larger than the receivers take.
    Write("deep.bmp", fixtures::Bmp24(220, 90, std::vector<uint32_t>(220 * 90, 0xFF336699u)));
    Write("broken.bmp", Bytes(300, 0x42));
    UICaptchaRegisterWnd* w = Open();
    ASSERT_NE(w, nullptr);
    NumberedMsgStrings::TakeLines();

    w->PickFile("good.bmp");
    EXPECT_EQ(w->PickedName(), "good.bmp");
    ASSERT_GT(w->CompressedSize(), 0u);
    EXPECT_EQ(Expand(g_captchaRegisterPicture.Stream(), CCaptchaPicture::kPictureSize), good);
    EXPECT_EQ(w->Picture()->m_picture.GetWidth(), 220);
    const Bytes held = g_captchaRegisterPicture.Stream();

    const struct
    {
        const char* file;
        std::vector<std::string> lines;
    } refused[] = {
        {"wide.bmp", {"image size error"}},
        {"deep.bmp", {"compress data size error"}},
        {"broken.bmp", {}},
        {"missing.bmp", {}},
    };
    for (const auto& r : refused)
    {
        w->PickFile(r.file);
        EXPECT_EQ(NumberedMsgStrings::TakeLines(), r.lines) << r.file;
        EXPECT_EQ(g_captchaRegisterPicture.Stream(), held) << r.file;
        EXPECT_EQ(w->Picture()->m_picture.GetWidth(), 220) << r.file;
    }

    // The list's choice picks the same way.
    w->FileList()->SetCurSel(0);
    w->SendMsg(w->FileList(), UIComboBoxDefWnd::kChoiceMsg, 0);
    EXPECT_EQ(w->PickedName(), w->FileList()->GetText());

    // Closing the window lets the data go.
    g_windowMgr.DeleteWindow(WID_CAPTCHA_REGISTER);
    g_windowMgr.ProcessInput();
    EXPECT_TRUE(g_captchaRegisterPicture.Stream().empty());
}

TEST_F(CaptchaRegisterWindow, ARegistrationIsCheckedAskedSentOnceAndTheServersAnswerFreesTheButton)
{
    RequestCapture capture;
    ASSERT_TRUE(capture.connected);
    Write("good.bmp", Picture(220, 90));
    UICaptchaRegisterWnd* w = Open();
    ASSERT_NE(w, nullptr);

    // Too short first (two bytes, one Korean character), then no picture.
    w->AnswerField()->SetText(platform::AcpLiteral("가").c_str());
    EXPECT_EQ(Register(w, 182), std::vector<std::string>{"m2872"});
    const std::string word = platform::AcpLiteral("가나");
    ASSERT_EQ(word.size(), 4u);
    w->AnswerField()->SetText(word.c_str());
    EXPECT_EQ(Register(w, 182), std::vector<std::string>{"m2874"});
    w->PickFile("good.bmp");
    const size_t size = w->CompressedSize();
    ASSERT_GT(size, 0u);

    // "No" sends nothing; "yes" sends the word and the size and greys the button out.
    EXPECT_EQ(Register(w, 183), std::vector<std::string>{"m2873 [" + word + "]"});
    EXPECT_FALSE(TestAccess<UICaptchaRegisterWnd>::OkDisabled(w));
    EXPECT_TRUE(capture.Sent(map.mode).empty());
    Register(w, 182);
    EXPECT_TRUE(TestAccess<UICaptchaRegisterWnd>::OkDisabled(w));
    const RequestCapture::Bytes sent = capture.Sent(map.mode);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], UICaptchaRegisterWnd::RegisterPacket(word, size));

    // The server's confirmation frees the button and says so.
    ASSERT_TRUE(g_windowPacketHooks.captchaRegistered);
    AnsweringMode answering(map.mode);
    g_modeMgr.SetCurMode(&answering, CModeMgr::MODE_GAME);
    const Bytes done = PacketWriter(0x0A55).Done();
    capture.server.Push(done);
    ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(done.size())));
    map.mode.PollNetwork();
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    EXPECT_EQ(answering.asked, std::vector<std::string>{"m2880"});
    EXPECT_FALSE(TestAccess<UICaptchaRegisterWnd>::OkDisabled(w));
}
