#pragma once

// The messages the model loaders show, in the program's code page.
class ModelFileText
{
public:
    // "Not a model file; check its format."
    static const char* NotAModel();
    // "Unsupported version; the contents may be broken."
    static const char* UnsupportedVersion();
};
