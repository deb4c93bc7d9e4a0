#include "FieldUseAction.h"

#include "FieldUseConsumer.h"

#include "clang/Frontend/CompilerInstance.h"
#include "clang/Frontend/FrontendPluginRegistry.h"

using namespace clang;

namespace fielduse
{

std::unique_ptr<ASTConsumer> FieldUseAction::CreateASTConsumer(CompilerInstance& ci, StringRef)
{
    return std::make_unique<FieldUseConsumer>(ci, m_root);
}

bool FieldUseAction::ParseArgs(const CompilerInstance& ci, const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
    {
        if (StringRef(arg).startswith("root="))
            m_root = arg.substr(5);
        else
        {
            ci.getDiagnostics().Report(ci.getDiagnostics().getCustomDiagID(
                DiagnosticsEngine::Error, "fielduse: unknown argument '%0'"))
                << arg;
            return false;
        }
    }
    if (m_root.empty())
    {
        ci.getDiagnostics().Report(
            ci.getDiagnostics().getCustomDiagID(DiagnosticsEngine::Error, "fielduse: root=<source tree> is needed"));
        return false;
    }
    if (m_root.back() != '/')
        m_root += '/';
    return true;
}

} // namespace fielduse

static FrontendPluginRegistry::Add<fielduse::FieldUseAction> kFieldUse("fielduse", "lists fields and their reads and writes");
