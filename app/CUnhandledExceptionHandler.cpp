#include "app/CUnhandledExceptionHandler.h"
#include "foundation/shell/AppGlobals.h"

#include "platform/system/CrashHandler.h"
#include "platform/system/Process.h"

#include <cstring>

using platform::CrashHandler;

CUnhandledExceptionHandler* CUnhandledExceptionHandler::s_instance = nullptr;

const char* volatile g_drawSourceFile = nullptr;
volatile int g_drawSourceLine = 0;
volatile int32_t g_effectLaunchInfo[32] = {};
char g_crashJobName[64] = "";
char g_crashMapName[64] = "";
volatile int g_crashPlayerX = 0, g_crashPlayerY = 0;
volatile int g_crashInGameMode = 0;

std::string CUnhandledExceptionHandler::ReportPath()
{
    std::string base = platform::Process::ExecutablePath();
    const size_t slash = base.rfind('/');
    if (slash != std::string::npos)
        base = base.substr(slash + 1);
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0)
        base = base.substr(0, dot);
    if (base.empty())
        base = "velkaris";
    const std::string folder = g_currentDirectory.empty() ? "." : g_currentDirectory;
    return folder + "/" + base + "_crash.txt";
}

void CUnhandledExceptionHandler::AppendGameState(char* r, size_t cap)
{
    CrashHandler::Append(r, cap, "\r\nLaunch Info \r\n");
    for (int line = 0; line < 4; ++line)
    {
        for (int i = 0; i < 8; ++i)
        {
            CrashHandler::AppendHex(r, cap, static_cast<uint16_t>(g_effectLaunchInfo[line * 8 + i]), 4);
            CrashHandler::Append(r, cap, " ");
        }
        CrashHandler::Append(r, cap, "\r\n");
    }
    CrashHandler::Append(r, cap, "\r\nJob : ");
    CrashHandler::Append(r, cap, g_crashJobName);
    CrashHandler::Append(r, cap, "\r\n");
    if (g_crashInGameMode)
    {
        CrashHandler::Append(r, cap, "\r\n");
        CrashHandler::Append(r, cap, g_crashMapName);
        CrashHandler::Append(r, cap, " ");
        CrashHandler::AppendDec(r, cap, g_crashPlayerX);
        CrashHandler::Append(r, cap, " ");
        CrashHandler::AppendDec(r, cap, g_crashPlayerY);
        CrashHandler::Append(r, cap, "\r\n");
    }
    const char* file = g_drawSourceFile;
    if (file)
    {
        const char* slash = std::strrchr(file, '\\');
        const char* slash2 = std::strrchr(file, '/');
        if (slash2 && (!slash || slash2 > slash))
            slash = slash2;
        file = slash ? slash + 1 : file;
    }
    CrashHandler::Append(r, cap, "\r\n");
    CrashHandler::Append(r, cap, file ? file : "");
    CrashHandler::Append(r, cap, " ");
    CrashHandler::AppendDec(r, cap, g_drawSourceLine);
    CrashHandler::Append(r, cap, "\r\n");
}

namespace
{

void CopyCrashText(char* to, size_t size, const char* text)
{
    std::strncpy(to, text ? text : "", size - 1);
    to[size - 1] = '\0';
}

} // namespace

void CUnhandledExceptionHandler::NoteJobName(const char* name)
{
    CopyCrashText(g_crashJobName, sizeof g_crashJobName, name);
}

void CUnhandledExceptionHandler::NoteMap(const char* mapName, int x, int y)
{
    CopyCrashText(g_crashMapName, sizeof g_crashMapName, mapName);
    g_crashPlayerX = x;
    g_crashPlayerY = y;
    g_crashInGameMode = 1;
}

void CUnhandledExceptionHandler::NoteMapLeft()
{
    g_crashInGameMode = 0;
}

bool CUnhandledExceptionHandler::Install(Callback callback)
{
    if (s_instance)
        return false;
    const std::string path = ReportPath();
    if (!CrashHandler::Install(path.c_str(), AppendGameState, callback))
        return false;
    s_instance = new CUnhandledExceptionHandler;
    return true;
}

void CUnhandledExceptionHandler::Remove()
{
    delete s_instance;
    s_instance = nullptr;
    CrashHandler::Remove();
}
