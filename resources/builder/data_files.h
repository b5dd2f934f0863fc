// The data files shipped beside the program (layout maps and pictures), made at build time.
#pragma once
#include <QByteArray>
#include <QString>
#include <span>

struct DataFile {
    const char* name;                          // file name in the data folder
    QByteArray (*make)(const QString& sourceDir);  // the file's bytes
};

std::span<const DataFile> DataFiles();
