#pragma once
// The texts of the backup and restore reports. CR separates lines, TAB
// separates a label from its count; counts use the "#,##0" pattern.

#include <string>

#include "store/Backup.h"
#include "store/GroupedNumber.h"

std::string BackupMessage(const BackupCounts &counts, const std::string &thousandsSeparator);
std::string RestoreMessage(int restored, const std::string &thousandsSeparator);
