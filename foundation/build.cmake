# Archive decoding (cipher and inflate driving) stays optimised in every build.
velkaris_hot_sources(foundation/file/CDPak.cpp foundation/file/CEntryCipher.cpp)
