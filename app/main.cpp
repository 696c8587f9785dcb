// Program entry: the game window in the desktop's language and its event loop. The command line
// takes only --help and --version, which are answered without touching the window system.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "app/puzzle_game_form.h"
#include "storage/translations.h"
#include "ui/lean_style.h"
#include "ui/pictures.h"

namespace {

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Plumbrix Puzzle No. 5280: lay thirteen spiked hexagon pieces on the board so that no "
        "corner point carries two spikes.\nThe game takes no arguments; it opens its window."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// The raw arguments, before QApplication takes out Qt's own options.
QStringList raw_arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("plumbrix-puzzle"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PLUMBRIX_VERSION));
    QCommandLineParser parser;
    describe(parser);
    // --help and --version are answered without a display. Qt's own options (-platform, ...) fail
    // this first parse; the options it knows still count.
    parser.parse(raw_arguments(argc, argv));
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        const QCoreApplication text_only(argc, argv); // the usage line names the program
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }

    // QApplication takes out Qt's own options; anything else is refused.
    QApplication app(argc, argv);
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "plumbrix-puzzle: %s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(app); // lists Qt's own options too, then exits
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "plumbrix-puzzle: unexpected argument \"%s\"; see --help\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 1;
    }
    // The desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English when none has one.
    plumbrix::install_translations(QLocale::system());
    QApplication::setApplicationDisplayName(QStringLiteral("Plumbrix Puzzle No. 5280"));
    QApplication::setStyle(new plumbrix::ui::LeanStyle); // the application owns it

    plumbrix::PuzzleGameForm PuzzleGameForm;
    // The icon is drawn once the window shows its first picture, so the window does not wait
    // for it; the desktop shows it a moment later.
    PuzzleGameForm.call_when_first_shown(
        [] { QApplication::setWindowIcon(plumbrix::ui::application_icon()); });
    PuzzleGameForm.show();
    return QApplication::exec();
}
