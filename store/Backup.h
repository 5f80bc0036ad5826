#pragma once
// Backup and restore of the birthday file. Failures throw InOutError
// (store/Errors.h).

// Backup: live records of birthday.dat into Birthday.bak, renumbered from 0,
// records with slot -1 left out. Built aside; the old backup is replaced only
// when the new one is complete.
struct BackupCounts {
    int processed = 0;
    int purged = 0;
    int backedUp = 0;
};
BackupCounts BackupBirthdays();

// Restore: birthday.dat becomes a copy of Birthday.bak (built aside, moved
// into place when complete). Returns the number of records copied.
int RestoreBirthdays();

// True while Birthday.bak exists.
bool BackupExists();
