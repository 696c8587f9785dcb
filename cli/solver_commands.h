// The subcommands built on the solver: solve, stats, complete and hint.
#pragma once

#include "command.h"

namespace plumbrix::cli {

// solve [--out FILE]: every solution as a record dated now, and how many there are.
// stats FILE: distinct solutions in a solutions file, its duplicate and invalid records, and how
// many solutions it still lacks.
// complete FILE: one solution that extends the first record of FILE, or that none does.
// hint FILE: the next move for the first record of FILE and why, or why it cannot be completed.
std::vector<Command> solver_commands();

} // namespace plumbrix::cli
