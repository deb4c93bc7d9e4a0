#pragma once

#include <string>

class C3dGrannyModelRes;

// The skinned model ("*.gr2") an object is shown with, held locked while the object
// lives. Only a skinned-model runtime can load one; where there is none (as on this
// platform) nothing loads and the object draws nothing.
class CGrannyModelHolder
{
public:
    CGrannyModelHolder() = default;
    ~CGrannyModelHolder();
    CGrannyModelHolder(const CGrannyModelHolder&) = delete;
    CGrannyModelHolder& operator=(const CGrannyModelHolder&) = delete;

    // Asks the resource manager for the model when a runtime is there; false when none
    // loaded.
    bool Load(const std::string& modelName);
    C3dGrannyModelRes* Get() const { return m_model; }
    const std::string& GetName() const { return m_name; }

private:
    std::string m_name;
    C3dGrannyModelRes* m_model = nullptr;
};
