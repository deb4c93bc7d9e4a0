#include "tests/support/AchievementFixture.h"

#include "platform/text/CodePage.h"
#include "tests/support/ImageWriters.h"

#include <algorithm>

namespace fixtures
{

namespace
{

constexpr uint32_t kKey = 0xFFFF00FFu;

// An ARGB picture of filled and framed rectangles.
class Picture
{
public:
    Picture(int w, int h, uint32_t fill) : m_w(w), m_h(h), m_pixels(static_cast<size_t>(w) * h, fill) {}
    Picture& Rect(int x, int y, int w, int h, uint32_t colour)
    {
        for (int j = std::max(y, 0); j < std::min(y + h, m_h); ++j)
            for (int i = std::max(x, 0); i < std::min(x + w, m_w); ++i)
                m_pixels[static_cast<size_t>(j) * m_w + i] = colour;
        return *this;
    }
    Picture& Frame(int x, int y, int w, int h, uint32_t colour)
    {
        Rect(x, y, w, 1, colour).Rect(x, y + h - 1, w, 1, colour);
        return Rect(x, y, 1, h, colour).Rect(x + w - 1, y, 1, h, colour);
    }
    std::vector<uint8_t> Bmp() const { return Bmp24(m_w, m_h, m_pixels); }

private:
    int m_w, m_h;
    std::vector<uint32_t> m_pixels;
};

// A round-ish badge on the transparent key.
std::vector<uint8_t> Badge(int size, uint32_t fill, uint32_t rim)
{
    Picture p(size, size, kKey);
    p.Rect(2, 0, size - 4, size, rim).Rect(0, 2, size, size - 4, rim);
    p.Rect(2, 2, size - 4, size - 4, fill);
    return p.Bmp();
}

std::vector<uint8_t> Row(int w, int h, uint32_t fill, uint32_t rim)
{
    return Picture(w, h, fill).Frame(0, 0, w, h, rim).Bmp();
}

const char* const kIcons[] = {"walk", "meal", "rest", "bag", "map", "sword", "book", "star"};

} // namespace

std::string AchievementScript()
{
    return R"(-- The sample achievements: id, title, summary, description, points; conditions
-- (name, count needed, linked achievement); rewards; display kind and icon; category.
InsertAchieveInfo(1001, 'First Steps', 'Walk on the sample meadow.', 'Take a first walk on the meadow by the guide.', 10)
InsertAchieveResource(1001, 'Walk a little', 1, 0)
InsertAchieveRewardItem(1001, 501)
InsertAchieveUIType(1001, 0, 'walk')
SetAchieveIDByTab(1001, 1, 0)
InsertAchieveInfo(1002, 'Well Fed', 'Eat five berries.', 'Berries keep a walker going. Eat five of them.', 15)
InsertAchieveResource(1002, 'Berries eaten', 5, 0)
InsertAchieveRewardTitle(1002, 1)
InsertAchieveUIType(1002, 1, 'meal')
SetAchieveIDByTab(1002, 1, 0)
InsertAchieveInfo(1003, 'Sit and Rest', 'Sit down once.', 'Rest a moment on the grass.', 5)
InsertAchieveResource(1003, 'Sit down', 1, 0)
InsertAchieveResource(1003, 'Finish First Steps', 1, 1001)
InsertAchieveUIType(1003, 0, 'rest')
SetAchieveIDByTab(1003, 1, 1)
InsertAchieveInfo(1004, 'Collector', 'Carry ten things.', 'Fill the bag with ten things.', 10)
InsertAchieveResource(1004, 'Things carried', 10, 0)
InsertAchieveUIType(1004, 1, 'bag')
SetAchieveIDByTab(1004, 1, 2)
InsertAchieveInfo(2001, 'Meadow Walker', 'Cross the meadow.', 'Walk from one end of the meadow to the other.', 20)
InsertAchieveResource(2001, 'Reach the far fence', 1, 0)
InsertAchieveUIType(2001, 0, 'map')
SetAchieveIDByTab(2001, 2, 0)
InsertAchieveInfo(2002, 'Northern Winds', 'Visit three hills.', 'Stand on three windy hills.', 20)
InsertAchieveResource(2002, 'Hills visited', 3, 0)
InsertAchieveUIType(2002, 1, 'map')
SetAchieveIDByTab(2002, 2, 1)
InsertAchieveInfo(2003, 'Desert Lights', 'See the dunes at night.', 'Watch the dunes under the stars.', 10)
InsertAchieveResource(2003, 'Watch the dunes', 1, 0)
InsertAchieveUIType(2003, 0, 'star')
SetAchieveIDByTab(2003, 2, 2)
InsertAchieveInfo(2004, 'Other Side', 'Step through a gate.', 'Find a gate and step through.', 10)
InsertAchieveUIType(2004, 0, 'map')
SetAchieveIDByTab(2004, 2, 3)
InsertAchieveInfo(2005, 'Far Shores', 'Reach a shore.', 'Walk until the land ends.', 10)
InsertAchieveUIType(2005, 0, 'map')
SetAchieveIDByTab(2005, 2, 4)
InsertAchieveInfo(2006, 'Deep Halls', 'Enter a hall.', 'Go below the ground once.', 10)
InsertAchieveUIType(2006, 0, 'map')
SetAchieveIDByTab(2006, 2, 5)
InsertAchieveInfo(3001, 'First Duel', 'Win a duel.', 'Best someone in a friendly duel.', 10)
InsertAchieveRewardBuff(3001, 3)
InsertAchieveUIType(3001, 0, 'sword')
SetAchieveIDByTab(3001, 3, 0)
InsertAchieveInfo(3002, 'Practice', 'Swing a hundred times.', 'Practice every day.', 10)
InsertAchieveResource(3002, 'Swings', 100, 0)
InsertAchieveUIType(3002, 1, 'sword')
SetAchieveIDByTab(3002, 3, 1)
InsertAchieveInfo(4001, 'Storyteller', 'Finish a story.', 'Hear a story to its end.', 10)
InsertAchieveUIType(4001, 0, 'book')
SetAchieveIDByTab(4001, 4, 0)
InsertAchieveInfo(4002, 'Errand Runner', 'Run an errand.', 'Help the guide with an errand.', 10)
InsertAchieveUIType(4002, 0, 'book')
SetAchieveIDByTab(4002, 4, 1)
InsertAchieveInfo(5001, 'Memory Keeper', 'Keep a memory.', 'Remember a place.', 10)
InsertAchieveUIType(5001, 0, 'star')
SetAchieveIDByTab(5001, 5, 0)
InsertAchieveInfo(6001, 'Legend', 'Become a legend.', 'Do everything once.', 50)
InsertAchieveUIType(6001, 0, 'star')
SetAchieveIDByTab(6001, 6, 0)
function main() return true, "good" end
)";
}

const std::map<int, std::string>& AchievementTexts()
{
    static const std::map<int, std::string> kTexts = {
        {2646, "Achievements"},
        {2651, "Latest achievements"},
        {2656, "Overview"},
        {2657, "General"},
        {2658, "Character"},
        {2659, "Actions"},
        {2660, "Other"},
        {2661, "Adventure"},
        {2662, "Meadows"},
        {2663, "North"},
        {2664, "Dunes"},
        {2665, "Beyond"},
        {2666, "Shores"},
        {2667, "Halls"},
        {2668, "Combat"},
        {2669, "Duels"},
        {2670, "Practice"},
        {2671, "Quests"},
        {2672, "Stories"},
        {2673, "Errands"},
        {2674, "Memorial"},
        {2675, "Home"},
        {2676, "Far away"},
        {2677, "Other"},
        {2678, "Feats"},
        {2679, "Achieved"},
        {2680, "No more can be traced."},
        {2681, "Achievement done: %s"},
        {3105, "To the next grade"},
        {3106, "All"},
        {3107, "Incomplete"},
    };
    return kTexts;
}

std::vector<AchievementState> AchievementStates()
{
    std::vector<AchievementState> states(5);
    states[0].id = 1001;
    states[0].completed = 1;
    states[0].counters[0] = 1;
    states[0].completedTime = 1780000000;
    states[1].id = 2001;
    states[1].completed = 1;
    states[1].counters[0] = 1;
    states[1].completedTime = 1780100000;
    states[2].id = 3001;
    states[2].completed = 1;
    states[2].completedTime = 1770000000;
    states[2].rewarded = 1;
    states[3].id = 1002;
    states[3].counters[0] = 2;
    states[4].id = 2002;
    states[4].counters[0] = 1;
    return states;
}

namespace
{

class Writer
{
public:
    void U8(uint32_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
    void U16(uint32_t v) { U8(v & 0xFF), U8((v >> 8) & 0xFF); }
    void U32(uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
    // Score, grade, grade progress and what the next grade needs.
    void Summary() { U32(120), U16(3), U32(40), U32(100); }
    void Record(const AchievementState& s)
    {
        U32(static_cast<uint32_t>(s.id));
        U8(s.completed);
        for (const int32_t c : s.counters)
            U32(static_cast<uint32_t>(c));
        U32(static_cast<uint32_t>(s.completedTime));
        U8(s.rewarded);
    }
    std::vector<uint8_t> bytes;
};

} // namespace

std::vector<uint8_t> AchievementListPacket(const std::vector<AchievementState>& states)
{
    Writer p;
    p.U16(0x0A23);
    p.U16(static_cast<uint32_t>(22 + 50 * states.size()));
    p.U32(static_cast<uint32_t>(states.size()));
    p.Summary();
    for (const AchievementState& s : states)
        p.Record(s);
    return p.bytes;
}

std::vector<uint8_t> AchievementChangePacket(const AchievementState& state)
{
    Writer p;
    p.U16(0x0A24);
    p.Summary();
    p.Record(state);
    return p.bytes;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> AchievementFiles()
{
    const std::string folder =
        "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\achievement_re\\";
    const uint32_t paper = 0xFFFBF4EAu, line = 0xFFD9C2AEu, brown = 0xFFB07A5Au;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    auto add = [&](const std::string& name, std::vector<uint8_t> bytes)
    { files.emplace_back(folder + name, std::move(bytes)); };
    add("bg_tab.bmp", Picture(102, 405, 0xFFF3E6D8u).Rect(101, 0, 1, 405, line).Bmp());
    add("tab_out.bmp", Row(102, 40, 0xFFF3E6D8u, line));
    add("tab_over.bmp", Row(102, 40, 0xFFF8EEE2u, brown));
    add("tab_press.bmp", Row(102, 40, 0xFFFFFFFFu, brown));
    add("tab_sub_out.bmp", Row(102, 26, 0xFFFAF2E8u, 0xFFEADACBu));
    add("tab_sub_over.bmp", Row(102, 26, 0xFFFFF8EEu, line));
    add("tab_sub_press.bmp", Row(102, 26, 0xFFFFEBD6u, brown));
    add("tab_subarrow.bmp", Picture(8, 12, kKey).Rect(0, 2, 3, 8, brown).Rect(3, 4, 2, 4, brown).Bmp());
    for (const char* part : {"scroll_v_bg_mid.bmp", "scroll_v_bg_down.bmp"})
        add(part, Picture(11, 11, 0xFFEFE3D6u).Rect(5, 0, 1, 11, line).Bmp());
    add("scroll_v_arrow_up.bmp", Picture(11, 11, kKey).Rect(2, 6, 7, 2, brown).Rect(4, 4, 3, 2, brown).Bmp());
    add("scroll_v_arrow_down.bmp",
        Picture(11, 11, kKey).Rect(2, 3, 7, 2, brown).Rect(4, 5, 3, 2, brown).Bmp());
    for (const char* part : {"scroll_v_thumb_up.bmp", "scroll_v_thumb_mid.bmp", "scroll_v_thumb_down.bmp"})
        add(part, Picture(11, 4, kKey).Rect(2, 0, 7, 4, brown).Bmp());
    add("bg_upper.bmp", Picture(750, 46, 0xFFF6EADCu)
                            .Rect(0, 45, 750, 1, line)
                            .Frame(340, 3, 72, 26, brown)
                            .Frame(8, 12, 32, 26, 0xFF6A8C3Au)
                            .Bmp());
    add("upper_trophy.bmp", Badge(30, 0xFFE8B84Au, 0xFF9C6B1Eu));
    add("bg_summary.bmp", Picture(648, 404, paper)
                              .Frame(4, 4, 640, 80, line)
                              .Frame(4, 92, 640, 180, line)
                              .Frame(4, 282, 640, 118, line)
                              .Bmp());
    add("badge_complete.bmp", Badge(22, 0xFF6AAE5Au, 0xFF3E7A34u));
    add("list_rewardbox_not_receive.bmp",
        Picture(18, 14, 0xFFE8A33Au).Frame(0, 0, 18, 14, 0xFF8A5A1Au).Bmp());
    add("list_rewardbox_default.bmp", Picture(18, 14, 0xFFC8C0B8u).Frame(0, 0, 18, 14, 0xFF8A8078u).Bmp());
    add("bg_list.bmp", Picture(320, 405, paper).Bmp());
    add("list_out.bmp", Row(309, 81, paper, line));
    add("list_press.bmp", Row(309, 81, 0xFFFFF1DEu, brown));
    add("list_complete_out.bmp", Row(309, 81, 0xFFF0F6E6u, line));
    add("list_complete_press.bmp", Row(309, 81, 0xFFE6F2D6u, brown));
    add("list_pin.bmp", Badge(14, 0xFFD0402Au, 0xFF80200Eu));
    add("bg_detail.bmp",
        Picture(328, 405, paper).Frame(0, 0, 328, 405, line).Rect(10, 30, 308, 1, line).Bmp());
    add("detail_stamp.bmp", Badge(56, 0xFFF2C6B8u, 0xFFC0402Au));
    add("detail_bullet.bmp", Picture(6, 6, brown).Bmp());
    add("btn_receive_out.bmp", Row(148, 24, 0xFFF0D89Cu, 0xFF7A5A30u));
    add("btn_receive_over.bmp", Row(148, 24, 0xFFF8E6B8u, 0xFF7A5A30u));
    add("btn_receive_press.bmp", Row(148, 24, 0xFFE0C27Cu, 0xFF7A5A30u));
    add("btn_receive_disable.bmp", Row(148, 24, 0xFFDADADAu, 0xFF969696u));
    add("reward_title.bmp", Row(60, 60, 0xFFF6E6C8u, brown));
    add("reward_buff.bmp", Row(60, 60, 0xFFE0ECF8u, 0xFF4A6A9Au));
    add("reward_item.bmp", Row(60, 60, 0xFFF0F0E0u, 0xFF7A7A5Au));
    uint32_t hue = 0xFF5A8AC8u;
    for (const char* icon : kIcons)
    {
        add(std::string("icon_") + icon + ".bmp",
            Picture(36, 36, hue).Frame(0, 0, 36, 36, 0xFF303030u).Bmp());
        hue = 0xFF000000u | ((hue * 2654435761u) & 0x00FFFFFFu) | 0x00404040u;
    }
    return files;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> AchievementFilterPictures()
{
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const uint32_t brown = 0xFFB07A5Au;
    return {
        {ui + "radiobtn_off.bmp", Picture(12, 12, kKey).Frame(1, 1, 10, 10, brown).Bmp()},
        {ui + "radiobtn_on.bmp", Picture(12, 12, kKey).Frame(1, 1, 10, 10, brown).Rect(4, 4, 4, 4, brown).Bmp()},
    };
}

} // namespace fixtures
