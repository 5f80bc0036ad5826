#pragma once
// Backup and restore of the birthday file. Failures throw InOutError
// (store/Errors.h).

// Backup: live records of birthday.dat into Birthday.bak, renumbered from 0,
// records with slot -1 left out. Built aside; the old backup is replaced only
// when the new one is complete. A birthday file of more than 32,768 records
// (no slot could number them all) is refused with a LumoraError, and nothing
// is written.
struct BackupCounts {
    int processed = 0;
    int purged = 0;
    int backedUp = 0;
};
BackupCounts BackupBirthdays();

// Restore: birthday.dat becomes a copy of Birthday.bak (built aside, moved
// into place when complete). Returns the number of records copied. A backup
// of more than 32,768 records is refused, birthday.dat left as it is.
int RestoreBirthdays();

// True while Birthday.bak exists.
bool BackupExists();
