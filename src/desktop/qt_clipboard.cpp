// The desktop clipboard through Qt.
#include "desktop/qt_clipboard.h"

#include "platform/cp1252.h"

#include <QClipboard>
#include <QGuiApplication>

// Puts a canvas's image, or text decoded from code page 1252 to Qt's Unicode string, on the system
// clipboard.
void QtClipboard::setImage(const Canvas& picture) { QGuiApplication::clipboard()->setImage(picture.image()); }

void QtClipboard::setText(const std::string& text) { QGuiApplication::clipboard()->setText(DecodeCp1252(text)); }
