#pragma once
// Whole numbers in the "#,##0" pattern, as the file layer's and the backup's
// messages write them.

#include <string>

// Digits grouped in thousands with the given separator, no decimals.
std::string FormatGroupedNumber(long value, const std::string &thousandsSeparator);
