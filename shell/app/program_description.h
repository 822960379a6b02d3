#pragma once
// What the program knows about itself: its folder and name, its version and its command line.
#include "ports/program_info.h"

#include <QStringList>

namespace quintaro::shell {

// arguments: the program's arguments after Qt has taken its own; they form the command line,
// joined by blanks.
ProgramInfo DescribeProgram(const QStringList &arguments);

} // namespace quintaro::shell
