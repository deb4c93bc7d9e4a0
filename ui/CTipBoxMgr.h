#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct lua_State;

// One marker drawn over a tip's picture: icon type (6 a dotted path), blink flag, start
// and end points in tip window pixels, and the travel time in seconds (for type 6 the
// number of dots, 5 when 0).
struct STipEffect
{
    int type = 0;
    int blink = 0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    float value = 0.0f;
};

// One tip: its caption (the part before the first "#" is what lists show; the whole text
// is what a search matches), whether it takes part in the random pick and searches, its
// picture (a bitmap path under the interface folder or a sprite name), its pages, the
// picture's cell (1..9 of a 3 x 3 grid) and scale in percent, and its markers.
struct STipInfo
{
    std::string text;
    bool listed = false;
    std::string image;
    std::vector<std::string> pages;
    int cell = 0;
    int scalePercent = 0;
    std::vector<STipEffect> effects;
};

// The in-game help tips. A tip script ("System\tipbox.lua", else "System\tipbox.lub",
// read from the disk only) fills them once at start-up through AddTip, AddPage,
// AddImgcoord and AddPageEx and reports through its global main. The tip window reads the
// current tip and the picture layout fields directly.
class CTipBoxMgr
{
public:
    static constexpr int kRandomIdLimit = 1000;
    static constexpr const char* kScript = "System\\tipbox.lua";
    static constexpr const char* kCompiledScript = "System\\tipbox.lub";

    // The size of a picture: a bitmap path (with ".bmp") or a sprite path (without
    // ".spr"); false when it cannot be loaded.
    using PictureSize = std::function<bool(const std::string& path, bool sprite, int* width, int* height)>;
    // The message box of a failed load (text and title in the client's code page).
    using ErrorBox = std::function<void(const std::string& text, const std::string& title)>;

    CTipBoxMgr();
    virtual ~CTipBoxMgr() = default;

    static bool CreateInstance();
    static void DestroyInstance();

    // Runs the tip script; true when its main reported success. The tips the script added
    // before a failure stay.
    bool LoadTipBox();
    // Runs a script given as text (the loader's work after reading the file).
    bool LoadTipScript(const std::vector<char>& bytes, const char* chunkName, bool allowBinary);

    // A random listed tip below id 1000 becomes current; the empty tip (without picture)
    // when there is none.
    STipInfo& PickRandomTip();
    void SelectTip(int id);
    const std::string& GetTipText(int id) const;
    // The ids of the listed tips whose whole text holds the query (case-sensitive,
    // double-byte aware), ascending.
    std::vector<int>& SearchTips(const std::string& query);
    bool IsLastPage() const;
    bool HasEffects() const { return !current.effects.empty(); }
    bool HasSearchResult() const { return !candidates.empty(); }
    void UpdateImageLayout();

    void AddTip(int id, const std::string& text, int listed, const std::string& image);
    void AddPage(int id, const std::string& text);
    void AddImgcoord(int id, int cell, int scalePercent);
    void AddPageEx(int id, const STipEffect& effect);

    // Replace the picture lookup and the error box (tests); empty restores the defaults.
    void SetPictureSize(PictureSize size) { m_pictureSize = std::move(size); }
    void SetErrorBox(ErrorBox box) { m_errorBox = std::move(box); }
    // Called with the script's state before the script runs (a harness's own limits).
    void SetStatePreparer(std::function<void(lua_State*)> prepare) { m_prepareState = std::move(prepare); }

    std::map<int, STipInfo> tips;
    std::vector<int> candidates;
    STipInfo current;
    int imageKind = 2;
    float imageX = 0.0f;
    float imageY = 0.0f;
    float imageWidth = 0.0f;
    float imageHeight = 0.0f;
    int clipX = 0;
    int clipY = 0;
    float imageScale = 0.0f;
    std::string imagePath;
    int pageIndex = 0;
    bool isValid = false;
    STipInfo emptyTip;

private:
    // One script file read for the loader: its bytes, its name and whether a compiled
    // chunk may stand in it.
    struct ScriptFile
    {
        std::vector<char> bytes;
        const char* name = "";
        bool allowBinary = false;
    };
    // Reads one file for the loader; false when it cannot be read.
    using ScriptReader = std::function<bool(ScriptFile* out)>;
    // Runs the first file that can be read and compiles, with its main; the files after it
    // are not read.
    bool RunTipScript(const std::vector<ScriptReader>& readers);

    static int LuaAddTip(lua_State* L);
    static int LuaAddPage(lua_State* L);
    static int LuaAddImgcoord(lua_State* L);
    static int LuaAddPageEx(lua_State* L);
    void ShowError(const std::string& text) const;
    bool PictureSizeOf(const std::string& path, bool sprite, int* width, int* height) const;

    PictureSize m_pictureSize;
    ErrorBox m_errorBox;
    std::function<void(lua_State*)> m_prepareState;
};

extern CTipBoxMgr* g_tipBoxMgr;
