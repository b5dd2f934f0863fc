// Face names chosen in the font dialog as the settings record keeps them.
#include "keyboard/font_face_names.h"

#include "platform/translation.h"
#include "platform/cp1252.h"

#include <QList>
#include <QString>

namespace {
// Counted after conversion, where each character is one byte.
constexpr size_t MaxFaceBytes = 31;
}

// Works by whole code points, so a character beyond 16 bits is looked up once and not as two
// halves. The first character without a code ends the conversion; a zero code is refused too,
// since it would end a C string early.
std::variant<std::string, FaceRefusal> StoredFaceName(const std::string& utf8Face)
{
    const QString face = QString::fromStdString(utf8Face);
    std::string bytes;
    for (char32_t ch : face.toUcs4()) {
        std::optional<uint8_t> code = UnicodeToCp1252(ch);
        if (!code || *code == 0)
            return FaceRefusal{FillIn(Translated("Keyboard", "The font \"%1\" cannot be kept: its name has characters "
                                                             "outside the Western character set. Please choose another font."),
                                      {utf8Face})};
        bytes.push_back(char(*code));
    }
    // Tested on the converted bytes: 31 letters "é" pass, although they take 62 bytes in UTF-8.
    if (bytes.size() > MaxFaceBytes)
        return FaceRefusal{FillIn(Translated("Keyboard", "The font \"%1\" cannot be kept: its name is longer than %2 "
                                                         "characters. Please choose another font."),
                                  {utf8Face, std::to_string(MaxFaceBytes)})};
    return bytes;
}
