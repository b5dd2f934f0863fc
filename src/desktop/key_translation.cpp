// Typed keys as the game sees them: one Windows-1252 code per character.
#include "desktop/key_translation.h"

#include "platform/cp1252.h"
#include "platform/window_events.h"

#include <QKeyEvent>

std::optional<uint8_t> TypedCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // Alt and Super combinations are menu and desktop keys, never typed text.
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    char32_t ch = text.at(0).unicode();
    if (text.size() == 2 && text.at(0).isHighSurrogate())
        ch = QChar::surrogateToUcs4(text.at(0), text.at(1));
    else if (text.size() != 1)
        return std::nullopt;
    return UnicodeToCp1252(ch);
}

std::optional<MoveKey> MovingKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left: return MoveKey::Left;
    case Qt::Key_Right: return MoveKey::Right;
    case Qt::Key_Up: return MoveKey::Up;
    case Qt::Key_Down: return MoveKey::Down;
    case Qt::Key_Backtab: return MoveKey::BackTab;
    default: return std::nullopt;
    }
}
