#include "ui/CTipBoxMgr.h"

#include "foundation/lua/LuaNumberToInt.h"
#include "foundation/lua/LuaSandbox.h"
#include "foundation/lua/LuaScriptSource.h"
#include "foundation/lua/NLuaState.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"
#include "platform/ui/MessageBox.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "resource/CSprRes.h"
#include "resource/SprImg.h"

#include <lua.hpp>

#include <cstring>
#include <new>

CTipBoxMgr* g_tipBoxMgr = nullptr;

namespace
{

// The picture panel of the tip window: 3 x 3 cells of 80 by 320 / 3 pixels, the first
// centred at (40, 70.33333); bitmaps stay right of x 1 and below y 17, sprites left of
// x 240 and above y 320.
constexpr float kCellWidth = 80.0f;
constexpr float kCellHeight = 106.666664f;
constexpr float kFirstCentreX = 40.0f;
constexpr float kFirstCentreY = 70.33333f;
constexpr float kBitmapLeft = 1.0f;
constexpr float kBitmapTop = 17.0f;
constexpr float kSpriteRight = 240.0f;
constexpr float kSpriteBottom = 320.0f;
constexpr const char* kTipBoxTitle = "TipBox";
// A script that has not finished after this many instructions is stopped: the tips are
// data, and a loop without end must not hold up the start-up.
constexpr int kInstructionBudget = 10'000'000;

CTipBoxMgr* Manager(lua_State* L)
{
    return static_cast<CTipBoxMgr*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int Answer(lua_State* L, bool ok, const char* text)
{
    lua_pushboolean(L, ok ? 1 : 0);
    lua_pushstring(L, text);
    return 2;
}

void StopLongScript(lua_State* L, lua_Debug*)
{
    luaL_error(L, "tip script ran too long");
}

int ToInt(lua_State* L, int index)
{
    return LuaNumberToInt(lua_tonumber(L, index));
}

const char* BitmapFolder()
{
    static const std::string folder = platform::AcpLiteral("유저인터페이스\\");
    return folder.c_str();
}

} // namespace

CTipBoxMgr::CTipBoxMgr() : isValid(true) {}

bool CTipBoxMgr::CreateInstance()
{
    if (g_tipBoxMgr)
        return false;
    g_tipBoxMgr = new (std::nothrow) CTipBoxMgr;
    return g_tipBoxMgr && g_tipBoxMgr->isValid;
}

void CTipBoxMgr::DestroyInstance()
{
    delete g_tipBoxMgr;
    g_tipBoxMgr = nullptr;
}

void CTipBoxMgr::ShowError(const std::string& text) const
{
    if (m_errorBox)
        m_errorBox(text, kTipBoxTitle);
    else
        platform::MessageBox::Show(platform::CodePage::ToUtf8(text), kTipBoxTitle);
}

bool CTipBoxMgr::LoadTipBox()
{
    // The plain script first; the other file is read only when the plain one cannot be
    // read or does not compile. Precompiled chunks are trusted only from the packed
    // archives, never from a loose file.
    const auto reader = [](const char* name)
    {
        return [name](ScriptFile* out)
        {
            LuaScriptSource::File file;
            if (!LuaScriptSource::Current().Load(name, false, true, &file))
                return false;
            *out = {std::move(file.bytes), name, file.fromArchive};
            return true;
        };
    };
    return RunTipScript({reader(kScript), reader(kCompiledScript)});
}

bool CTipBoxMgr::LoadTipScript(const std::vector<char>& bytes, const char* chunkName, bool allowBinary)
{
    return RunTipScript({[&](ScriptFile* out)
                         {
                             *out = {bytes, chunkName, allowBinary};
                             return true;
                         }});
}

bool CTipBoxMgr::RunTipScript(const std::vector<ScriptReader>& readers)
{
    NLuaState state;
    if (!state.IsOk())
        return false;
    lua_State* L = state.GetState();
    const struct
    {
        const char* name;
        lua_CFunction function;
    } functions[] = {
        {"AddTip", LuaAddTip},
        {"AddImgcoord", LuaAddImgcoord},
        {"AddPageEx", LuaAddPageEx},
        {"AddPage", LuaAddPage},
    };
    for (const auto& f : functions)
    {
        lua_pushlightuserdata(L, this);
        lua_pushcclosure(L, f.function, 1);
        lua_setglobal(L, f.name);
    }
    lua_sethook(L, StopLongScript, LUA_MASKCOUNT, kInstructionBudget);
    if (m_prepareState)
        m_prepareState(L);
    int status = -1;
    for (const ScriptReader& read : readers)
    {
        ScriptFile file;
        if (!read(&file))
            continue;
        // The error of a file that did not compile gives way to the next file's attempt.
        if (status != -1)
            lua_pop(L, 1);
        const std::string chunk = std::string("@") + file.name;
        status =
            LuaSandbox::LoadChunk(L, file.bytes.data(), file.bytes.size(), chunk.c_str(), file.allowBinary);
        if (status == 0)
            break;
    }
    if (status == -1)
    {
        ShowError(std::string("cannot open ") + kCompiledScript);
        return false;
    }
    if (status == 0)
        status = lua_pcall(L, 0, 0, 0);
    if (status == 0)
    {
        lua_getglobal(L, "main");
        status = lua_pcall(L, 0, 2, 0);
    }
    if (status != 0)
    {
        const char* error = lua_tostring(L, -1);
        ShowError(error ? error : "tip script error");
        return false;
    }
    if (!lua_isstring(L, -1))
    {
        ShowError("second return value is not string...");
        return false;
    }
    if (!lua_toboolean(L, -2))
    {
        ShowError(std::string("error found :") + lua_tostring(L, -1));
        return false;
    }
    return true;
}

int CTipBoxMgr::LuaAddTip(lua_State* L)
{
    if (!lua_isstring(L, 4))
        return Answer(L, false, "4th argment is must string");
    if (!lua_isnumber(L, 3))
        return Answer(L, false, "3nd argment is must number");
    if (!lua_isstring(L, 2))
        return Answer(L, false, "2st argment is must string");
    if (!lua_isnumber(L, 1) || ToInt(L, 1) == 0)
        return Answer(L, false, "1st argment is must number");
    const char* text = lua_tostring(L, 2);
    const char* image = lua_tostring(L, 4);
    Manager(L)->AddTip(ToInt(L, 1), text, ToInt(L, 3), image);
    return Answer(L, true, "good");
}

int CTipBoxMgr::LuaAddPage(lua_State* L)
{
    if (!lua_isnumber(L, 1))
        return Answer(L, false, "1st argment is must number");
    if (!lua_isstring(L, 2))
        return Answer(L, false, "2st argment is must string");
    const char* text = lua_tostring(L, 2);
    Manager(L)->AddPage(ToInt(L, 1), text);
    return Answer(L, true, "good");
}

int CTipBoxMgr::LuaAddImgcoord(lua_State* L)
{
    if (!lua_isnumber(L, 3))
        return Answer(L, false, "3nd argment is must number");
    if (!lua_isnumber(L, 2))
        return Answer(L, false, "2nd argment is must number");
    if (!lua_isnumber(L, 1))
        return Answer(L, false, "1st argment is must number");
    Manager(L)->AddImgcoord(ToInt(L, 1), ToInt(L, 2), ToInt(L, 3));
    return Answer(L, true, "good");
}

int CTipBoxMgr::LuaAddPageEx(lua_State* L)
{
    static const char* const kErrors[8] = {
        "1st argment is must number", "2st argment is must number", "3st argment is must number",
        "4st argment is must number", "5st argment is must number", "6st argment is must number",
        "7nd argment is must number", "8nd argment is must number",
    };
    for (int arg = 8; arg >= 1; --arg)
        if (!lua_isnumber(L, arg))
            return Answer(L, false, kErrors[arg - 1]);
    const int id = ToInt(L, 1);
    const STipEffect effect{ToInt(L, 2),
                            ToInt(L, 3),
                            ToInt(L, 4),
                            ToInt(L, 5),
                            ToInt(L, 6),
                            ToInt(L, 7),
                            static_cast<float>(lua_tonumber(L, 8))};
    if (effect.type != -1 && id > 0)
        Manager(L)->AddPageEx(id, effect);
    return Answer(L, true, "good");
}

void CTipBoxMgr::AddTip(int id, const std::string& text, int listed, const std::string& image)
{
    STipInfo& tip = tips[id];
    tip.text = text;
    tip.listed = listed == 1;
    tip.image = image;
}

void CTipBoxMgr::AddPage(int id, const std::string& text)
{
    std::string page;
    page.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            page += '\n';
            ++i;
        }
        else
            page += text[i];
    }
    tips[id].pages.push_back(std::move(page));
}

void CTipBoxMgr::AddImgcoord(int id, int cell, int scalePercent)
{
    STipInfo& tip = tips[id];
    tip.cell = cell;
    tip.scalePercent = scalePercent;
}

void CTipBoxMgr::AddPageEx(int id, const STipEffect& effect)
{
    tips[id].effects.push_back(effect);
}

STipInfo& CTipBoxMgr::PickRandomTip()
{
    candidates.clear();
    for (const auto& [id, tip] : tips)
        if (id < kRandomIdLimit && tip.listed)
            candidates.push_back(id);
    pageIndex = 0;
    if (candidates.empty())
    {
        // Nothing to pick (a script that failed, or tips only above the limit): the window
        // still needs a current tip, and it shows no picture for this one.
        current = emptyTip;
        imageKind = 2;
        return current;
    }
    const size_t index = static_cast<size_t>(platform::Random::Next()) % candidates.size();
    current = tips[candidates[index]];
    UpdateImageLayout();
    return current;
}

void CTipBoxMgr::SelectTip(int id)
{
    pageIndex = 0;
    if (auto it = tips.find(id); it != tips.end())
        current = it->second;
    UpdateImageLayout();
}

const std::string& CTipBoxMgr::GetTipText(int id) const
{
    auto it = tips.find(id);
    return it != tips.end() ? it->second.text : emptyTip.text;
}

std::vector<int>& CTipBoxMgr::SearchTips(const std::string& query)
{
    candidates.clear();
    for (const auto& [id, tip] : tips)
    {
        if (!tip.listed)
            continue;
        // Matches start only on character boundaries: the second byte of a double-byte
        // character never begins one.
        const std::string& text = tip.text;
        bool found = query.empty();
        for (size_t at = 0; !found && at + query.size() <= text.size();)
        {
            if (text.compare(at, query.size(), query) == 0)
                found = true;
            else
                at += platform::CodePage::IsLeadByte(static_cast<uint8_t>(text[at])) && at + 1 < text.size()
                          ? 2
                          : 1;
        }
        if (found)
            candidates.push_back(id);
    }
    return candidates;
}

bool CTipBoxMgr::IsLastPage() const
{
    return pageIndex == static_cast<int>(current.pages.size()) - 1;
}

bool CTipBoxMgr::PictureSizeOf(const std::string& path, bool sprite, int* width, int* height) const
{
    if (m_pictureSize)
        return m_pictureSize(path, sprite, width, height);
    CResMgr* res = CResMgr::GetInstance();
    if (!res)
        return false;
    if (!sprite)
    {
        const auto* bitmap = dynamic_cast<CBitmapRes*>(res->GetStr(path));
        if (!bitmap)
            return false;
        *width = static_cast<int>(bitmap->GetWidth());
        *height = static_cast<int>(bitmap->GetHeight());
        return true;
    }
    const auto* spr = dynamic_cast<CSprRes*>(res->GetStr(path + ".spr"));
    const SprImg* first = spr ? spr->GetImage(0, 0) : nullptr;
    if (!first)
        return false;
    *width = first->width;
    *height = first->height;
    return true;
}

void CTipBoxMgr::UpdateImageLayout()
{
    if (current.image.empty())
    {
        imageKind = 2;
        return;
    }
    const int c = current.cell - 1;
    imageX = static_cast<float>(c % 3) * kCellWidth + kFirstCentreX;
    imageY = static_cast<float>(c / 3) * kCellHeight + kFirstCentreY;
    const float s = static_cast<float>(current.scalePercent) * 0.01f;
    int width = 0, height = 0;
    if (current.image.find(BitmapFolder()) != std::string::npos)
    {
        imagePath = current.image + ".bmp";
        if (!PictureSizeOf(imagePath, false, &width, &height))
        {
            // A picture that does not load is not shown at all.
            imageKind = 2;
            return;
        }
        imageX -= static_cast<float>(width) * 0.5f * s;
        imageY -= static_cast<float>(height) * 0.5f * s;
        clipX = 0;
        clipY = 0;
        if (imageX < kBitmapLeft)
        {
            clipX = static_cast<int>(kBitmapLeft - imageX);
            imageX = kBitmapLeft;
        }
        if (imageY < kBitmapTop)
        {
            clipY = static_cast<int>(kBitmapTop - imageY);
            imageY = kBitmapTop;
        }
        imageKind = 0;
    }
    else
    {
        imagePath = "sprite\\" + current.image;
        if (!PictureSizeOf(imagePath, true, &width, &height))
        {
            imageKind = 2;
            return;
        }
        imageX -= static_cast<float>(width) * 0.5f * s;
        imageY -= static_cast<float>(height) * 0.5f * s;
        if (imageX + static_cast<float>(width) * s > kSpriteRight)
            imageX -= imageX + static_cast<float>(width) * s - kSpriteRight;
        if (imageY + static_cast<float>(height) * s > kSpriteBottom)
            imageY -= imageY + static_cast<float>(height) * s - kSpriteBottom;
        imageKind = 1;
    }
    imageWidth = static_cast<float>(width) * s;
    imageHeight = static_cast<float>(height) * s;
    imageScale = s;
}
