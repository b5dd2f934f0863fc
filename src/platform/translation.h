// The learner's language. Texts are written in English in the code, marked for
// lupdate (QT_TRANSLATE_NOOP in tables, tr() in dialog code, the calls below)
// under the context of the part that shows them, and looked up in the catalogue
// the program loaded at start-up. Without one, or for a text it lacks, the
// English stays.
#pragma once
#include <QString>
#include <QtGlobal>  // QT_TRANSLATE_NOOP
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// One context per part of the game (Menus, Game, Users, History, Analysis,
// Keyboard, Typing, Practice, Racing, Scores, Sound, Records, Desktop,
// CommandLine, and the learners' own parts; DesktopEntry for the desktop
// files), so that a translator sees where a text is used. lupdate reads
// Translated("Context", "text") as it reads translate().
// Every context above, in the order a text of unknown origin is looked up.
std::span<const char* const> TranslationContexts();

// The text in the learner's language, Windows-1252 as every game string.
// A template with %s or %d is translated before its values go in.
std::string Translated(const char* context, std::string_view sourceText);
inline std::string Translate(const char* context, const char* sourceText) { return Translated(context, sourceText); }

// A translated template with %1, %2, ... replaced by the values, in whatever
// order the language puts them; a value is never read as a placeholder itself:
// FillIn(Translated("Users", "The file %1 ..."), {name}).
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

// A Windows-1252 text that reaches the screen without its context (a message
// box's text): the first context whose catalogue entry has it, else the text.
QString TranslatedFromAnyContext(std::string_view cp1252Text);
