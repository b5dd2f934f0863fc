// Texts of our own through Qt's translation system: each source text is marked
// for lupdate with QT_TRANSLATE_NOOP(context, text) and looked up when shown,
// in the game's 8-bit character set.
#pragma once
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <string>

inline std::string Translate(const char* context, const char* source)
{
    return EncodeCp1252(QCoreApplication::translate(context, source));
}
