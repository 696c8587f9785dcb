// plumbrix-solutions: command-line tools for the game's solutions files, one subcommand each.
#include <QCoreApplication>
#include <cstdio>

#include "challenge_commands.h"
#include "command.h"
#include "file_commands.h"
#include "solver_commands.h"

namespace plumbrix::cli {

void report_error(CommandIo& io, const QString& text) {
    io.err << "plumbrix-solutions: " << text << '\n';
}

namespace {

// Every subcommand; a new group of commands adds its list here.
std::vector<Command> all_commands() {
    std::vector<Command> commands = file_commands();
    for (Command& c : solver_commands())
        commands.push_back(std::move(c));
    for (Command& c : challenge_commands())
        commands.push_back(std::move(c));
    return commands;
}

void print_usage(QTextStream& stream, const std::vector<Command>& commands) {
    stream << "Usage: plumbrix-solutions COMMAND ARGUMENTS\n\nCommands:\n";
    for (const Command& c : commands)
        stream << "  " << c.name << ' ' << c.synopsis << "\n      " << c.summary << '\n';
    stream << "\nExit status: 0 success, 1 the command found a problem, "
              "2 bad arguments or an unreadable or unwritable file.\n";
}

} // namespace

} // namespace plumbrix::cli

int main(int argc, char** argv) {
    using namespace plumbrix::cli;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    CommandIo io{out, err};
    const std::vector<Command> commands = all_commands();

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        print_usage(err, commands);
        return kExitUsage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
        print_usage(out, commands);
        return kExitOk;
    }
    for (const Command& c : commands) {
        if (c.name != name)
            continue;
        if (args.size() == 1 &&
            (args.at(0) == QLatin1String("-h") || args.at(0) == QLatin1String("--help"))) {
            out << "Usage: plumbrix-solutions " << c.name << ' ' << c.synopsis << "\n  "
                << c.summary << '\n';
            return kExitOk;
        }
        return c.run(args, io);
    }
    report_error(io,
                 QStringLiteral("unknown command \"%1\"; see plumbrix-solutions --help").arg(name));
    return kExitUsage;
}
