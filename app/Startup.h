#pragma once

// Parses the command line, binds the program's files and runs the main window.
int RunLumora(int argc, char *argv[]);

struct ProgramPaths;
// Forms the names of the birthday files, the settings file and the help file.
void BindProgramFiles(const ProgramPaths &paths);
