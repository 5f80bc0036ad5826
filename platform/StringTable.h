#pragma once
// The program's string table, compiled in as a resource; lang/StringIds.h
// names its ids. A long text is several consecutive ids joined with nothing
// in between.

#include <QString>

#include "lang/StringIds.h"

// Empty for an id the table lacks.
QString LoadStr(int id);
// The ids first..last joined.
QString LoadStrRange(int first, int last);
QString LoadStrRange(StringId::Range range);
