#pragma once

#include <string>
#include <string_view>

namespace platform
{

// Where a program name is resolved (see Path::ToHost).
struct PathOptions
{
    // Host folder (UTF-8) the name is resolved in; empty: the current folder.
    std::string base;
    // Accept "Z:\..." (the host root, as CurrentDirectory gives it) and "/...".
    // Off by default: a name from data or a peer must stay below the base.
    bool allowAbsolute = false;
};

// Maps the program's file names onto the Linux disk. The program writes names as bytes
// of the ANSI code page, with '\' or '/' between components and in any letter case;
// the disk holds UTF-8 names. A name is resolved below a base folder (the current
// folder unless told otherwise) and can never reach outside it.
class Path
{
public:
    using Options = PathOptions;

    // The host path (UTF-8, absolute) for a program name, or an empty string when the
    // name is refused: '..' leaving the base, an absolute or drive-qualified name not
    // asked for, a zero byte, or a ':' inside a component.
    // Each component loses its trailing blanks and dots ("data.dpk " is "data.dpk") and
    // is matched against the disk case-insensitively (ASCII letters); components that do
    // not exist yet are kept as written, so the result also names files to be created.
    static std::string ToHost(std::string_view acpPath, const Options& options = {});
    static std::string ToHost(std::string_view acpPath, const std::string& base)
    {
        return ToHost(acpPath, Options{base, false});
    }

    // The current folder as the program sees it: "Z:\home\...\folder" in the ANSI page.
    // Empty when the folder's name cannot be written in that page.
    static std::string CurrentDirectory();
    // The current folder as a host path.
    static std::string CurrentHostDirectory();
    // Where a program name lies on the disk, for a message to the user: the absolute host
    // path in the ANSI page ("/home/.../Replay/first.rrf"); the name as given when it is
    // refused or the path cannot be written in that page.
    static std::string ShownHostPath(std::string_view acpPath);

    // Folder listings are cached per folder for the case-insensitive lookup. The file
    // layer drops a folder's listing whenever it creates, removes or renames in it;
    // code that changes the disk by other means may call this too.
    static void Forget(const std::string& hostDirectory);
    static void ForgetAll();

    // Splits a program name at its last '\' or '/' (stepping double-byte characters, so
    // a trail byte that looks like '\' does not split): "a\b\*.txt" gives "a\b" and
    // "*.txt"; a name without a separator gives "" and the name.
    static void SplitLast(std::string_view acpPath, std::string_view& folder, std::string_view& name);

    // The folder part of a host path ("/a/b" for "/a/b/c").
    static std::string HostParent(const std::string& hostPath);

    // ASCII-only case folding, the rule for every name comparison of the layer.
    static std::string FoldAscii(std::string_view text);
};

} // namespace platform
