#pragma once
// (Placeholder until the main window lands.)
// Reloads the main window's birthday list from birthday.dat, if the main window exists.
void LoadBirthdayList();
