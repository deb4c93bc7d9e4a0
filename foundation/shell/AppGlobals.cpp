#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

std::atomic<int> g_quitFlag{0};
std::map<int, int64_t> g_clientCounters;
int g_loginStartState = 0;
int g_serverType = 1;
std::string g_currentDirectory;
bool g_exitWebPageFlag = false;
const char* const kServiceHomePage = "https://www.velkaris.example/";

CShellHooks g_shellHooks;
