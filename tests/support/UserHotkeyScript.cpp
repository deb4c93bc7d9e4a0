#include "tests/support/UserHotkeyScript.h"

namespace testsupport
{

namespace
{

constexpr const char* kScript = R"(
user = {}
original = {}
for t = 1, 4 do
  user[t] = {}
  original[t] = {}
  for i = 0, 2 do original[t][i] = "Action " .. t .. "-" .. i end
end
log = ""
function GetOriginalHotKeyListSize(t) return 3 end
function GetUserHotKeyInfo(t, i)
  local u = user[t][i]
  if u then return u[1], u[2], u[3], u[3] end
  return 0, 0, "", ""
end
function GetOriginalHotKeyInfo(t, i) return 1, 0, "K", original[t][i] end
function ChangeUserHotKey(t, i, desc, k1, k2)
  user[t][i] = { k1, k2, desc }
  log = log .. t .. "," .. i .. "," .. desc .. "," .. k1 .. "," .. k2 .. ";"
end
function SaveUserHotKeys2(f) log = log .. "save " .. f .. ";" end
function ClearUserHotKeys(f)
  for t = 1, 4 do user[t] = {} end
  log = log .. "clear;"
end
)";

} // namespace

UserHotkeyScript::UserHotkeyScript()
{
    m_lua.Open();
    Run(kScript);
}

bool UserHotkeyScript::Run(const std::string& chunk)
{
    return m_lua.RunBuffer(chunk.c_str(), static_cast<int>(chunk.size()));
}

std::string UserHotkeyScript::TakeLog()
{
    std::string log;
    m_lua.GetGlobalString(&log, "log");
    Run("log = ''");
    return log;
}

} // namespace testsupport
