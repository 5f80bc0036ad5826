#pragma once
// The program's string table (ids 1 to 202), compiled in as a resource.
// A long text is several consecutive ids joined with nothing in between.

#include <QString>

// Empty for an id the table lacks.
QString LoadStr(int id);
// The ids first..last joined.
QString LoadStrRange(int first, int last);
