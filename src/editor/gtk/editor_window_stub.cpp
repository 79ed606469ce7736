/*
 * Refuses to open an editor window and returns exit status 1.
 */
#include "editor/companion_programs.h"
int RunEditorWindow(int, char**, const CompanionPrograms&) { return 1; }
