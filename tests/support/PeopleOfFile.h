#pragma once
// The people of the birthday file bound now, read as the main window reads
// them, for tests that open a window on their own.

#include <memory>

#include "store/BirthdayFile.h"
#include "store/People.h"

inline SharedPeople PeopleOfFile()
{
    return std::make_shared<const People>(ReadPeople(BirthdayFileName(), '/').people);
}
