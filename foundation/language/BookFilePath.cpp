#include "foundation/language/BookFilePath.h"

#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"

std::string BookFilePath(const std::string& idText)
{
    std::string path = "book\\" + idText + ".txt";
    if (g_serviceType == 10 && g_language)
        path = g_language->GetLanguageFolder() + path;
    return g_language ? g_language->GetLocalizedPath(path.c_str()) : path;
}
