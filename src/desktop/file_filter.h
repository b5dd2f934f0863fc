// File-dialog filters: the game's "Name|patterns|Name|patterns||" strings in Qt's form.
#pragma once
#include <QString>
#include <QStringList>
#include <string>

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||" becomes
// {"Text Files (*.txt)", "All Files (*)"}: blanks around the bars are dropped,
// the patterns replace any in the name, ';' separates patterns, and "*.*"
// matches every file as it did on the original system.
QStringList QtNameFilters(const std::string& filter);
