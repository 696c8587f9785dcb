// The subcommands that read and rewrite solutions files: check, canonical and repair.
#pragma once

#include "command.h"

namespace plumbrix::cli {

// check FILE: loads every record onto a board as the slideshow does and prints its verdict.
// canonical FILE: prints the canonical solution code of every record.
// repair FILE [--out FILE]: writes the distinct canonical codes, as the game's repair does.
std::vector<Command> file_commands();

} // namespace plumbrix::cli
