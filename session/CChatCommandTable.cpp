#include "session/CChatCommandTable.h"

#include "foundation/shell/AppGlobals.h"
#include "foundation/text/AsciiCase.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/WordSplit.h"
#include "platform/text/CodePage.h"
#include "session/IChatCommandHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace
{

// A command word as written in the source (UTF-8), or a message id when text is null.
struct CommandSource
{
    const char* text;
    int message;
    int id;
};

const CommandSource kChatCommands[] = {
    {"/help", 0, 14},
    {"/h", 0, 14},
    {"/killall", 0, 5},
    {"/wjqthrwk", 0, 6},
    {"/snrn", 0, 6},
    {"/who", 0, 6},
    {"/w", 0, 6},
    {"/dmadkr", 0, 7},
    {"/bgm", 0, 7},
    {"/effect", 0, 8},
    {"/dlvprxm", 0, 8},
    {"/sound", 0, 11},
    {"/tingonly", 0, 193},
    {"/gyrhkdma", 0, 11},
    {"/skip", 0, 10},
    {"/ex", 0, 15},
    {"/inall", 0, 17},
    {"/exall", 0, 16},
    {"/sit", 0, 22},
    {"/dkswrl", 0, 22},
    {"/stand", 0, 21},
    {"/tjrl", 0, 21},
    {"/coxldqkd", 0, 23},
    {"/chat", 0, 23},
    {"/xkfxhl", 0, 27},
    {"/leave", 0, 27},
    {"/stat", 0, 2},
    {nullptr, 544, 29},
    {nullptr, 545, 30},
    {"/delight", 0, 31},
    {"/ghk", 0, 36},
    {"/fret", 0, 35},
    {"/q", 0, 24},
    {"/heart", 0, 32},
    {"/gkxm", 0, 32},
    {"/sweat", 0, 33},
    {"/wnajr", 0, 40},
    {"/qh", 0, 41},
    {"/bo", 0, 41},
    {"/rkdnl", 0, 39},
    {"/gawi", 0, 39},
    {"/bawi", 0, 40},
    {"/qkdnl", 0, 40},
    {"/whkvy", 0, 9},
    {"/wkdth", 0, 9},
    {"/where", 0, 9},
    {nullptr, 554, 38},
    {"/money", 0, 37},
    {"/ehs", 0, 37},
    {"/anger", 0, 36},
    {"/aha", 0, 34},
    {"/dkgk", 0, 34},
    {"/tip", 0, 42},
    {"/rldjr", 0, 43},
    {"/memo", 0, 43},
    {"/snap", 0, 46},
    {"/tmsoq", 0, 46},
    {"/skillsnap", 0, 45},
    {"/tmzlftmsoq", 0, 45},
    {"/itemsnap", 0, 47},
    {"/dkdlxpatmsoq", 0, 47},
    {"/rkfanfl", 0, 51},
    {"/savechat", 0, 51},
    {"/miss", 0, 53},
    {"/noshift", 0, 103},
    {"/noctrl", 0, 107},
    {"/ns", 0, 103},
    {"/nc", 0, 107},
    {"/window", 0, 139},
    {"/wi", 0, 139},
    {"/aura", 0, 104},
    {"/aura2", 0, 105},
    {"/doridori", 0, 108},
    {"/bingbing", 0, 109},
    {"/bangbang", 0, 110},
    {"/skillfail", 0, 111},
    {"/sf", 0, 111},
    {"/loginout", 0, 163},
    {"/li", 0, 163},
    {"/shopping", 0, 165},
    {"/sh", 0, 165},
    {"/quickspell", 0, 118},
    {"/q1", 0, 118},
    {"/quickspell2", 0, 119},
    {"/q2", 0, 119},
    {"/q3", 0, 120},
    {"/notalkmsg", 0, 112},
    {"/nm", 0, 112},
    {"/notalkmsg2", 0, 146},
    {"/nm2", 0, 146},
    {"/notrade", 0, 134},
    {"/nt", 0, 134},
    {"/set1", 0, 113},
    {"/set2", 0, 136},
    {"/set3", 0, 164},
    {"/camera", 0, 54},
    {"/tp", 0, 59},
    {"/fog", 0, 60},
    {"/ㅗ", 0, 14},
    {"/채팅방", 0, 23},
    {"/촘ㅅ", 0, 23},
    {"/접속자", 0, 6},
    {"/누구", 0, 6},
    {"/ㅈ", 0, 6},
    {"/좨", 0, 6},
    {"/음악", 0, 7},
    {"/ㅠ흐", 0, 7},
    {"/이펙트", 0, 8},
    {"/효과음", 0, 11},
    {"/나ㅑㅔ", 0, 10},
    {"/차단", 0, 15},
    {"/해제전부", 0, 17},
    {"/차단전부", 0, 16},
    {"/앉기", 0, 22},
    {"/냣", 0, 22},
    {"/서기", 0, 21},
    {"/ㄴㅅ뭉", 0, 21},
    {"/ㅂ", 0, 24},
    {"/탈퇴", 0, 27},
    {nullptr, 546, 31},
    {nullptr, 547, 32},
    {nullptr, 549, 33},
    {"/주먹", 0, 40},
    {"/보", 0, 41},
    {"/가위", 0, 39},
    {"/바위", 0, 40},
    {"/좌표", 0, 9},
    {"/장소", 0, 9},
    {nullptr, 553, 37},
    {nullptr, 552, 36},
    {nullptr, 551, 35},
    {nullptr, 550, 34},
    {"/샤ㅔ", 0, 42},
    {"/기억", 0, 43},
    {"/누메", 0, 46},
    {"/스냅", 0, 46},
    {"/나ㅑㅣㅣ누메", 0, 45},
    {"/스킬스냅", 0, 45},
    {"/ㅑㅅ드누메", 0, 47},
    {"/아이템스냅", 0, 47},
    {"/갈무리", 0, 51},
    {"/autosavechat", 0, 102},
    {"/objlight", 0, 65},
    {"/loading", 0, 143},
    {"/minigame", 0, 171},
    {"/신고", 0, 114},
    {"/tlsrh", 0, 114},
    {"/report", 0, 114},
    {"/battlemode", 0, 133},
    {"/bm", 0, 133},
    {"/battlechat", 0, 184},
    {"/전장", 0, 184},
    {"/pvpinfo", 0, 140},
    {"/pi", 0, 140},
    {"/자동응답", 0, 151},
    {"/automsg", 0, 151},
    {"/am", 0, 151},
    {"/traceai", 0, 160},
    {"/호문지능", 0, 162},
    {"/hoai", 0, 162},
    {"/용병지능", 0, 172},
    {"/merai", 0, 172},
    {"/상태정보", 0, 199},
    {"/stateinfo", 0, 199},
    {"/monsterhp", 0, 211},
    {"/ㅡㅐㅜㄴㅅㄷ고ㅔ", 0, 211},
    {nullptr, 548, 79},
    {nullptr, 555, 66},
    {"/ㄳ", 0, 66},
    {nullptr, 556, 67},
    {nullptr, 557, 68},
    {"/sorry", 0, 68},
    {nullptr, 558, 69},
    {"/하하", 0, 69},
    {"/ㅇ", 0, 69},
    {"/smile", 0, 69},
    {"/ㄱ", 0, 31},
    {nullptr, 559, 70},
    {nullptr, 560, 71},
    {nullptr, 561, 72},
    {"/원츄", 0, 72},
    {"/ㅊ", 0, 72},
    {"/emotion", 0, 86},
    {"/clipmouse", 0, 116},
    {"/lightmap", 0, 117},
    {nullptr, 562, 73},
    {nullptr, 563, 74},
    {"/ㅎ", 0, 74},
    {nullptr, 564, 75},
    {"/o", 0, 75},
    {nullptr, 565, 76},
    {"/x", 0, 76},
    {nullptr, 566, 77},
    {"/ㅊㅊ", 0, 77},
    {nullptr, 567, 78},
    {nullptr, 568, 80},
    {nullptr, 569, 81},
    {"/킥", 0, 81},
    {"/ㅋ", 0, 81},
    {"/케케", 0, 81},
    {nullptr, 570, 82},
    {nullptr, 571, 83},
    {nullptr, 572, 84},
    {"/끄덕", 0, 85},
    {nullptr, 573, 85},
    {"/이모션", 0, 86},
    {nullptr, 772, 121},
    {"/ㅉ", 0, 121},
    {nullptr, 773, 122},
    {nullptr, 774, 123},
    {nullptr, 775, 124},
    {nullptr, 776, 125},
    {"/부", 0, 125},
    {nullptr, 777, 126},
    {nullptr, 778, 127},
    {"/엠", 0, 127},
    {nullptr, 779, 128},
    {nullptr, 780, 129},
    {nullptr, 781, 130},
    {nullptr, 782, 131},
    {"/ㅊㅋ", 0, 131},
    {nullptr, 783, 132},
    {"/피", 0, 132},
    {"/e1", 0, 121},
    {"/e2", 0, 122},
    {"/e3", 0, 123},
    {"/e4", 0, 124},
    {"/e5", 0, 125},
    {"/e6", 0, 126},
    {"/e7", 0, 127},
    {"/e8", 0, 128},
    {"/e9", 0, 129},
    {"/e10", 0, 130},
    {"/e11", 0, 131},
    {"/e12", 0, 132},
    {nullptr, 945, 152},
    {nullptr, 946, 153},
    {nullptr, 947, 154},
    {"/한숨", 0, 154},
    {nullptr, 948, 155},
    {nullptr, 949, 156},
    {"/시끌시끌", 0, 156},
    {nullptr, 950, 157},
    {nullptr, 951, 158},
    {"/dice", 0, 158},
    {"/e19", 0, 158},
    {"/e13", 0, 152},
    {"/e14", 0, 153},
    {"/e15", 0, 154},
    {"/e16", 0, 155},
    {"/e17", 0, 156},
    {"/e18", 0, 157},
    {"/otl", 0, 157},
    {"/러브", 0, 169},
    {"/e20", 0, 169},
    {"/e27", 0, 185},
    {"/e28", 0, 186},
    {"/e29", 0, 187},
    {"/e30", 0, 188},
    {"/e31", 0, 189},
    {"/e32", 0, 190},
    {"/e33", 0, 191},
    {"/흠", 0, 185},
    {"/멍", 0, 186},
    {"/웁", 0, 187},
    {"/웩", 0, 188},
    {"/탈력", 0, 189},
    {"/공황", 0, 190},
    {"/위스퍼", 0, 191},
    {"/hum", 0, 185},
    {"/abs", 0, 186},
    {"/oops", 0, 187},
    {"/spit", 0, 188},
    {"/ene", 0, 189},
    {"/panic", 0, 190},
    {"/whisp", 0, 191},
    {"/hw", 0, 161},
    {"/ㅗㅈ", 0, 161},
    {"/blacksmith", 0, 144},
    {"/alchemist", 0, 145},
    {"/taekwon", 0, 150},
    {"/lv", 0, 147},
    {"/sp", 0, 148},
    {"/pk", 0, 159},
    {"/cn", 0, 179},
    {"/초대거부", 0, 181},
    {"/초대수락", 0, 180},
    {"/refuse", 0, 181},
    {"/accept", 0, 180},
    {"/장비공개", 0, 183},
    {"/wkdqlrhdro", 0, 183},
    {"/eqopen", 0, 183},
    {"/show_addressbar", 0, 203},
    {"/buildinfo", 0, 205},
    {nullptr, 2861, 221},
    {"/viewpointvalue", 0, 225},
    {"/mable", 0, 238},
    {nullptr, 3513, 239},
    {nullptr, 3532, 241},
};

const CommandSource kCommandListCommands[] = {
    {"/taekwon", 0, 150}, {"/hi", 0, 149},      {"/blacksmith", 0, 144}, {"/alchemist", 0, 145},
    {"/help", 0, 14},     {"/sit", 0, 22},      {"/stand", 0, 21},       {"/q", 0, 24},
    {"/leave", 0, 27},    {"/where", 0, 9},     {"/memo", 0, 43},        {"/chat", 0, 23},
    {"/savechat", 0, 51}, {"/doridori", 0, 108}, {"/bangbang", 0, 110},  {"/bingbing", 0, 109},
    {"/ex", 0, 15},       {"/inall", 0, 17},    {"/exall", 0, 16},       {"/pvpinfo", 0, 140},
};

struct ShortcutSource
{
    const char* name;
    const char* serviceTwelveName;
    int keyCode;
    const char* label;
};

const ShortcutSource kShortcutWindows[] = {
    {"Chat", "Sala de Chat", 67, "Alt + C"},
    {"Status", "Atributos", 65, "Alt + A"},
    {"DetailLevel", "Detalhes", 68, "Alt + D"},
    {"Option", "Configuração", 79, "Alt + O"},
    {"Items", "Invent?io", 69, "Alt + E"},
    {"Merchant", "Carrinho", 87, "Alt + W"},
    {"Skill", "Habilidades", 83, "Alt + S"},
    {"Equipment", "Equipamentos", 81, "Alt + Q"},
    {"BasicInfo", "Inf. B?icas", 86, "Alt + V"},
    {"Guild", "Cl?", 71, "Alt + G"},
    {"PartySetting", "Conf. Grupo", 80, "Alt + P"},
    {"FriendOption", "Conf. Contatos", 73, "Alt + I"},
    {"Messenger", "Grupo", 90, "Alt + Z"},
    {"WhisperList", "Contatos", 72, "Alt + H"},
    {"Emotion", "Atalhos", 77, "Alt + M"},
    {"EmotionList", "Lista Emoticons", 76, "Alt + L"},
    {"PetInfo", "Bicho de Est.", 74, "Alt + J"},
};

std::string SourceText(const CommandSource& source)
{
    return source.text ? platform::AcpLiteral(source.text) : std::string(MsgStr(source.message));
}

bool LessBytes(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

// Word 0 against command words written in UTF-8 in the source.
bool IsOneOf(const std::string& word, std::initializer_list<const char*> commands)
{
    for (const char* command : commands)
        if (word == platform::AcpLiteral(command))
            return true;
    return false;
}

std::string JoinWords(const std::vector<std::string>& words, size_t from, bool trailingBlank)
{
    std::string out;
    for (size_t i = from; i < words.size(); ++i)
    {
        if (!trailingBlank && i > from)
            out += ' ';
        out += words[i];
        if (trailingBlank)
            out += ' ';
    }
    return out;
}

std::string After(const char* line, size_t bytes)
{
    size_t length = std::strlen(line);
    return bytes < length ? std::string(line + bytes) : std::string();
}

} // namespace

void CChatCommandTable::BuildCommandTables(int serverType, int serviceType)
{
    ++m_builds;
    m_chatCommands.clear();
    for (const CommandSource& source : kChatCommands)
    {
        const bool shiftOrCtrl = source.text && (std::strcmp(source.text, "/noshift") == 0 ||
                                                 std::strcmp(source.text, "/noctrl") == 0 ||
                                                 std::strcmp(source.text, "/ns") == 0 ||
                                                 std::strcmp(source.text, "/nc") == 0);
        if (shiftOrCtrl && serverType == 3)
            continue;
        m_chatCommands.push_back({SourceText(source), source.id});
    }
    std::stable_sort(m_chatCommands.begin(), m_chatCommands.end(),
                     [](const Command& a, const Command& b) { return LessBytes(a.text, b.text); });

    m_commandListCommands.clear();
    for (const CommandSource& source : kCommandListCommands)
        m_commandListCommands.push_back({SourceText(source), source.id});

    m_shortcutWindows.clear();
    m_shortcutLabels.clear();
    for (const ShortcutSource& source : kShortcutWindows)
    {
        m_shortcutWindows.push_back(
            {serviceType == 12 ? platform::AcpLiteral(source.serviceTwelveName) : std::string(source.name), source.keyCode});
        m_shortcutLabels.emplace_back(source.label);
    }
}

int CChatCommandTable::LookupChatCommand(const char* text) const
{
    if (!text)
        return kUnknown;
    const std::string key(text);
    auto it = std::lower_bound(m_chatCommands.begin(), m_chatCommands.end(), key,
                               [](const Command& entry, const std::string& k) { return LessBytes(entry.text, k); });
    if (it != m_chatCommands.end() && it->text == key)
        return it->id;
    return kUnknown;
}

int CChatCommandTable::ParseChatCommand(const char* line, int* id, std::string args[3], IChatCommandHost* host) const
{
    IChatCommandHost none;
    IChatCommandHost& h = host ? *host : none;
    *id = kUnknown;
    if (!line)
        return -1;
    std::vector<std::string> words;
    SplitWords(words, line);
    if (words.empty())
        return -1;
    ToLowerAscii(words[0]);
    if (line[0] != '/')
    {
        *id = kPlainChat;
        return 0;
    }
    const std::string& w = words[0];
    const size_t count = words.size();
    auto word = [&](size_t i) { return i < count ? words[i] : std::string(); };

    // Broadcasts: the message starts after the command word and its blanks.
    struct Broadcast
    {
        const char* text;
        int id;
    };
    static const Broadcast kBroadcasts[] = {
        {"/ㅠ", 1},   {"/b", 1},    {"/lb", 87},   {"/ㅣㅠ", 87},        {"/nb", 90},  {"/파란말", 100}, {"/ㅜㅠ", 90},
        {"/nlb", 91}, {"/ㅟㅠ", 91}, {"/bb", 100}, {"/지역파란말", 101}, {"/mb", 101}, {"/kill", 4},
    };
    for (const Broadcast& b : kBroadcasts)
    {
        if (w != platform::AcpLiteral(b.text))
            continue;
        *id = b.id;
        size_t offset = w.size();
        while (line[offset] == ' ')
            ++offset;
        return static_cast<int>(offset);
    }

    if (IsOneOf(w, {"/v", "/ㅍ"}))
    {
        *id = 12;
        args[0] = count >= 2 ? words[1] : std::to_string(h.GetEffectVolume());
        return -1;
    }
    if (IsOneOf(w, {"/bv", "/ㅠㅍ"}))
    {
        *id = 13;
        args[0] = count >= 2 ? words[1] : std::to_string(h.GetStreamVolume());
        return -1;
    }

    if (count >= 2)
    {
        // These keep the rest of the line, blanks included, after the command word.
        struct RestOfLine
        {
            const char* text;
            int id;
        };
        static const RestOfLine kRest[] = {{"/gc", 57}, {"/guildchat", 57}, {"/ex", 18},
                                           {"/차단", 18}, {"/in", 19},       {"/해제", 19}};
        for (const RestOfLine& r : kRest)
        {
            const std::string& text = platform::AcpLiteral(r.text);
            if (w == text)
            {
                *id = r.id;
                args[0] = After(line, text.size());
                return -1;
            }
        }
    }

    if (w == "/red")
    {
        *id = 20;
        args[0] = JoinWords(words, 1, true);
        return -1;
    }

    if (count == 2)
    {
        struct OneArgument
        {
            std::initializer_list<const char*> texts;
            int id;
        };
        const OneArgument kOne[] = {
            {{"/거래", "/rjfo", "/교환", "/ryghks", "/deal", "/ㅇㄷ미"}, 25},
            {{"/길드", "/rlfem", "/guild"}, 55},
            {{"/해체", "/gocp", "/breakguild"}, 56},
            {{"/결성", "/ruftjd", "/organize"}, 26},
        };
        for (const OneArgument& o : kOne)
            if (IsOneOf(w, o.texts))
            {
                *id = o.id;
                args[0] = words[1];
                return -1;
            }
    }

    if (count >= 2 && IsOneOf(w, {"/몬스터", "/아이템", "/item", "/monster"}))
    {
        *id = 48;
        args[0] = count >= 3 ? JoinWords(words, 1, false) : words[1];
        return -1;
    }
    if (count >= 2 && IsOneOf(w, {"/맵이동", "/mapmove", "/mm"}))
    {
        *id = 49;
        args[0] = words[1];
        args[1] = count == 4 ? words[2] : "0";
        args[2] = count == 4 ? words[3] : "0";
        return -1;
    }
    if (count == 2 && IsOneOf(w, {"/제명", "/wpaud", "/expel"}))
    {
        *id = 28;
        args[0] = words[1];
        return -1;
    }
    if (count == 2 && w == "/sm")
    {
        *id = 58;
        args[0] = words[1];
        return -1;
    }

    if (w == "/resetstate")
    {
        *id = 61;
        return -1;
    }
    if (w == "/resetskill")
    {
        *id = 62;
        args[0] = count >= 2 ? words[1] : "1";
        return -1;
    }
    if (count == 4 && IsOneOf(w, {"/changemaptype", "/cmt"}))
    {
        *id = 63;
        for (int i = 0; i < 3; ++i)
            args[i] = words[i + 1];
        return -1;
    }
    struct Plain
    {
        std::initializer_list<const char*> texts;
        int id;
    };
    const Plain kPlainFirst[] = {
        {{"/emblem", "/엠블렘", "/앰블렘", "/dpaqmffpa", "/doaqmffpa"}, 64},
        {{"/hide"}, 88},
        {{"/폰트", "/font"}, 92},
    };
    for (const Plain& p : kPlainFirst)
        if (IsOneOf(w, p.texts))
        {
            *id = p.id;
            return -1;
        }
    if (w == "/mineffect" || w == MsgStr(698))
    {
        *id = 227;
        return -1;
    }
    if (count == 2 && (w == "/remove" || w == "/summon"))
    {
        *id = w == "/remove" ? 93 : 96;
        args[0] = words[1];
        return -1;
    }
    if (w == "/shift")
    {
        // The caller's array holds three texts: words after the third argument are ignored.
        *id = 94;
        for (size_t i = 1; i < count && i <= 3; ++i)
            args[i - 1] = words[i];
        return -1;
    }
    if (count == 2 && (w == "/recall" || w == "/check" || w == "/rc"))
    {
        *id = w == "/recall" ? 95 : w == "/check" ? 141 : 142;
        args[0] = words[1];
        return -1;
    }
    if (IsOneOf(w, {"/요금"}))
    {
        *id = 99;
        return -1;
    }
    if (IsOneOf(w, {"/이름표시", "/showname"}))
    {
        *id = 106;
        return 0;
    }

    struct Stat
    {
        const char* text;
        int msg;
        int stat;
    };
    static const Stat kStats[] = {
        {"/str+", 30, 13},   {"/agi+", 30, 14},   {"/luk+", 30, 18},   {"/int+", 30, 16},
        {"/vit+", 30, 15},   {"/dex+", 30, 17},   {"/pow+", 314, 219}, {"/sta+", 314, 220},
        {"/wis+", 314, 221}, {"/spl+", 314, 222}, {"/con+", 314, 223}, {"/crt+", 314, 224},
    };
    if (count >= 2)
        for (const Stat& s : kStats)
            if (w == s.text)
            {
                *id = 135;
                h.SendGameModeMsg(s.msg, s.stat, std::atoi(words[1].c_str()), 0);
                return 0;
            }

    if (w == "/hi")
    {
        *id = 149;
        if (count >= 2)
        {
            args[0] = words[1];
            h.SetCurrentChatText(JoinWords(words, 1, true));
        }
        return -1;
    }
    const bool invite = IsOneOf(w, {"/초대", "/cheo", "/invite"});
    if (invite || IsOneOf(w, {"/길드초대", "/rlfemcheo", "/guildinvite"}))
    {
        *id = invite ? 182 : 209;
        const char* blank = std::strchr(line, ' ');
        if (!blank)
            h.SetCurrentChatText(MsgStr(invite ? 2532 : 2533));
        else
            args[0] = blank + 1;
        return -1;
    }
    if (count >= 2 && w == "/web")
    {
        *id = 206;
        args[0] = words[1];
        return 0;
    }
    if (count >= 3 && (w == "/navi" || w == "/navigation"))
    {
        *id = 207;
        args[0] = words[1];
        args[1] = words[2];
        return -1;
    }
    if (count >= 4 && (w == "/navi2" || w == "/navigation2"))
    {
        *id = 208;
        for (int i = 0; i < 3; ++i)
            args[i] = words[i + 1];
        return -1;
    }
    if (w == "/naviopen")
    {
        *id = 215;
        return -1;
    }
    if (count >= 2 && (w == "/cl" || w == "/clanchat"))
    {
        *id = 212;
        args[0] = After(line, w == "/cl" ? 3 : 9);
        return -1;
    }
    if (w == MsgStr(2527))
    {
        *id = 214;
        return -1;
    }
    const Plain kPlainSecond[] = {
        {{"/cashshop"}, 216}, {{"/roulette"}, 218}, {{"/quake"}, 219}, {{"/트윗", "/트위터", "/twitter"}, 220},
        {{"/매크로등록", "/macro_register", "/mr"}, 222},
    };
    for (const Plain& p : kPlainSecond)
        if (IsOneOf(w, p.texts))
        {
            *id = p.id;
            return -1;
        }
    const bool preview = IsOneOf(w, {"/매크로확인", "/macro_preview", "/mp"});
    if (preview || IsOneOf(w, {"/매크로신고", "/macro_detector", "/md"}))
    {
        *id = preview ? 223 : 224;
        args[0] = word(1);
        return -1;
    }
    if (count >= 3 && w == "/setcamera")
    {
        *id = 226;
        args[0] = words[1];
        args[1] = words[2];
        if (count == 4)
            args[2] = words[3];
        return -1;
    }
    const Plain kPlainThird[] = {
        {{"/resetcooltime", "/rct"}, 228},          {{"/call", "/호출"}, 229},
        {{"/환복", "/changedress", "/nocosplay"}, 237}, {{"/노점보기", "/showshop"}, 248},
    };
    for (const Plain& p : kPlainThird)
        if (IsOneOf(w, p.texts))
        {
            *id = p.id;
            return -1;
        }
    if (w == "/prison")
    {
        *id = 249;
        args[0] = word(1);
        return -1;
    }
    const Plain kPlainFourth[] = {
        {{"/계정한정", "/accountlimitedtool"}, 250},
        {{"/모험가중개소", "/중개소", "/agency"}, 235},
    };
    for (const Plain& p : kPlainFourth)
        if (IsOneOf(w, p.texts))
        {
            *id = p.id;
            return -1;
        }
    if (w == "/removeon")
    {
        *id = 252;
        args[0] = count >= 2 ? words[1] : "0";
        args[1] = count >= 3 ? words[2] : "0";
        return -1;
    }
    if (w == "/removeoff")
    {
        *id = 253;
        args[0] = word(1);
        return -1;
    }

    *id = LookupChatCommand(w.c_str());
    return -1;
}
