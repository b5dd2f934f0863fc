// Typed keys as the game sees them: one Windows-1252 code per character.
#pragma once
#include <cstdint>
#include <optional>

class QKeyEvent;

// Enter 13, Backspace 8, Tab 9, Escape 27; a printable character its 8-bit
// code; keys that type nothing (Shift, arrows, F-keys, Alt or Super
// combinations) or have no code, none.
std::optional<uint8_t> TypedCode(const QKeyEvent& event);

enum class MoveKey : uint8_t;
// The arrows and Shift+Tab, which move things rather than type: none for other keys.
std::optional<MoveKey> MovingKey(const QKeyEvent& event);
