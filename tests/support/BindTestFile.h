#pragma once
// Points one of the program's files at a test's own folder, the others kept
// as they are bound.

#include <QFile>
#include <QString>
#include <string>
#include <utility>

#include "store/ProgramFiles.h"

inline void BindTestFile(std::string ProgramFiles::*file, const std::string &path)
{
    ProgramFiles files = BoundFiles();
    files.*file = path;
    BindFiles(std::move(files));
}

inline void BindTestFile(std::string ProgramFiles::*file, const QString &path)
{
    BindTestFile(file, QFile::encodeName(path).toStdString());
}
