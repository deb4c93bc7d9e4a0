#include "foundation/language/LanguageGlobals.h"

CLanguage* g_language = nullptr;
int g_codePage = 0;
int g_languageType = 0;
bool g_multiLanguage = false;
int g_serviceType = 0;
