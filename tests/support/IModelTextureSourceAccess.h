#pragma once

#include "platform/system/TestAccess.h"
#include "resource/IModelTextureSource.h"

template <> struct TestAccess<IModelTextureSource>
{
    // Puts a source in place of the one in use (null: the texture manager again) and
    // answers the one it replaces.
    static IModelTextureSource* Install(IModelTextureSource* source)
    {
        IModelTextureSource* previous = IModelTextureSource::Installed().exchange(source);
        return previous ? previous : &IModelTextureSource::Default();
    }
};
