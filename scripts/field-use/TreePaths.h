#pragma once

#include "clang/Basic/SourceManager.h"
#include "llvm/ADT/DenseMap.h"

#include <string>

namespace fielduse
{

// The plugin is written in clang's own terms.
using namespace clang;

// The file of a location relative to the tree's root, empty outside the tree and in its
// build folder; one lookup per file.
class TreePaths
{
public:
    TreePaths(const SourceManager& sm, std::string root) : m_sm(sm), m_root(std::move(root)) {}

    std::string TreeFile(SourceLocation loc);

private:
    const SourceManager& m_sm;
    std::string m_root;
    llvm::DenseMap<FileID, std::string> m_files;
};

} // namespace fielduse
