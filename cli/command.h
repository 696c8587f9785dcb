// One subcommand of plumbrix-solutions: its name, its usage line and the function that runs it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>
#include <vector>

namespace plumbrix::cli {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1; // the command ran and found something wrong
// Bad arguments, or a file that cannot be read or written, or standard output that cannot be
// written when it carries the command's result.
inline constexpr int kExitUsage = 2;

struct CommandIo {
    QTextStream& out;        // results, on a device that reports its write errors
    QTextStream& err;        // errors and usage mistakes
    bool out_closed = false; // standard output was closed when the program started
    bool out_failed = false; // a failed write of `out` was reported already
    // False for a command whose result is a file it wrote (repair, solve --out): what `out`
    // carries then only tells about it, and a failure to print it is reported but leaves the
    // exit status the command's own, so a script never takes a file written for one not written.
    bool out_is_the_result = true;
};

struct Command {
    QString name;     // as typed after the program name
    QString synopsis; // arguments, e.g. "FILE [--out FILE]"
    QString summary;  // one line for the usage text
    // Runs with the arguments after the command name; returns the exit code.
    std::function<int(const QStringList& args, CommandIo& io)> run;
};

// "plumbrix-solutions: " followed by `text`, on the error stream.
void report_error(CommandIo& io, const QString& text);

// "FILE: Record #N <problem>." on the error stream, for the record on line `index` + 1 of `file`.
void report_invalid_record(CommandIo& io, const QString& file, qsizetype index,
                           const QString& problem);

// Sends what `io.out` holds on to its device. False when anything written to `io.out` so far did
// not arrive whole, or standard output is closed and something was written to it; the first such
// failure is reported with its reason. A command calls it before it reports success elsewhere, and
// the program calls it once more before it exits.
bool flush_output(CommandIo& io);

// The lines of the file at `path`, or nothing after reporting why it cannot be read.
std::optional<QStringList> read_input_lines(const QString& path, CommandIo& io);

// Whether `a` and `b` name one existing file (through links too).
bool same_file(const QString& a, const QString& b);

// Writes `lines` as a solutions file holds them (each followed by CR LF) to `path`, replacing it
// atomically, or to standard output when `path` is "-". A name that is not UTF-8 (path_from_native)
// is written under its own bytes. An existing path that is not a regular file (a FIFO, device,
// folder, socket or symbolic link) is refused: replacing it would destroy what it stands for.
// False after reporting why nothing was written.
bool write_output(const QString& path, const QStringList& lines, CommandIo& io);

// The lines of the one file `args` names, for commands that take "<command> FILE"; nothing after
// reporting the usage when `args` is not one file name, or the reason the file cannot be read.
std::optional<QStringList> read_single_file_argument(const QStringList& args,
                                                     const QString& command, CommandIo& io);

// The first non-empty line of the one file `args` names, for commands that read one record;
// nothing after reporting the usage, why the file cannot be read, or that it holds no record.
std::optional<QString> read_first_record_argument(const QStringList& args, const QString& command,
                                                  CommandIo& io);

} // namespace plumbrix::cli
