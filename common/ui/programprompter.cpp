/*
 * Chooses once, at construction, between message boxes and the stderr prompter.
 */
#include "programprompter.h"

#include "common/programstart.h"

#include <cstdio>

ProgramPrompter::ProgramPrompter() : headless_(ProgramStart::headless()), silent_(stderr) {}
