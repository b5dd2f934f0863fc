// Windows-1252 <-> Unicode, the 8-bit character set of every game string and file.
#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

QChar Cp1252ToUnicode(uint8_t code);
std::optional<uint8_t> UnicodeToCp1252(char32_t ch);
QString DecodeCp1252(std::string_view bytes);
std::string EncodeCp1252(const QString& text);  // unmappable characters become '?'
