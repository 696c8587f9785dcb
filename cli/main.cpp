// plumbrix-solutions: command-line tools for the game's solutions files, one subcommand each.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "challenge_commands.h"
#include "command.h"
#include "file_commands.h"
#include "solver_commands.h"
#include "storage/native_path.h"
#include "storage/translations.h"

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
    stream << QCoreApplication::translate(
        "SolutionsTool",
        "Usage: plumbrix-solutions COMMAND ARGUMENTS\n"
        "       plumbrix-solutions --help | --version\n\n"
        "Works on the solutions files of Plumbrix Puzzle No. 5280 without a window.\n\n"
        "Commands:\n");
    for (const Command& c : commands)
        stream << "  " << c.name << ' ' << c.synopsis << "\n      " << c.summary << '\n';
    //: The options' names stay as they are; the descriptions line up after them.
    stream << QCoreApplication::translate(
        "SolutionsTool", "\nOptions:\n"
                         "  -h, --help     show this text; after a command, that command's usage\n"
                         "  -v, --version  show the version\n");
}

// The record layout and the exit codes, for the full help text.
void print_formats(QTextStream& stream) {
    //: %1 is an example record, to be shown as it is; " (with help)" is written into the
    //: files in English whatever the language.
    stream
        << QCoreApplication::translate(
               "SolutionsTool",
               "\nSolutions files:\n"
               "  One record a line, each line ended by CR LF. A record is 40 fields separated\n"
               "  by semicolons:\n"
               "    fields 1-13   the slots of pieces 1 to 13 (slots 1-13; 0 = in the tray)\n"
               "    fields 14-26  their turns in degrees clockwise (0, 60, 120, 180, 240, 300)\n"
               "    fields 27-39  their mirror flags (-1 mirrored, 0 not)\n"
               "    field 40      the date of the solution, in double quotes; a solution found\n"
               "                  with help has \" (with help)\" after the date\n"
               "  Example:\n"
               "    %1\n")
               .arg(QStringLiteral("10;13;1;12;3;4;2;9;11;5;6;7;8;0;120;0;120;180;"
                                   "240;0;60;180;0;120;300;0;0;0;0;0;0;0;0;-1;0;0;0;0;0;"
                                   "\"2026-01-01   08:00\""))
        << QCoreApplication::translate(
               "SolutionsTool",
               "\nExit status:\n"
               "  0  success\n"
               "  1  the command found a problem: check, a record that is not a solved board;\n"
               "     repair, a damaged record left out; complete and hint, a board no solution\n"
               "     fits;\n"
               "     canonical, a line that is no record\n"
               "  2  bad arguments, a file that cannot be read or written, or standard output\n"
               "     that cannot be written (closed, a full disk) when it carries the result;\n"
               "     repair and solve --out, whose result is the file, say so on standard error\n"
               "     and keep their own status\n");
}

} // namespace

} // namespace plumbrix::cli

namespace {

// A standard descriptor the caller closed (">&-") would be taken by the next file opened, and what
// is printed would land in that file: each is held by /dev/null instead. True when standard
// output was closed.
bool hold_closed_descriptors() {
    bool out_closed = false;
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        out_closed = out_closed || fd == STDOUT_FILENO;
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
    return out_closed;
}

} // namespace

int main(int argc, char** argv) {
    using namespace plumbrix::cli;
    const bool out_closed = hold_closed_descriptors();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plumbrix-solutions"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLUMBRIX_VERSION));
    // The language of the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as the game chooses it.
    plumbrix::install_translations(QLocale::system());
    // Written straight to the descriptor, so that a write that fails (a full disk) leaves its
    // reason in the device and the stream's status. With the descriptor closed what would be
    // printed is held in a string, which flush_output finds not empty.
    QFile out_file;
    QString not_printed;
    QTextStream out;
    if (out_closed) {
        out.setString(&not_printed, QIODevice::WriteOnly);
    } else {
        (void)out_file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
        out.setDevice(&out_file);
    }
    QTextStream err(stderr);
    CommandIo io{out, err};
    io.out_closed = out_closed;
    const std::vector<Command> commands = all_commands();

    // Options before the command belong to the program; everything from the command on is the
    // command's own.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help_option(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("SolutionsTool", "Show the help."));
    parser.addOption(help_option);
    const QCommandLineOption version_option = parser.addVersionOption();
    // File names are taken as the very bytes given, which need not be UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(plumbrix::path_from_native(argv[i]));
    if (!parser.parse(arguments)) {
        //: %1 says what is wrong with the options, as a sentence.
        report_error(
            io, QCoreApplication::translate("SolutionsTool", "%1 See plumbrix-solutions --help.")
                    .arg(parser.errorText()));
        return kExitUsage;
    }
    if (parser.isSet(help_option)) {
        print_usage(out, commands);
        print_formats(out);
        return flush_output(io) ? kExitOk : kExitUsage;
    }
    if (parser.isSet(version_option)) {
        out << "plumbrix-solutions " << QCoreApplication::applicationVersion() << '\n';
        return flush_output(io) ? kExitOk : kExitUsage;
    }

    QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        print_usage(err, commands);
        return kExitUsage;
    }
    const QString name = args.takeFirst();
    for (const Command& c : commands) {
        if (c.name != name)
            continue;
        if (args.size() == 1 &&
            (args.at(0) == QLatin1String("-h") || args.at(0) == QLatin1String("--help"))) {
            //: %1 is the command's name, %2 its arguments, %3 what it does.
            out << QCoreApplication::translate("SolutionsTool",
                                               "Usage: plumbrix-solutions %1 %2\n  %3")
                       .arg(c.name, c.synopsis, c.summary)
                << '\n';
            return flush_output(io) ? kExitOk : kExitUsage;
        }
        const int code = c.run(args, io);
        return flush_output(io) || !io.out_is_the_result ? code : kExitUsage;
    }
    report_error(io, QCoreApplication::translate(
                         "SolutionsTool", "unknown command \"%1\"; see plumbrix-solutions --help")
                         .arg(name));
    return kExitUsage;
}
