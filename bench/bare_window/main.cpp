// A bare Qt Widgets window with the game window's few controls and nothing else: no pictures, no
// styles, no files, no rules. bench/startup.sh measures the game's start-up time and memory
// against it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* client = new QWidget(&window);
    client->setFixedSize(1440, 860);
    window.setCentralWidget(client);
    window.setFixedSize(1440, 860);

    // As many of each kind as the game shows or keeps hidden, in a plain grid.
    const char* const buttons[] = {"Fix saved file",
                                   "Flip",
                                   "New game",
                                   "Show saved solutions",
                                   "Undo",
                                   "Redo",
                                   "Hint",
                                   "Add player",
                                   "Collection",
                                   "Challenges",
                                   "Leave challenge",
                                   "?"};
    int row = 0;
    for (const char* text : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(text), client);
        button->setGeometry(1096, 8 + 48 * row++, 224, 44);
    }
    auto* selector = new QComboBox(client);
    selector->addItem(QStringLiteral("Player"));
    selector->setGeometry(704, 8, 360, 49);
    auto* name = new QLineEdit(client);
    name->setGeometry(704, 80, 360, 23);
    auto* slider = new QSlider(Qt::Horizontal, client);
    slider->setRange(0, 360);
    slider->setTickInterval(60);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setGeometry(704, 120, 348, 35);
    const char* const labels[] = {"Result", "Date", "Progress", "Challenge", "Diagnostics"};
    row = 0;
    for (const char* text : labels) {
        auto* label = new QLabel(QString::fromUtf8(text), client);
        label->setGeometry(8, 620 + 40 * row++, 424, 36);
    }
    window.show();
    return QApplication::exec();
}
