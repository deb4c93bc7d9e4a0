#include "foundation/language/CLanguage.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/InputLocale.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "tests/foundation/language/InputContextAccess.h"
#include "tests/support/InputLocaleAccess.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

namespace
{

// "가나다" and friends in code page 949: two bytes per syllable.
const char kGa[] = "\xB0\xA1";
const char kGaNaDa[] = "\xB0\xA1\xB3\xAA\xB4\xD9";

// Puts the keyboard and user language ids back however the test ends.
ScopeExit KeepInputLocale()
{
    const uint16_t keyboard = platform::InputLocale::KeyboardLanguageId();
    const uint16_t user = platform::InputLocale::UserDefaultLanguageId();
    return ScopeExit(
        [keyboard, user]
        {
            TestAccess<platform::InputLocale>::SetKeyboardLanguageId(keyboard);
            TestAccess<platform::InputLocale>::SetUserDefaultLanguageId(user);
        });
}

class LanguageEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::KeyboardState::ReleaseAll();
        TestAccess<platform::InputContext>::SetAvailable(true);
        *platform::InputContext::Get() = platform::InputContext{};
        lang.SetCodePage(949);
    }
    void TearDown() override
    {
        platform::KeyboardState::ReleaseAll();
        TestAccess<platform::InputContext>::SetAvailable(true);
        CLanguage::SetPasteBlocker(nullptr);
        CLanguage::SetTextRefusedHandler(nullptr);
    }

    void Type(const char* text)
    {
        lang.ClearInput();
        lang.InsertText(text);
    }
    void Key(int vk, bool shift = false, bool control = false)
    {
        platform::KeyboardState::SetDown(platform::VK_SHIFT, shift);
        platform::KeyboardState::SetDown(platform::VK_CONTROL, control);
        lang.OnKeyDown(vk, 0);
        platform::KeyboardState::ReleaseAll();
    }
    void Ime(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0)
    {
        bool handled = false;
        EXPECT_EQ(lang.OnImeMessage(message, wParam, lParam, &handled), 0);
        EXPECT_TRUE(handled);
    }

    CLanguage lang;
};

TEST_F(LanguageEditing, BackspaceDeletesTheSelectionOrTheWholeCharacterBeforeTheCaret)
{
    Type(kGaNaDa);
    lang.SetSelection(2, 4);
    lang.OnChar(8);
    EXPECT_EQ(lang.GetInputText(), "\xB0\xA1\xB4\xD9");
    EXPECT_EQ(lang.GetCaret(), 2);

    lang.SetSelection(4, 4);
    lang.OnChar(8);
    EXPECT_EQ(lang.GetInputText(), kGa);
    EXPECT_EQ(lang.GetCaret(), 2);
    lang.OnChar(8);
    lang.OnChar(8);
    EXPECT_EQ(lang.GetInputText(), "");
}

TEST_F(LanguageEditing, DeleteRemovesTheCharacterAfterTheCaretAndNothingAtTheEnd)
{
    Type(kGaNaDa);
    lang.SetSelection(2, 2);
    Key(platform::VK_DELETE);
    EXPECT_EQ(lang.GetInputText(), "\xB0\xA1\xB4\xD9");
    lang.SetSelection(4, 4);
    Key(platform::VK_DELETE);
    EXPECT_EQ(lang.GetInputText(), "\xB0\xA1\xB4\xD9");
    Key(platform::VK_DELETE, false, true); // Control+Delete does nothing
    EXPECT_EQ(lang.GetTextLength(), 4);
}

TEST_F(LanguageEditing, CaretStepsOverDoubleByteCharactersAndSelectsWithShift)
{
    Type("a\xB0\xA1" "b");
    lang.SetSelection(0, 0);
    Key(platform::VK_RIGHT);
    EXPECT_EQ(lang.GetCaret(), 1);
    Key(platform::VK_RIGHT);
    EXPECT_EQ(lang.GetCaret(), 3);
    Key(platform::VK_LEFT, true);
    EXPECT_EQ(lang.GetCaret(), 1);
    EXPECT_EQ(lang.GetAnchor(), 3);
    Key(platform::VK_LEFT);
    EXPECT_EQ(lang.GetCaret(), 0);
    EXPECT_EQ(lang.GetAnchor(), 0);

    lang.SetSelection(2, 2);
    Key(platform::VK_END, true);
    Key(platform::VK_HOME, true);
    EXPECT_EQ(lang.GetAnchor(), 2);
    EXPECT_EQ(lang.GetCaret(), 0);
    Key(platform::VK_END);
    EXPECT_EQ(lang.GetAnchor(), 4);
    EXPECT_EQ(lang.GetCaret(), 4);
    Key(platform::VK_UP);
    EXPECT_EQ(lang.GetCaret(), 4);
}

TEST_F(LanguageEditing, ControlWithACaretKeyLeavesCaretAndSelectionAlone)
{
    Type("a\xB0\xA1" "bc");
    for (int vk : {platform::VK_HOME, platform::VK_END, platform::VK_LEFT, platform::VK_RIGHT})
    {
        lang.SetSelection(1, 3);
        Key(vk, false, true);
        EXPECT_EQ(lang.GetCaret(), 3) << vk;
        EXPECT_EQ(lang.GetAnchor(), 1) << vk;
    }
    // Shift wins over Control: Shift+Control+Home still selects to the start.
    lang.SetSelection(1, 3);
    Key(platform::VK_HOME, true, true);
    EXPECT_EQ(lang.GetCaret(), 0);
    EXPECT_EQ(lang.GetAnchor(), 1);
}

TEST_F(LanguageEditing, SelectionAndByteMovesAreClamped)
{
    Type("abcd");
    lang.SetSelection(-5, 1000);
    int anchor = -1, caret = -1;
    lang.GetSelection(&anchor, &caret);
    EXPECT_EQ(anchor, 0);
    EXPECT_EQ(caret, 4);

    lang.SetSelection(0, 2);
    lang.MoveCaretRightBy(3);
    EXPECT_EQ(lang.GetCaret(), 2);
    EXPECT_EQ(lang.GetAnchor(), 2);
    lang.MoveCaretRightBy(2);
    EXPECT_EQ(lang.GetCaret(), 4);

    platform::KeyboardState::SetDown(platform::VK_SHIFT, true);
    lang.MoveCaretLeftBy(3);
    EXPECT_EQ(lang.GetCaret(), 1);
    EXPECT_EQ(lang.GetAnchor(), 4);
    lang.MoveCaretLeftBy(5);
    EXPECT_EQ(lang.GetCaret(), 1);
}

TEST_F(LanguageEditing, CopyCutAndPasteGoThroughTheClipboard)
{
    Type(kGaNaDa);
    lang.SetSelection(0, 4);
    Key('X', false, true);
    EXPECT_EQ(lang.GetInputText(), "\xB4\xD9");
    std::string clip;
    ASSERT_TRUE(platform::Clipboard::GetText(&clip));
    EXPECT_EQ(clip, "\xEA\xB0\x80\xEB\x82\x98"); // 가나 in UTF-8

    lang.SetSelection(2, 2);
    Key('V', false, true);
    EXPECT_EQ(lang.GetInputText(), "\xB4\xD9\xB0\xA1\xB3\xAA");
    Key(platform::VK_INSERT, true);
    EXPECT_EQ(lang.GetTextLength(), 10);

    Type("pwd");
    lang.SetPasswordMode(true);
    lang.SetSelection(0, 3);
    Key('C', false, true);
    ASSERT_TRUE(platform::Clipboard::GetText(&clip));
    EXPECT_EQ(clip, "***");
    lang.SetPasswordMode(false);

    lang.SetSelection(1, 1);
    Key('C', false, true); // nothing selected: the clipboard keeps its text
    ASSERT_TRUE(platform::Clipboard::GetText(&clip));
    EXPECT_EQ(clip, "***");

    CLanguage::SetPasteBlocker([] { return true; });
    Key('V', false, true);
    EXPECT_EQ(lang.GetInputText(), "pwd");
}

// Pasted text with a letter the code page cannot hold is refused whole and the player
// told, not pasted with '?' in the letter's place.
TEST_F(LanguageEditing, APasteThePageCannotHoldIsRefusedAndTold)
{
    static int told = 0;
    told = 0;
    CLanguage::SetTextRefusedHandler([] { ++told; });
    Type("ab");
    lang.SetSelection(2, 2);
    ASSERT_TRUE(platform::Clipboard::SetText("Zo\xC3\xABm"));
    Key('V', false, true);
    EXPECT_EQ(lang.GetInputText(), "ab");
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(platform::Clipboard::SetText("Zom"));
    Key('V', false, true);
    EXPECT_EQ(lang.GetInputText(), "abZom");
    EXPECT_EQ(told, 1);
}

TEST_F(LanguageEditing, TypedCharactersReplaceTheSelectionAndControlCodesAreIgnored)
{
    Type("abc");
    lang.SetSelection(0, 3);
    lang.OnChar('x');
    EXPECT_EQ(lang.GetInputText(), "x");
    for (int code : {9, 10, 13, 27, 1, 31})
        lang.OnChar(code);
    EXPECT_EQ(lang.GetInputText(), "x");
    lang.OnChar(0xA1B0); // lead byte in the low byte of the value
    EXPECT_EQ(lang.GetInputText(), "x\xB0\xA1");
    EXPECT_EQ(lang.GetCaret(), 3);
}

TEST_F(LanguageEditing, CompositionShowsAtTheCaretAndTheResultIsInserted)
{
    platform::InputContext* context = platform::InputContext::Get();
    Type("ab");
    lang.SetSelection(1, 2);
    Ime(platform::WM_IME_STARTCOMPOSITION);
    EXPECT_EQ(lang.GetInputText(), "a"); // the selection gives way

    context->composition = u"\uAC00";
    context->cursor = 1;
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_COMPSTR | platform::GCS_CURSORPOS);
    EXPECT_EQ(lang.GetCompositionText(), kGa);
    EXPECT_EQ(lang.GetCompositionCursor(), 1);
    std::string shown;
    lang.GetTextWithComposition(&shown);
    EXPECT_EQ(shown, std::string("a") + kGa);

    context->cursor = 50; // a cursor beyond the composition is bounded
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_CURSORPOS);
    EXPECT_EQ(lang.GetCompositionCursor(), 1);

    context->result = u"\uAC00\uB098";
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_RESULTSTR);
    Ime(platform::WM_IME_ENDCOMPOSITION);
    EXPECT_EQ(lang.GetInputText(), "a\xB0\xA1\xB3\xAA");
    EXPECT_EQ(lang.GetCaret(), 5);
    EXPECT_EQ(lang.GetCompositionText(), "");

    const int cancels = context->cancelCount;
    lang.ClearInput();
    EXPECT_EQ(context->cancelCount, cancels + 1);
    EXPECT_EQ(lang.GetTextLength(), 0);
}

// A password takes plain letters only: what the input method composes is neither shown
// nor entered, a composition running when the password takes the keys is dropped, and
// typed letters still go in.
TEST_F(LanguageEditing, APasswordTakesNoComposedText)
{
    platform::InputContext* context = platform::InputContext::Get();
    context->composition = u"\uAC00";
    Ime(platform::WM_IME_STARTCOMPOSITION);
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_COMPSTR);
    ASSERT_EQ(lang.GetCompositionText(), kGa);
    lang.SetPasswordMode(true);
    EXPECT_EQ(lang.GetCompositionText(), "");
    EXPECT_TRUE(context->composition.empty());

    context->composition = u"\uB098";
    Ime(platform::WM_IME_STARTCOMPOSITION);
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_COMPSTR | platform::GCS_CURSORPOS);
    std::string shown;
    lang.GetTextWithComposition(&shown);
    EXPECT_EQ(shown, "");
    context->result = u"\uB098";
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_RESULTSTR);
    Ime(platform::WM_IME_ENDCOMPOSITION);
    EXPECT_EQ(lang.GetInputText(), "");
    lang.OnChar('p');
    lang.OnChar('w');
    EXPECT_EQ(lang.GetInputText(), "pw");

    // Out of the password the input method composes again.
    lang.SetPasswordMode(false);
    context->result = u"\uB098";
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_RESULTSTR);
    EXPECT_EQ(lang.GetInputText(), "pw\xB3\xAA");
}

TEST_F(LanguageEditing, OverlongResultIsCutAtAWholeCharacter)
{
    platform::InputContext::Get()->result = std::u16string(200, u'\uAC00');
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_RESULTSTR);
    EXPECT_EQ(lang.GetTextLength(), 254);
    EXPECT_EQ(lang.GetInputText().substr(252), kGa);
}

TEST_F(LanguageEditing, WithoutAnInputContextTheCompositionIsDropped)
{
    platform::InputContext::Get()->composition = u"\uAC00";
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_COMPSTR);
    EXPECT_EQ(lang.GetCompositionText(), kGa);
    TestAccess<platform::InputContext>::SetAvailable(false);
    Ime(platform::WM_IME_COMPOSITION, 0, platform::GCS_RESULTSTR);
    EXPECT_EQ(lang.GetCompositionText(), "");
    EXPECT_EQ(lang.GetTextLength(), 0);
    Ime(platform::WM_IME_NOTIFY, platform::IMN_OPENCANDIDATE);
    EXPECT_EQ(lang.GetCandidateCount(), 0);
}

TEST_F(LanguageEditing, CandidatesAreReadBoundedAndClosed)
{
    platform::InputContext* context = platform::InputContext::Get();
    context->candidates = {u"\uAC00", u"\uB098", u"x"};
    context->candidatePageSize = 10;
    context->candidateSelection = 7;
    Ime(platform::WM_IME_NOTIFY, platform::IMN_CHANGECANDIDATE);
    EXPECT_EQ(lang.GetCandidateCount(), 3);
    EXPECT_EQ(lang.GetCandidatePageSize(), 9);
    EXPECT_EQ(lang.GetCandidateSelection(), 2);
    EXPECT_STREQ(lang.GetCandidateText(1), "\xB3\xAA");
    EXPECT_STREQ(lang.GetCandidateText(3), "");
    EXPECT_STREQ(lang.GetCandidateText(-1), "");
    Ime(platform::WM_IME_NOTIFY, 0x99); // another notification: handled, nothing changes
    EXPECT_EQ(lang.GetCandidateCount(), 3);
    Ime(platform::WM_IME_NOTIFY, platform::IMN_CLOSECANDIDATE);
    EXPECT_EQ(lang.GetCandidateCount(), 0);

    bool handled = true;
    lang.OnImeMessage(platform::WM_KEYDOWN, 0, 0, &handled);
    EXPECT_FALSE(handled);
}

TEST(LanguageTables, CharsetsAndCodePagesOfLanguageIds)
{
    struct Case
    {
        int languageId;
        int charset;
        int codePage;
    } cases[] = {
        {0x0412, 129, 949}, {0x0404, 136, 950}, {0x0804, 134, 936}, {0x0C04, 0, 1252},
        {0x0411, 128, 932}, {0x041E, 222, 874}, {0x0401, 178, 1256}, {0x0419, 204, 1251},
        {0x0415, 238, 1250}, {0x0408, 161, 1253}, {0x040D, 177, 1255}, {0x041F, 162, 1254},
        {0x0425, 186, 1257}, {0x042A, 163, 1258}, {0x0409, 0, 1252}, {0x0407, 0, 1252},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GetCharsetFromLangId(c.languageId), c.charset) << std::hex << c.languageId;
        EXPECT_EQ(CodePageFromLangId(c.languageId), c.codePage) << std::hex << c.languageId;
    }
}

TEST(LanguageTables, CharsetTagFollowsKeyboardOrFolderInMultiLanguageModeOnly)
{
    ScopeExit locale = KeepInputLocale();
    ScopedRestore multiLanguage(g_multiLanguage, true);
    TestAccess<platform::InputLocale>::SetKeyboardLanguageId(0x041E);
    TestAccess<platform::InputLocale>::SetUserDefaultLanguageId(0x0407);
    CLanguage lang;
    EXPECT_EQ(lang.GetCodePage(), 874);
    EXPECT_STREQ(lang.GetCharsetTag(false), "|de");
    EXPECT_EQ(lang.GetLanguageFolder(), "german\\");
    EXPECT_STREQ(lang.GetCharsetTag(true), "|00");

    bool handled = false;
    lang.OnImeMessage(platform::WM_INPUTLANGCHANGE, 0, 0x0412, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(lang.GetCodePage(), 949);
    EXPECT_STREQ(lang.GetCharsetTag(false), "|81");

    g_multiLanguage = false;
    EXPECT_STREQ(lang.GetCharsetTag(false), "");
}

TEST(LanguageTables, LanguageFolderComesFromTheUserLanguage)
{
    struct Case
    {
        uint16_t languageId;
        const char* folder;
        uint16_t folderId;
    } cases[] = {{0x0407, "german\\", 7},     {0x0410, "italian\\", 16}, {0x0816, "portuguese\\", 22},
                 {0x041F, "turkish\\", 31},   {0x0412, "english\\", 9},  {0x0409, "english\\", 9}};
    ScopeExit locale = KeepInputLocale();
    for (const Case& c : cases)
    {
        TestAccess<platform::InputLocale>::SetUserDefaultLanguageId(c.languageId);
        CLanguage lang;
        EXPECT_EQ(lang.GetLanguageFolder(), c.folder);
        EXPECT_EQ(lang.GetFolderLanguageId(), c.folderId);
    }
    EXPECT_EQ(platform::InputLocale::LanguageIdFromLocale("tr_TR.UTF-8"), 0x041F);
    EXPECT_EQ(platform::InputLocale::LanguageIdFromLocale("C"), 0x0409);
}

} // namespace

#include "platform/ime/ImeEventTranslator.h"

namespace
{

TEST_F(LanguageEditing, TextEventsOfTheWindowLayerDriveCompositionAndResult)
{
    platform::ImeEventTranslator translator;
    auto deliver = [&](const std::vector<platform::ImeEventTranslator::Message>& messages)
    {
        for (const auto& m : messages)
            Ime(m.message, m.wParam, m.lParam);
    };
    Type("ab");
    lang.SetSelection(2, 2);
    deliver(translator.OnTextEditing("\xE3\x84\xB1", 1)); // ㄱ
    EXPECT_TRUE(translator.IsComposing());
    EXPECT_EQ(lang.GetCompositionText(), "\xA4\xA1");
    deliver(translator.OnTextEditing("\xEA\xB0\x80", 1)); // 가
    EXPECT_EQ(lang.GetCompositionText(), kGa);
    deliver(translator.OnTextInput("\xEA\xB0\x80"));
    EXPECT_FALSE(translator.IsComposing());
    EXPECT_EQ(lang.GetInputText(), std::string("ab") + kGa);
    EXPECT_EQ(lang.GetCompositionText(), "");

    deliver(translator.OnTextInput("x")); // typed without a composition
    EXPECT_EQ(lang.GetInputText(), std::string("ab") + kGa + "x");
    deliver(translator.OnTextEditing("\xE3\x84\xB1", 9));
    EXPECT_EQ(lang.GetCompositionCursor(), 1);
    deliver(translator.OnTextEditing("", 0)); // composition given up
    EXPECT_EQ(lang.GetCompositionText(), "");
    EXPECT_FALSE(translator.IsComposing());
}

TEST(LanguageSelection, ServiceTypeChoosesTheObjectAndSetsTheGlobals)
{
    ScopedRestore codePage(g_codePage);
    ScopedRestore languageType(g_languageType);
    ScopedRestore language(g_language);
    CLanguage* korean = CLanguage::Select(0, 949, 0);
    EXPECT_EQ(g_language, korean);
    EXPECT_EQ(g_codePage, 949);
    EXPECT_EQ(korean->GetCodePage(), 949);
    EXPECT_EQ(CLanguage::Select(4, 950, 4), CLanguage::ForServiceType(3));
    EXPECT_NE(CLanguage::ForServiceType(19), korean);
    EXPECT_EQ(g_languageType, 4);
}

} // namespace
