#pragma once

// Parses the command line, binds the program's files and runs the main window.
int RunLumora(int argc, char *argv[]);

struct ProgramPaths;
// Binds the program's files (store/ProgramFiles.h) in the folders of `paths`.
void BindProgramFiles(const ProgramPaths &paths);
