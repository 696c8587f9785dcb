// The subcommand that prints challenges and checks records that complete them.
#pragma once

#include "command.h"

namespace plumbrix::cli {

// challenge N: prints challenge N as a record whose slot, angle and flip fields are empty for the
// pieces to find, its last field naming the challenge and its level ("challenge 42, level 1").
// challenge --daily [DATE]: prints the day's challenge of DATE (YYYY-MM-DD, default today's
// local date) as challenge N prints it.
// challenge --check FILE: whether the first record of FILE solves the challenge its last field
// names: every given piece kept, every piece in a slot, and the board solved.
std::vector<Command> challenge_commands();

// The number of the challenge a record's last field names ("challenge N", or "challenge N, ..."
// as a printed challenge reads), when N is a challenge of the series; 0 otherwise.
int challenge_named_by(const QString& last_field);

} // namespace plumbrix::cli
