#pragma once
// Numbers in the system's regional format.

#include <string>

// The system's thousands separator as UTF-8 ("," where it has none).
std::string ThousandsSeparator();
