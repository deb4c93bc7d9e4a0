#include "data/signboard/CSignBoardMgr.h"

#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/AsciiCase.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <optional>

CSignBoardMgr* g_signBoardMgr = nullptr;
CSignBoardMgr::Hooks CSignBoardMgr::s_hooks;

namespace
{

// One row as the script gives it; a text the script leaves nil stays empty here, which
// is how a later row knows to take the first row's.
struct SignBoardRow
{
    std::optional<std::string> mapName;
    int cellX = 0;
    int cellY = 0;
    int height = 0;
    int kind = 0;
    std::optional<std::string> resourcePath;
    std::optional<std::string> text;
    std::optional<std::string> colorText;
};

std::optional<std::string> Kept(const char* text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// Every value starts afresh, so a row the script cannot deliver never takes the row
// before's values: the answer is false and the row is dropped.
bool ReadSignBoardRow(CLuaBridge& lua, int row, SignBoardRow& out)
{
    const char* mapName = nullptr;
    const char* resourcePath = nullptr;
    const char* text = nullptr;
    const char* colorText = nullptr;
    int cellX = 0, cellY = 0, height = 0, kind = 0;
    if (!lua.CallFunc("GetSignBoardListTable", "d>sddddsss", row, &mapName, &cellX, &cellY, &height, &kind,
                      &resourcePath, &text, &colorText))
        return false;
    // The texts live only until the next call on the bridge.
    out = SignBoardRow{Kept(mapName),      cellX,      cellY,          height, kind,
                       Kept(resourcePath), Kept(text), Kept(colorText)};
    return true;
}

} // namespace

bool CSignBoardMgr::CreateInstance()
{
    if (g_signBoardMgr)
        return false;
    g_signBoardMgr = new CSignBoardMgr;
    g_signBoardMgr->isReady = true;
    return true;
}

void CSignBoardMgr::DestroyInstance()
{
    delete g_signBoardMgr;
    g_signBoardMgr = nullptr;
}

void CSignBoardMgr::Init()
{
    LoadList(g_sessionMgr.m_sessionLua);
    CreateSignBoards();
}

void CSignBoardMgr::LoadList(CLuaBridge* lua)
{
    entries.clear();
    if (!lua || !lua->IsOpen() || !lua->HasFunction("GetSignBoardListTable"))
        return;
    SignBoardRow defaults;
    if (!ReadSignBoardRow(*lua, 1, defaults))
        defaults = SignBoardRow{};
    int count = 0;
    if (!lua->CallFunc("GetTableSizeForC", "s>d", kListTable, &count))
        return;
    count = std::min(count, kMaxRows);
    int failedInARow = 0;
    for (int n = 2; n <= count && failedInARow < kMaxFailedRows; ++n)
    {
        SignBoardRow row;
        if (!ReadSignBoardRow(*lua, n, row))
        {
            ++failedInARow;
            continue;
        }
        failedInARow = 0;
        SIGNBOARD_ENTRY entry;
        entry.cellX = row.cellX;
        entry.cellY = row.cellY;
        entry.heightOffset = row.height < INT32_MIN + 3 ? INT32_MIN : row.height - 3;
        entry.mapName = row.mapName.value_or("");
        if (row.kind == KIND_ICON || row.kind == KIND_SIGN)
            entry.kind = row.kind;
        else
            entry.kind = KIND_PICTURE;
        if (entry.kind == KIND_SIGN)
        {
            entry.text = row.text ? *row.text : defaults.text.value_or("");
            entry.colorText = row.colorText ? *row.colorText : defaults.colorText.value_or("");
        }
        else
        {
            entry.text = row.text.value_or("");
            entry.colorText = row.colorText.value_or("");
        }
        entry.resourcePath = row.resourcePath ? *row.resourcePath : defaults.resourcePath.value_or("");
        entries.push_back(std::move(entry));
    }
}

std::string CSignBoardMgr::MapKey(const std::string& name)
{
    std::string key = name.substr(0, name.find(".rsw"));
    ToLowerAscii(key);
    return key;
}

std::vector<const SIGNBOARD_ENTRY*> CSignBoardMgr::EntriesOf(const std::string& worldName) const
{
    std::vector<const SIGNBOARD_ENTRY*> found;
    const std::string key = MapKey(worldName);
    for (const SIGNBOARD_ENTRY& entry : entries)
        if (MapKey(entry.mapName) == key)
            found.push_back(&entry);
    return found;
}

void CSignBoardMgr::CreateSignBoards() const
{
    if (!s_hooks.worldName || !s_hooks.place)
        return;
    const std::string world = s_hooks.worldName();
    if (world.empty())
        return;
    for (const SIGNBOARD_ENTRY* entry : EntriesOf(world))
        s_hooks.place(*entry);
}
