// A bare Qt Widgets window with the game window's few controls and nothing else: no pictures, no
// styles, no files, no rules. bench/startup.sh measures the game's start-up time and memory
// against it.
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

namespace {

// Both strings are read as UTF-8, which the "…" in some texts needs. An "&" in a text marks the
// letter after it as the menu's mnemonic. `keys` must point to a string even when there is none,
// because its first character is read without a null check.
struct Entry {
    const char* text;
    const char* keys; // empty: none
};

// Menus as the game's: four, a submenu in the first, 27 actions (most with keys) and the one
// player's entry, with no code behind them.
void add_menus(QMainWindow& window) {
    const auto add = [&](QMenu* menu, std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            // The menu creates and owns the action, so nothing here has to delete it.
            auto* action = menu->addAction(QString::fromUtf8(entry.text));
            // For "" the first character is the terminating zero, so the action gets no shortcut.
            if (*entry.keys)
                action->setShortcut(QKeySequence(QString::fromUtf8(entry.keys)));
        }
    };
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    add(game, {{"&New game", "Ctrl+N"},
               {"&Restart challenge", ""},
               {"Ne&xt challenge", ""},
               {"&Leave challenge", ""}});
    game->addSeparator();
    add(game, {{"&Undo", "Ctrl+Z"},
               {"&Redo", "Ctrl+Shift+Z"},
               {"&Hint", "H"},
               {"&Flip", "F"},
               {"&Pause", "Ctrl+P"}});
    game->addSeparator();
    add(game, {{"C&hallenges…", ""}, {"Show &saved solutions", ""}});
    // The four entries go into the submenu that `addMenu` returns. The submenu itself takes the
    // next place in the first menu, so the order of these calls is the order on screen.
    add(game->addMenu(QStringLiteral("Slideshow")), {{"Pause slideshow", "Space"},
                                                     {"Resume slideshow", "Space"},
                                                     {"Previous record", "Left"},
                                                     {"Next record", "Right"}});
    add(game, {{"&Collection…", ""}, {"S&cores…", ""}, {"S&tatistics…", ""}});
    game->addSeparator();
    add(game, {{"&Quit", "Ctrl+Q"}});
    QMenu* view = window.menuBar()->addMenu(QStringLiteral("&View"));
    add(view, {{"&Corner points", "C"}, {"&Diagnostics", "D"}});
    view->addSeparator();
    add(view, {{"&Full screen", "F11"}});
    QMenu* players = window.menuBar()->addMenu(QStringLiteral("&Players"));
    add(players, {{"Player", ""}});
    players->addSeparator();
    add(players, {{"&Add player…", ""}, {"&Delete player…", ""}});
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, {{"&Help", "F1"}, {"&Keyboard shortcuts", "Ctrl+?"}});
    help->addSeparator();
    add(help, {{"&About", ""}});
}

} // namespace

int main(int argc, char* argv[]) {
    // Must exist before any widget is made, and being declared before the window it is also
    // destroyed after it.
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* client = new QWidget(&window);
    // The widgets below are placed by hand in this area, with no layout, so their coordinates have
    // to stay within 1440 by 860.
    client->setFixedSize(1440, 860);
    window.setCentralWidget(client);
    add_menus(window);
    // The status line: the board's status and the clock.
    window.statusBar()->addWidget(new QLabel(QStringLiteral("0 of 13 slots filled")), 1);
    // A permanent widget sits at the right end, and the label before it takes the spare width
    // through its stretch of 1.
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("0:00 · 0 moves")));
    window.statusBar()->setSizeGripEnabled(false);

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
        // A step of 48 leaves 4 pixels between buttons 44 high: the first is at y = 8, and the
        // twelfth at 8 + 48 * 11 = 536, ending at 580.
        button->setGeometry(1096, 8 + 48 * row++, 224, 44);
    }
    auto* selector = new QComboBox(client);
    selector->addItem(QStringLiteral("Player"));
    selector->setGeometry(704, 8, 360, 49);
    auto* name = new QLineEdit(client);
    name->setGeometry(704, 80, 360, 23);
    auto* slider = new QSlider(Qt::Horizontal, client);
    slider->setRange(0, 360);
    // Over 0 to 360 this gives seven ticks: 0, 60, 120 and so on up to 360.
    slider->setTickInterval(60);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setGeometry(704, 120, 348, 35);
    const char* const labels[] = {"Result", "Date", "Progress", "Challenge", "Diagnostics"};
    // The buttons left `row` at 12; without the reset the first label would land at 620 + 40 * 12
    // = 1100, below the client area.
    row = 0;
    for (const char* text : labels) {
        auto* label = new QLabel(QString::fromUtf8(text), client);
        label->setGeometry(8, 620 + 40 * row++, 424, 36);
    }
    // Shown last, so that the children made above appear with the window; a child added to a
    // visible parent stays hidden until it is shown itself.
    window.show();
    return QApplication::exec();
}
