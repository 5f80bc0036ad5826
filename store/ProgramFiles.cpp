/*
 * Keeps the run's one ProgramFiles value, which BindFiles replaces whole and BoundFiles lends by
 * reference.
 */
#include "store/ProgramFiles.h"

#include <utility>

namespace {

ProgramFiles &Bound()
{
    static ProgramFiles files;
    return files;
}

}  // namespace

void BindFiles(ProgramFiles files)
{
    Bound() = std::move(files);
}

const ProgramFiles &BoundFiles()
{
    return Bound();
}
