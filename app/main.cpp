// Program entry: the game window and its event loop. The game takes nothing on its command line.
#include <QApplication>

#include "app/puzzle_game_form.h"
#include "ui/pictures.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plumbrix-puzzle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Plumbrix Puzzle No. 5280"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(plumbrix::ui::application_icon())));

    plumbrix::PuzzleGameForm PuzzleGameForm;
    PuzzleGameForm.show();
    return QApplication::exec();
}
