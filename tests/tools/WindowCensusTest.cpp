// The window census: the client on the sample data against the local servers, logged in
// at the keyboard as the sample run is, opens on the map every window id the window
// factory makes, one after another, as the window manager makes it for a player, and
// closes it again. Each window is kept as a picture (window_census/ in the build folder,
// named by its id) and a line of the census: where it stood, and what was missing on the
// way: a message without its text ("NO MSG"), a box (every resource that fails to load
// shows one, a button's or an icon's picture among them), a game message box, a text
// drawn in a script other than the sample's English (Latin letters), Korean bytes drawn
// as Latin-1 letters among them, a tab strip that runs past its window's edge, a button
// whose window writes its caption over a picture that carries one of its own. The census
// names every id of the factory's table; an id that is not opened says why. What the
// login and the map show before the census begins, and the way out after it, are checked
// the same.
//
// Run by its own test entry (window_census), not by tools_tests.
#include "tests/tools/SampleClientRun.h"
#include "tools/localserver/LocalServers.h"
#include "tools/sampledata/SampleCaptions.h"
#include "tools/sampledata/SampleData.h"

#include "controls/buttons/UIBmpRadioBtn.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/lists/UITabControl.h"
#include "entry/ClientServices.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/font/NDeviceContext.h"
#include "platform/gfx/NMemoryPresentTarget.h"
#include "platform/gfx/NPngFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScopedTempFolder.h"
#include "ui/UIWindowIdTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr const char* kCensusFolderVar = "VELKARIS_WINDOW_CENSUS_FOLDER";
constexpr const char* kCensusShotsVar = "VELKARIS_WINDOW_CENSUS_SHOTS";
constexpr const char* kCensusSignInVar = "VELKARIS_WINDOW_CENSUS_SIGN_IN";

// Frames on the map before the census begins, so that the windows the map opens by
// itself are up.
constexpr int kSettleFrames = 30;

// Ids the census does not open, each with the reason a player sees for it.
const std::map<int, std::string>& NotOpened()
{
    static const std::map<int, std::string> reasons = {
        {2, "a login screen (the account-server list), met on the way in"},
        {3, "a login screen (the login window), met on the way in"},
        {4, "a login screen (character making of the old look), met on the way in"},
        {6, "a login screen (the waiting notice), met on the way in"},
        {20, "a login screen (the first notice), met on the way in"},
        {7, "the loading bar, shown while a map loads"},
    };
    return reasons;
}

// Ids the factory makes nothing for on the sample map, with the reason a player sees.
const std::map<int, std::string>& NotMade()
{
    static const std::map<int, std::string> reasons = {
        {40, "the cart window opens only while the character has a cart; the sample character has none"},
        {69, "the messenger's tab is made by the messenger window, not on its own"},
        {88, "the pet window opens only with a pet; the sample character has none"},
        {113, "the homunculus window opens only with a homunculus; the sample character has none"},
        {125, "the mercenary window opens only with a mercenary; the sample character has none"},
        {137, "the memorial dungeon window opens only while a dungeon is reserved"},
        {158, "an id of the second factory without a window class"},
        {165, "an id of the second factory without a window class"},
        {166, "an id of the second factory without a window class"},
        {167, "an id of the second factory without a window class"},
        {183, "an id of the second factory without a window class"},
        {191, "an id of the second factory without a window class"},
    };
    return reasons;
}

// A letter of a script other than the Latin one the sample's English is written in:
// Greek to Ethiopic, the Indic and South-East Asian scripts, the East Asian ones (kana,
// Hangul, CJK) and their half-width forms. Digits, punctuation (the East Asian ones too)
// and symbols (arrows, bullets) belong to no language and pass.
bool CensusOtherScript(char16_t c)
{
    return (c >= 0x0370 && c <= 0x1DFF && !(c >= 0x1D00 && c <= 0x1DBF)) || (c >= 0x2E80 && c <= 0x2FFF) ||
           (c >= 0x3040 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF66 && c <= 0xFFDC);
}

// Korean text in the client's code page drawn through a single-byte one: each syllable's
// two bytes (lead 0xB0..0xC8, trail 0xA1..0xFE) come out as two Latin-1 letters or signs,
// "\u00C3\u00D6" and the like, which the script check alone takes for Latin.
bool CensusHangulBytes(std::u16string_view text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] >= 0xB0 && text[i] <= 0xC8 && text[i + 1] >= 0xA1 && text[i + 1] <= 0xFE)
            return true;
    return false;
}

std::string CensusUtf8(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string CensusRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A part of the last frame as a PNG of its own, clipped to the frame.
void CensusSaveCrop(const std::string& path, int x, int y, int w, int h)
{
    const platform::NMemoryPresentTarget* screen = HeadlessFrame();
    if (!screen)
        return;
    const int fw = screen->FrameWidth(), fh = screen->FrameHeight();
    x = std::clamp(x, 0, fw - 1);
    y = std::clamp(y, 0, fh - 1);
    w = std::clamp(w, 1, fw - x);
    h = std::clamp(h, 1, fh - y);
    std::vector<uint32_t> part;
    for (int row = y; row < y + h; ++row)
        part.insert(part.end(), screen->Frame().begin() + row * fw + x, screen->Frame().begin() + row * fw + x + w);
    platform::NPngFile::Save(path, part, w, h);
}

// Tab strips of the window (its children's too) that run past the window's edges: their
// last tabs are cut and a player cannot read or pick them. Each is named with its place
// in the window and the captions of its tabs.
std::string CensusCutTabStrips(const UIWindow& window)
{
    std::string problems;
    struct Walk
    {
        const UIWindow& top;
        std::string& problems;
        void Over(const UIWindow& w, int x, int y)
        {
            for (const UIWindow* child : w.m_children)
            {
                if (!child || !child->m_show)
                    continue;
                const int cx = x + child->m_x, cy = y + child->m_y;
                // A child parked outside (a rename field, a hidden page) is no tab strip a
                // player meets.
                if (const auto* tabs = dynamic_cast<const UITabControl*>(child);
                    tabs && tabs->GetTabCount() > 0 &&
                    (cx < 0 || cy < 0 || cx + tabs->m_width > top.m_width || cy + tabs->m_height > top.m_height))
                {
                    std::string names;
                    for (const std::string& name : tabs->m_tabNames)
                        names += (names.empty() ? "" : ", ") + name;
                    problems += " tab strip at " + std::to_string(cx) + "," + std::to_string(cy) + " " +
                                std::to_string(tabs->m_width) + "x" + std::to_string(tabs->m_height) +
                                " runs past the window's edge (" + names + ");";
                }
                Over(*child, cx, cy);
            }
        }
    } walk{window, problems};
    walk.Over(window, 0, 0);
    return problems;
}

// Picture buttons of the window (its children's too) whose window writes a caption over a
// picture that carries one of its own: the two words stand over each other. Each is named
// with its place, the window's caption and the picture's.
std::string CensusCaptionsTwice(const UIWindow& window)
{
    std::string problems;
    const auto check = [&](const std::string& caption, const auto& pictures, int x, int y) {
        if (caption.empty())
            return;
        for (const std::string& picture : pictures)
            if (const std::string own = SampleCaptions::CaptionOf("data\\texture\\" + picture); !own.empty())
            {
                problems += " button at " + std::to_string(x) + "," + std::to_string(y) + " writes \"" + caption +
                            "\" over its picture's own \"" + own + "\";";
                return;
            }
    };
    struct Walk
    {
        const decltype(check)& check;
        void Over(const UIWindow& w, int x, int y)
        {
            for (const UIWindow* child : w.m_children)
            {
                if (!child || !child->m_show)
                    continue;
                const int cx = x + child->m_x, cy = y + child->m_y;
                if (const auto* button = dynamic_cast<const UIBmpTextButton*>(child))
                    check(button->m_text, button->m_bitmapNames, cx, cy);
                else if (const auto* radio = dynamic_cast<const UIBmpRadioBtn*>(child))
                    check(radio->m_caption, radio->m_stateBitmaps, cx, cy);
                Over(*child, cx, cy);
            }
        }
    } walk{check};
    walk.Over(window, 0, 0);
    return problems;
}

// The census as the client's frames walk it: one window per few frames.
class CensusWalk
{
public:
    CensusWalk(std::string folder, std::string shots) : m_folder(std::move(folder)), m_shots(std::move(shots))
    {
        for (int i = 0; i < UIWindowIdTable::Count(); ++i)
            m_ids.push_back(UIWindowIdTable::Rows()[i].id);
    }

    void Start() { Note("client starts"); }

    // Every text any window draws; one in another script is kept for the window open.
    void SeeText(std::u16string_view text)
    {
        if (std::any_of(text.begin(), text.end(), CensusOtherScript) || CensusHangulBytes(text))
            m_otherScript.insert(CensusUtf8(text));
    }

    // The texts in another script since the last window, as the census's words.
    std::string OtherScriptProblems()
    {
        std::string problems;
        for (const std::string& text : m_otherScript)
            problems += " text in another script: \"" + text + "\";";
        m_otherScript.clear();
        return problems;
    }

    // The line of what the login and the map (before) or the way out (after) showed: its
    // texts and the boxes since the last window.
    void NoteOutside(const char* what)
    {
        std::string problems = OtherScriptProblems();
        const std::string boxes = CensusRead(m_folder + "/boxes.txt");
        if (boxes.size() > m_boxesOutside)
        {
            std::string shown = boxes.substr(m_boxesOutside);
            std::replace(shown.begin(), shown.end(), '\n', ';');
            problems += " box: " + shown;
        }
        m_boxesOutside = boxes.size();
        std::ofstream(m_folder + "/census.txt", std::ios::app)
            << what << ":" << (problems.empty() ? " whole" : " MISSING:" + problems) << "\n";
    }

    // One frame of the game mode; true once every id is done.
    bool Frame()
    {
        // A game message box opened by a window runs frames of its own: it is noted for
        // the window and answered with Enter.
        if (g_windowMgr.IsModalLoopRunning())
        {
            m_problems += " a message box;";
            SampleRunPress(platform::VK_RETURN);
            return false;
        }
        if (++m_frames < kSettleFrames)
            return false;
        if (m_frames == kSettleFrames)
        {
            Note("census begins");
            NoteOutside("login and map");
        }
        // A window is made in one frame and drawn by the window manager in the next, so
        // it is kept and closed in the frame after that, and the next one made then.
        if (m_pending >= 0)
        {
            Close(m_pending);
            m_pending = -1;
            return false;
        }
        // An id the census does not open, the factory does not make, or that stands on
        // the map already needs no frame of its own: its line is written at once.
        while (m_next < m_ids.size())
        {
            const int id = m_ids[m_next++];
            Open(id);
            if (m_line == "opened")
            {
                m_pending = id;
                return false;
            }
            Close(id);
        }
        Note("census ends");
        m_boxesOutside = CensusRead(m_folder + "/boxes.txt").size();
        return true;
    }

private:
    // A step of the run with the seconds since the process began, for the log.
    void Note(const char* what)
    {
        static const auto start = std::chrono::steady_clock::now();
        std::ofstream(m_folder + "/steps.txt", std::ios::app)
            << what << " at " << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count()
            << " s\n";
    }

    void Open(int id)
    {
        m_problems.clear();
        m_otherScript.clear();
        m_boxesBefore = CensusRead(m_folder + "/boxes.txt").size();
        m_missingBefore = MsgStringsAskedWithoutText();
        const auto reason = NotOpened().find(id);
        if (reason != NotOpened().end())
        {
            m_line = "not opened: " + reason->second;
            return;
        }
        // Windows the map opened by itself stay: they are kept as they stand.
        m_wasOpen = g_windowMgr.GetWindow(id) != nullptr;
        if (m_wasOpen)
        {
            m_line = "open on the map";
            return;
        }
        const auto notMade = NotMade().find(id);
        m_line = g_windowMgr.MakeWindow(id) ? "opened"
                 : notMade != NotMade().end() ? "not made: " + notMade->second
                                              : "not made by the factory";
    }

    void Close(int id)
    {
        const UIWindow* w = g_windowMgr.GetWindow(id);
        if (w && w->m_show && w->m_width > 0 && w->m_height > 0)
        {
            m_line += " at " + std::to_string(w->m_x) + "," + std::to_string(w->m_y) + " " +
                      std::to_string(w->m_width) + "x" + std::to_string(w->m_height);
            CensusSaveCrop(m_shots + "/window_" + std::to_string(id) + ".png", w->m_x, w->m_y, w->m_width,
                           w->m_height);
            m_problems += CensusCutTabStrips(*w);
            m_problems += CensusCaptionsTwice(*w);
        }
        else if (m_line == "opened")
            m_line += ", not shown";
        // What the window asked for that was missing.
        const std::vector<int> missing = MsgStringsAskedWithoutText();
        for (const int msg : missing)
            if (std::find(m_missingBefore.begin(), m_missingBefore.end(), msg) == m_missingBefore.end())
                m_problems += " message " + std::to_string(msg) + " had no text;";
        const std::string boxes = CensusRead(m_folder + "/boxes.txt");
        if (boxes.size() > m_boxesBefore)
        {
            std::string shown = boxes.substr(m_boxesBefore);
            std::replace(shown.begin(), shown.end(), '\n', ';');
            m_problems += " box: " + shown;
        }
        m_problems += OtherScriptProblems();
        const UIWindowIdRow* row = UIWindowIdTable::Find(id);
        std::ofstream(m_folder + "/census.txt", std::ios::app)
            << id << " " << (row ? row->name : "?") << ": " << m_line << (m_problems.empty() ? "" : " | MISSING:")
            << m_problems << "\n";
        if (!m_wasOpen && NotOpened().count(id) == 0)
            g_windowMgr.DeleteWindow(id);
        m_wasOpen = false;
    }

    std::string m_folder, m_shots;
    std::vector<int> m_ids;
    size_t m_next = 0;
    int m_pending = -1;
    int m_frames = 0;
    size_t m_boxesBefore = 0;
    size_t m_boxesOutside = 0;
    std::vector<int> m_missingBefore;
    std::string m_line, m_problems;
    std::set<std::string> m_otherScript;
    bool m_wasOpen = false;
};

// The child: the client in the sample folder, logged in at the keyboard; on the map the
// census walks every window id, then the client quits.
[[noreturn]] void CensusClient(const std::string& folder, const std::string& shots, const std::string& signIn)
{
    static CensusWalk* walk = new CensusWalk(folder, shots);
    walk->Start();
    SampleClientRun::RunClient(
        folder, signIn, nullptr, [](CGameMode&) { return walk->Frame(); },
        [] { platform::NDeviceContext::SetTextWatch([](std::u16string_view text) { walk->SeeText(text); }); },
        [] { walk->NoteOutside("way out"); });
}

// The census's test of a drawn text: letters of other scripts are caught, the sample's
// Latin letters, digits, punctuation and the symbols windows draw are not.
TEST(WindowCensusScript, LettersOfOtherScriptsAreCaughtLatinTextAndSymbolsPass)
{
    for (const char16_t c : {u'\uBA54', u'\u1100', u'\u3131', u'\u30A2', u'\u4E00', u'\u0416', u'\u03A9', u'\u0E01', u'\uFFA1'})
        EXPECT_TRUE(CensusOtherScript(c)) << static_cast<int>(c);
    for (const char16_t c : {u'A', u'z', u'7', u'%', u'\u00E9', u'\u0161', u'\u2026', u'\u25B6', u'\u25CF', u'\u3000'})
        EXPECT_FALSE(CensusOtherScript(c)) << static_cast<int>(c);
    EXPECT_EQ(CensusUtf8(u"Ok \uBA54"), "Ok \xEB\xA9\x94");
}

// Korean bytes drawn as Latin-1 letters are caught too; Latin words with an accented
// letter, degrees and prices are not.
TEST(WindowCensusScript, KoreanBytesDrawnAsLatinLettersAreCaught)
{
    const struct
    {
        std::u16string text;
        bool caught;
    } cases[] = {
        {u"\u00C3\u00D6\u00C0\u00FB \u00B0\u00E6\u00B7\u00CE", true}, // two syllables' bytes
        {u"Route \u00B0\u00A1", true},
        {u"Caf\u00E9 na\u00EFve \u00C5se", false},
        {u"20\u00B0C, 5 \u00BD price", false},
        {u"Best route", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CensusHangulBytes(c.text), c.caught) << CensusUtf8(c.text);
}

TEST(WindowCensusChild, RunsTheClientWhenTheCensusStartsIt)
{
    const char* folder = std::getenv(kCensusFolderVar);
    const char* shots = std::getenv(kCensusShotsVar);
    const char* signIn = std::getenv(kCensusSignInVar);
    if (!folder || !shots || !signIn)
        GTEST_SKIP() << "started by the window census only";
    CensusClient(folder, shots, signIn);
}

TEST(WindowCensus, EveryWindowOpensOnTheSampleMapWithItsTextsAndPictures)
{
    ScopedTempFolder folder;
    std::ostringstream err;
    ASSERT_TRUE(SampleData::Write(folder.Path(), err)) << err.str();
    LocalServers servers;
    ASSERT_TRUE(servers.Listening());
    ASSERT_TRUE(folder.Write("sclientinfo.xml", servers.ClientInfo()));
    // The pictures stay beside the test program for the log.
    const fs::path shots = fs::read_symlink("/proc/self/exe").parent_path() / "window_census";
    std::error_code ec;
    fs::remove_all(shots, ec);
    fs::create_directories(shots);

    // The client runs in a fresh process, as the sample run's does.
    ChildProcess client;
    ChildProcess::Setup setup;
    setup.name = "the census's client";
    setup.environment = {{kCensusFolderVar, folder.Path()},
                         {kCensusShotsVar, shots.string()},
                         {kCensusSignInVar, servers.SignInAddress()}};
    ASSERT_TRUE(client.ExecTests("WindowCensusChild.*", setup));
    servers.Start();
    // Within the time limit of the test's own entry.
    const bool ended = client.Wait(600);
    client.Kill();
    const std::string census = CensusRead(folder / "census.txt");
    std::cout << CensusRead(folder / "steps.txt");
    std::ofstream(shots / "census.txt") << census;
    ASSERT_TRUE(ended) << "the client did not end; the census so far:\n" << census;
    EXPECT_TRUE(client.ExitedWith(0)) << "the client ended by " << client.Ending();
    // The login, the map and the way out show no text in another script either.
    for (const char* outside : {"\nlogin and map: ", "\nway out: "})
    {
        const size_t at = ("\n" + census).find(outside);
        ASSERT_NE(at, std::string::npos) << outside + 1 << "is not in the census";
        const std::string line = census.substr(at, census.find('\n', at) - at);
        EXPECT_EQ(line.find("MISSING"), std::string::npos) << line;
    }
    // Every id of the factory's table has its line, and no line names anything missing.
    for (int i = 0; i < UIWindowIdTable::Count(); ++i)
    {
        const UIWindowIdRow& row = UIWindowIdTable::Rows()[i];
        const std::string key = "\n" + std::to_string(row.id) + " " + row.name + ": ";
        const size_t at = ("\n" + census).find(key);
        if (at == std::string::npos)
        {
            ADD_FAILURE() << "window " << row.id << " (" << row.name << ") is not in the census";
            continue;
        }
        const std::string line = census.substr(at, census.find('\n', at) - at);
        const std::string picture = (shots / ("window_" + std::to_string(row.id) + ".png")).string();
        EXPECT_EQ(line.find("MISSING"), std::string::npos) << line << "\npicture: " << picture;
        // A window the factory does not make has the reason why.
        EXPECT_EQ(line.find("not made by the factory"), std::string::npos) << line;
    }
    // The census's own log, for the screenshots it names.
    std::cout << "window census: " << UIWindowIdTable::Count() << " ids, pictures in " << shots.string() << "\n";
}

} // namespace
