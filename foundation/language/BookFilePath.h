#pragma once

#include <string>

// The data file of a readable book, "book\<item id>.txt": in the language's folder for the
// service that keeps its data per language, and the localized copy where the service has
// one. The book packet's check and the book window's read both use it, so a book the
// check finds is the one the window shows.
std::string BookFilePath(const std::string& idText);
