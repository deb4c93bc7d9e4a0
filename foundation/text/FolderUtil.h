#pragma once

#include <list>
#include <string>
#include <vector>

// Folder operations on program names ('\' separated, code-page bytes), resolved where
// the file manager resolves disk names. Names never leave that folder: '..' past it,
// absolute and drive-qualified names are refused, and symbolic links are never
// followed when a tree is deleted.

// Appends the files and folders that folder + pattern matches, without "." and "..".
void ListFiles(std::list<std::string>& out, const char* folder, const char* pattern);
void ListFilesToVector(std::vector<std::string>& out, const char* folder, const char* pattern);

// Removes the folder with everything below it; failures are ignored.
void DeleteFolderTree(const char* folder);

// Creates every missing folder of the path, shortest first. False for an empty path or
// when a folder cannot be made.
bool CreateDirectories(std::string path);

// The path itself when no file has that name, else the first free "name(n).ext"; the
// folders are created and the name found is taken by creating an empty file there.
std::string* MakeUniqueFileName(std::string* out, const std::string& path);
