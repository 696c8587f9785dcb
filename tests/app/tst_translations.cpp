// Tests of the game in another language: the translation the locale chooses, the menus and
// actions in it, Qt's own texts with them, and English where no translation is; the side panel,
// the status line and the clock in German, French and Spanish, every text of the window whole in
// each language; the game's other windows in German, their texts whole at their first size and on
// a screen of 1280 x 720; the messages of saving, the players and the slideshow in German; what
// the board tells a screen reader and the collection's progress in German and French; numbers in
// plain digits under any locale; English plural forms; the collection's tiles whole in every
// language; the slideshow and the gallery named apart; the default player named in the language.
#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "game_fixture.h"
#include "model/move.h"
#include "model/solution_catalog.h"
#include "storage/scores_file.h"
#include "storage/solution_record.h"
#include "storage/translations.h"
#include "ui/board_view.h"
#include "ui/collection_model.h"
#include "ui/collection_view.h"
#include "ui/help_window.h"
#include "ui/keyboard_cursor.h"
#include "ui/scene_scale.h"
#include "ui/shortcuts_window.h"
#include "ui/shown_date.h"

using namespace plumbrix;
using namespace plumbrix::testing;

namespace {

QStringList menu_titles(PuzzleGameForm& form) {
    QStringList titles;
    for (const QAction* action : form.menuBar()->actions())
        if (action->menu())
            titles << action->menu()->title();
    return titles;
}

// The letter after the & of each title that has one, in lower case.
QStringList menu_keys(const QStringList& titles) {
    QStringList keys;
    for (const QString& title : titles) {
        const qsizetype at = title.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < title.size())
            keys << title.mid(at + 1, 1).toLower();
    }
    return keys;
}

// Every button of the scene whose caption, in the font it is drawn in, is wider than the room the
// button keeps for it, named.
QStringList cut_captions(PuzzleGameForm& form) {
    QStringList cut;
    for (QAbstractButton* button : form.centralWidget()->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        const int width = button->fontMetrics().horizontalAdvance(button->text());
        const int room = button->width() - 2 * ui::kCaptionMargin;
        if (width > room)
            cut << QStringLiteral("%1 (%2 > %3)").arg(button->text()).arg(width).arg(room);
    }
    return cut;
}

// Every text a person reads in `window`: its title, labels, buttons, tabs, lists and their
// headings, and the help's page, one a line.
QString window_texts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QTabBar* bar : window->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
    for (QTreeWidget* list : window->findChildren<QTreeWidget*>()) {
        for (int c = 0; c < list->columnCount(); ++c)
            texts << list->headerItem()->text(c);
        for (QTreeWidgetItemIterator it(list); *it; ++it)
            for (int c = 0; c < list->columnCount(); ++c)
                texts << (*it)->text(c);
    }
    for (const QTextBrowser* page : window->findChildren<QTextBrowser*>())
        texts << page->toPlainText();
    return texts.join(QLatin1Char('\n'));
}

// Every label, button and tab of `window` shown narrower than its text needs, named.
QStringList cut_texts(QWidget* window) {
    QStringList cut;
    const auto check = [&](const QString& text, int room, int needs) {
        if (room < needs)
            cut << QStringLiteral("%1 (%2 < %3)").arg(text).arg(room).arg(needs);
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->wordWrap())
            check(label->text(), label->width(), label->minimumSizeHint().width());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !qobject_cast<QTabBar*>(button->parent()))
            check(button->text(), button->width(), button->minimumSizeHint().width());
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            check(bar->tabText(i), bar->tabRect(i).width(),
                  bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
    for (QTreeWidget* list : window->findChildren<QTreeWidget*>())
        for (int c = 0; c < list->columnCount(); ++c)
            check(list->headerItem()->text(c), list->header()->sectionSize(c),
                  list->fontMetrics().horizontalAdvance(list->headerItem()->text(c)));
    return cut;
}

// Records what is painted as text, each piece with its place and width, and nothing else.
class TextRecorder : public QPaintEngine {
  public:
    struct Painted {
        QPointF at;
        QString text;
        qreal width = 0;
    };
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        painted.push_back({at, item.text(), item.width()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Painted> painted;
};

// A page of the screen's resolution that keeps the texts painted on it.
class TextPage : public QPaintDevice {
  public:
    explicit TextPage(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<TextRecorder::Painted>& painted() const { return engine_.painted; }
    QStringList texts() const {
        QStringList all;
        for (const TextRecorder::Painted& p : engine_.painted)
            all << p.text;
        return all;
    }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmWidthMM:
        case PdmHeightMM:
            return (metric == PdmWidthMM ? size_.width() : size_.height()) * 254 / 960;
        default: // the resolutions
            return 96;
        }
    }

  private:
    QSize size_;
    mutable TextRecorder engine_;
};

// Every text `widget` paints, itself and its children.
QStringList painted_texts(QWidget* widget) {
    TextPage page(widget->size());
    widget->render(&page);
    return page.texts();
}

// A digit that is not one of 0 to 9 in `text`, as "U+0661", or an empty string.
QString other_digit(const QString& text) {
    for (const QChar c : text)
        if (c.isDigit() && (c < u'0' || c > u'9'))
            return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return {};
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void localeChoosesTheTranslation_data();
    void localeChoosesTheTranslation();
    void germanMenusAndQtKeys();
    void withoutATranslationEnglishStays();
    void menuKeysDoNotClash_data();
    void menuKeysDoNotClash();
    void germanSidePanelAndStatusLine();
    void movesCountedInTheLanguage_data();
    void movesCountedInTheLanguage();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void windowsShowTheirTextsWhole_data();
    void windowsShowTheirTextsWhole();
    void statisticsTextsStayInsideAndApart_data();
    void statisticsTextsStayInsideAndApart();
    void germanMessages_data();
    void germanMessages();
    void solveDatesShownInTheLanguage_data();
    void solveDatesShownInTheLanguage();
    void boardAndProgressSpeakTheLanguage_data();
    void boardAndProgressSpeakTheLanguage();
    void numbersArePlainInEveryLocale_data();
    void numbersArePlainInEveryLocale();
    void englishCountsTakeTheirPlural_data();
    void englishCountsTakeTheirPlural();
    void collectionTilesShowTheirTextsWhole_data();
    void collectionTilesShowTheirTextsWhole();
    void slideshowAndGalleryAreNamedApart_data();
    void slideshowAndGalleryAreNamedApart();
    void defaultPlayerIsNamedInTheLanguage();
};

void TestTranslations::cleanup() {
    install_translations(QLocale(QLocale::English));
}

void TestTranslations::localeChoosesTheTranslation_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("installed");
    QTest::newRow("German") << "de"
                            << "de";
    QTest::newRow("German of a region") << "de_AT"
                                        << "de";
    QTest::newRow("French of a region") << "fr_CA"
                                        << "fr";
    QTest::newRow("Spanish of a region") << "es_MX"
                                         << "es";
    QTest::newRow("English") << "en_GB"
                             << "";
    QTest::newRow("a language without a translation") << "xx"
                                                      << "";
    QTest::newRow("Italian, which has none yet") << "it_IT"
                                                 << "";
}

void TestTranslations::localeChoosesTheTranslation() {
    QFETCH(QString, locale);
    QFETCH(QString, installed);
    QCOMPARE(install_translations(QLocale(locale)), installed);
}

void TestTranslations::germanMenusAndQtKeys() {
    QCOMPARE(install_translations(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QCOMPARE(menu_titles(form).value(0), QStringLiteral("&Spiel"));
    QCOMPARE(form.actions().new_game->text(), QStringLiteral("Neues Spiel"));
    QCOMPARE(form.actions().undo->text(), QStringLiteral("Rückgängig"));
    // Qt's own translation came with the game's: the keys are named as a German keyboard does.
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText),
             QStringLiteral("Strg+Z"));
    // Numbers follow the locale too, without grouping the digits of a count.
    QCOMPARE(QStringLiteral("%L1 %L2").arg(7188).arg(1.5), QStringLiteral("7188 1,5"));
}

void TestTranslations::withoutATranslationEnglishStays() {
    // A language installed before goes when the next locale has none.
    install_translations(QLocale(QStringLiteral("de")));
    QCOMPARE(install_translations(QLocale(QStringLiteral("xx"))), QString());
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QCOMPARE(menu_titles(form), QStringList({"&Game", "&View", "&Players", "&Help"}));
    QCOMPARE(form.actions().new_game->text(), QStringLiteral("New game"));
    QCOMPARE(form.actions().statistics->text(), QStringLiteral("Statistics\u2026"));
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText),
             QStringLiteral("Ctrl+Z"));
}

void TestTranslations::menuKeysDoNotClash_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::menuKeysDoNotClash() {
    QFETCH(QString, language);
    install_translations(QLocale(language));
    GameFixture fixture;
    const QStringList titles = menu_titles(fixture.form());
    const QStringList keys = menu_keys(titles);
    QCOMPARE(keys.size(), titles.size());
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    QVERIFY(!keys.contains(QStringLiteral("d"))); // Alt+D shows the diagnostic line
}

void TestTranslations::germanSidePanelAndStatusLine() {
    install_translations(QLocale(QStringLiteral("de_DE")));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QCOMPARE(form.panel().FlipButton->text(), QStringLiteral("Spiegeln"));
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(), QStringLiteral("Lösungen als Diashow"));
    place_by_mouse(form, 3, 5);
    QTRY_COMPARE(status_text(form), QStringLiteral("1 von 13 Feldern belegt"));
}

void TestTranslations::movesCountedInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("clock");
    QTest::newRow("German, one") << "de" << 1 << QStringLiteral("0:00 \u00b7 1 Zug");
    QTest::newRow("German, two") << "de" << 2 << QStringLiteral("0:00 \u00b7 2 Z\u00fcge");
    // French counts none as one.
    QTest::newRow("French, none") << "fr" << 0 << QStringLiteral("0:00 \u00b7 0 coup");
    QTest::newRow("Spanish, two") << "es" << 2 << QStringLiteral("0:00 \u00b7 2 movimientos");
}

void TestTranslations::movesCountedInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(int, moves);
    QFETCH(QString, clock);
    install_translations(QLocale(language));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.session().set_time_source([] { return qint64(0); });
    form.NewGameButtonClick();
    for (int p = 1; p <= moves; ++p)
        form.board_control().play(Move::place_turned(p, p, 0, false));
    QCOMPARE(clock_text(form), clock);
}

namespace {

// Every line of a text, in `font`, wider than `room`: the widest such width, or 0.
int overflow(const QFont& font, const QString& text, int room) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest > room ? widest : 0;
}

// Every shown one-line label under `root` whose text is wider than the label keeps for it, named.
// A rounded label draws its text in a font fitted to it; a wrapping label breaks its lines.
QStringList cut_labels(QWidget* root) {
    QStringList cut;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            continue;
        const auto* rounded = dynamic_cast<const ui::RoundedLabel*>(label);
        const QFont font = rounded ? rounded->fitted_font() : label->font();
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (const int width = overflow(font, label->text(), room))
            cut << QStringLiteral("%1 (%2 > %3)").arg(label->text()).arg(width).arg(room);
    }
    return cut;
}

QStringList cut_in_main_window(PuzzleGameForm& form) {
    return cut_captions(form) + cut_labels(form.centralWidget()) + cut_labels(form.statusBar());
}

} // namespace

void TestTranslations::textsFitInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("one_laid"); // the status line with one piece on the board
    QTest::newRow("English") << "en" << QStringLiteral("1 of 13 slots filled");
    QTest::newRow("German") << "de" << QStringLiteral("1 von 13 Feldern belegt");
    QTest::newRow("French") << "fr" << QStringLiteral("1 case remplie sur 13");
    QTest::newRow("Spanish") << "es" << QStringLiteral("1 de 13 casillas ocupadas");
}

// At the window's first size and at 1280 x 720 every caption, the hidden ones shown too, and
// every label of the scene and the status line is drawn whole, the longest status lines included:
// a collision, a challenge and a solve's time with the best it set.
void TestTranslations::textsFitInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, one_laid);
    install_translations(QLocale(language));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui::SidePanel& panel = form.panel();
    for (QWidget* button : {panel.LeaveChallengeButton, panel.NextChallengeButton,
                            panel.AddDeletePlayerButton, panel.CancelNameButton})
        button->show();
    const auto all_fit = [&] {
        QCoreApplication::processEvents();
        QTRY_VERIFY2(cut_in_main_window(form).isEmpty(),
                     qPrintable(cut_in_main_window(form).join(QLatin1String("; "))));
    };
    for (const QSize size : {form.size(), QSize(1280, 720)}) {
        form.resize(size);
        all_fit();
    }
    choose_entry(form, 1); // "Delete player": the name box's button says so
    if (language == QLatin1String("de"))
        QCOMPARE(panel.AddDeletePlayerButton->text(), QStringLiteral("Löschen"));
    all_fit();
    choose_entry(form, 2);

    form.status_line().pass(status_text(form));
    lay_piece(form, 1, 1, 0, false);
    QTRY_COMPARE(status_text(form), one_laid);
    lay_piece(form, 12, 2, 300, false); // a collision
    all_fit();
    form.start_challenge(1);
    all_fit();
    form.leave_challenge();
    form.NewGameButtonClick();
    lay_solution(form, known_solution());
    QTRY_VERIFY(!status_text(form).isEmpty());
    all_fit();
}

void TestTranslations::windowsShowTheirTextsWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("shown"); // texts the window shows among others
    QTest::newRow("German help") << "de"
                                 << "help" << QStringLiteral("Spielanleitung")
                                 << QStringList{"Das Ziel", "Maus", "Tastatur"};
    QTest::newRow("German challenges")
        << "de"
        << "challenges" << QStringLiteral("Aufgaben")
        << QStringList{"Stufe 1 (nur eines passt hier)", "Nummer der Aufgabe:", "1 spielen"};
    QTest::newRow("German collection")
        << "de"
        << "collection" << QStringLiteral("Galerie")
        << QStringList{"Gespeicherte Lösungen (0)", "Noch keine gespeicherten Lösungen"};
    // The date as German writes it; the moves as they were stored.
    QTest::newRow("German scores") << "de"
                                   << "scores" << QStringLiteral("Bestenliste")
                                   << QStringList{"Neue Lösungen (freies Spiel)",
                                                  "Stufe 2",
                                                  "Rang",
                                                  "Wenigste Züge",
                                                  "Aufgabe 7",
                                                  "17.12.2026   13:40"};
    QTest::newRow("German statistics") << "de"
                                       << "statistics" << QStringLiteral("Statistik")
                                       << QStringList{"Als PNG speichern…", "Als SVG speichern…"};
    QTest::newRow("German shortcuts")
        << "de"
        << "shortcuts" << QStringLiteral("Tastenkürzel") << QStringList{"Tasten", "Auf dem Brett"};
    // French and Spanish: every text whole.
    for (const char* language : {"fr", "es"})
        for (const char* which :
             {"help", "challenges", "collection", "scores", "statistics", "shortcuts"})
            QTest::addRow("%s %s", language, which)
                << language << which << QString() << QStringList();
}

// In each language, at each window's first size and on a screen of 1280 x 720 every label,
// button, tab and column heading shows its whole text; the German title and texts as written.
void TestTranslations::windowsShowTheirTextsWhole() {
    QFETCH(QString, language);
    QFETCH(QString, which);
    QFETCH(QString, title);
    QFETCH(QStringList, shown);
    install_translations(QLocale(language));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (which == QLatin1String("scores"))
        write_full_scores(fixture, {"free", "level 2"});
    QWidget* window = open_window(form, which);
    QVERIFY(window);
    if (!title.isEmpty())
        QCOMPARE(window->windowTitle(), title);
    const QString texts = window_texts(window);
    for (const QString& text : shown)
        QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" in:\n") + texts));
    for (const QSize size : {window->size(), window->size().boundedTo(QSize(1280, 720 - 40))}) {
        window->resize(size);
        QCoreApplication::processEvents();
        QTRY_VERIFY2(cut_texts(window).isEmpty(),
                     qPrintable(cut_texts(window).join(QLatin1String("; "))));
    }
    window->close();
}

void TestTranslations::statisticsTextsStayInsideAndApart_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("best");
    QTest::newRow("German") << "de" << QStringLiteral("Statistik von Anna")
                            << QStringLiteral("20.11.2026")
                            << QStringLiteral("1:05 \u00b7 14 Z\u00fcge");
    QTest::newRow("French") << "fr" << QStringLiteral("Statistiques\u00a0: Anna")
                            << QStringLiteral("20/11/2026")
                            << QStringLiteral("1:05 \u00b7 14 coups");
    QTest::newRow("Spanish") << "es" << QStringLiteral("Estad\u00edsticas de Anna")
                             << QStringLiteral("20/11/2026")
                             << QStringLiteral("1:05 \u00b7 14 movimientos");
}

// The charts in each language at their smallest size: every text inside the picture and clear of
// the others, the day under the axis as the language writes it.
void TestTranslations::statisticsTextsStayInsideAndApart() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, day);
    QFETCH(QString, best);
    install_translations(QLocale(language));
    PlayerStatistics s;
    s.found_over_time = {{QDate(2026, 11, 20), 4, 6}, {QDate(2026, 12, 17), 60, 75}};
    s.solutions_own = 60;
    s.solutions_with_help = 75;
    s.undated_own = 3;
    s.undated_with_help = 4;
    s.levels = {{{1797, 0, 1797}, {12, 3, 1797}, {0, 1, 1797}, {0, 0, 1797}}};
    s.free_classes_own = 40;
    s.classes_total = 1797;
    s.best[kFreeGameTable] = {3723000, 140};
    s.best[1] = {65000, 14};
    for (const bool empty : {false, true}) {
        QFont font;
        const QSizeF size = ui::statistics_minimum_size(font);
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        std::vector<ui::PaintedText> texts;
        ui::paint_statistics(painter, QRectF(QPointF(), size), empty ? PlayerStatistics{} : s,
                             QStringLiteral("Anna"), font, &texts);
        QStringList all;
        for (const ui::PaintedText& t : texts)
            all << t.text;
        QVERIFY2(all.contains(title), qPrintable(all.join(" | ")));
        if (!empty) {
            QVERIFY2(all.contains(day), qPrintable(all.join(" | ")));
            QVERIFY2(all.contains(best), qPrintable(all.join(" | ")));
        }
        const QRectF area(QPointF(), size);
        for (size_t i = 0; i < texts.size(); ++i) {
            const ui::PaintedText& a = texts[i];
            QVERIFY2(area.contains(a.box), qPrintable("outside: " + a.text));
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF both = a.box.intersected(texts[j].box);
                QVERIFY2(both.width() < 0.5 || both.height() < 0.5,
                         qPrintable("overlap: " + a.text + " / " + texts[j].text));
            }
        }
    }
}

// Messages from the data files, the players, the slideshow and the window, each in one piece.
void TestTranslations::germanMessages_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("told");
    QTest::newRow("a solve saved") << "solve" << QStringLiteral("Lösung gespeichert.");
    QTest::newRow("a name twice") << "add Ann twice"
                                  << QStringLiteral("Einen Spieler namens Ann gibt es schon.\r\n"
                                                    "Bitte wähle einen anderen Namen oder lösche "
                                                    "den alten Spieler Ann.");
    QTest::newRow("a name no file can have")
        << "add A/B" << QStringLiteral("Ein Spielername darf weder „/“ noch „\\“ enthalten.");
    QTest::newRow("a name not listed")
        << "delete Zed"
        << QStringLiteral("Der Spieler namens Zed konnte nicht gelöscht werden.\r\nZed wurde "
                          "nicht gefunden.\r\nTipp: Achte beim Namen auf Groß- und "
                          "Kleinschreibung.");
    QTest::newRow("a slideshow of nothing")
        << "slideshow for Ann"
        << QStringLiteral("Noch keine gespeicherten Lösungen: Jedes Brett, das du löst, kommt in "
                          "die Sammlung von Ann, und die Diashow zeigt sie dann noch einmal.");
}

void TestTranslations::germanMessages() {
    QFETCH(QString, action);
    QFETCH(QString, told);
    install_translations(QLocale(QStringLiteral("de_DE")));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    if (action == QLatin1String("solve")) {
        lay_solution(form, known_solution());
    } else if (action == QLatin1String("add Ann twice")) {
        add_player(form, QStringLiteral("Ann"));
        add_player(form, QStringLiteral("Ann"));
    } else if (action == QLatin1String("add A/B")) {
        add_player(form, QStringLiteral("A/B"));
    } else if (action == QLatin1String("delete Zed")) {
        delete_player(form, QStringLiteral("Zed"));
    } else {
        add_player(form, QStringLiteral("Ann"));
        form.panel().ShowSavedSolutionsButton->click();
    }
    QVERIFY(!fixture.messages.messages.isEmpty());
    QCOMPARE(fixture.messages.messages.last(), told);
    if (action == QLatin1String("solve")) // the solve's date in the German form
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}   \\d\\d:\\d\\d$"))
                     .match(date_text(form))
                     .hasMatch(),
                 qPrintable(date_text(form)));
}

void TestTranslations::solveDatesShownInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << "en"
                             << "2026-12-17   13:40 (with help)"
                             << "2026-12-17   13:40 (with help)";
    QTest::newRow("German") << "de"
                            << "2026-12-17   13:40"
                            << "17.12.2026   13:40";
    QTest::newRow("German, with help") << "de"
                                       << "2026-12-17   13:40 (with help)"
                                       << "17.12.2026   13:40 (mit Hilfe)";
    QTest::newRow("French, with help") << "fr"
                                       << "2026-12-17   13:40 (with help)"
                                       << "17/12/2026   13:40 (avec aide)";
    // A date the game did not write stays as it is.
    QTest::newRow("German, unknown date") << "de"
                                          << "date unknown"
                                          << "date unknown";
}

// A solve's date as the date label and the windows show it: its stored form in the language's
// format, the mark of a find made with help in the language too.
void TestTranslations::solveDatesShownInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    install_translations(QLocale(language));
    QCOMPARE(ui::shown_solve_date(stored), shown);
}

void TestTranslations::boardAndProgressSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("on_a_piece");
    QTest::addColumn<QString>("holding");
    QTest::addColumn<QString>("mirror_key");
    QTest::newRow("German") << "de"
                            << QStringLiteral("0 von 7188 L\u00f6sungen gefunden \u00b7 0 von 1797 "
                                              "bis auf Symmetrie")
                            << "Tastaturcursor, Feld 5, Teil 3"
                            << "Tastaturcursor, Feld 5, h\u00e4lt Teil 3"
                            << "Das Teil spiegeln";
    // French counts none as one: "0 solution trouvée".
    QTest::newRow("French") << "fr"
                            << QStringLiteral("0 solution trouv\u00e9e sur 7188 \u00b7 0 sur 1797 "
                                              "\u00e0 sym\u00e9trie pr\u00e8s")
                            << QStringLiteral("Curseur clavier, case 5, pi\u00e8ce 3")
                            << QStringLiteral("Curseur clavier, case 5, tient la pi\u00e8ce 3")
                            << QStringLiteral("Retourner la pi\u00e8ce");
}

void TestTranslations::boardAndProgressSpeakTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, progress);
    QFETCH(QString, on_a_piece);
    QFETCH(QString, holding);
    QFETCH(QString, mirror_key);
    install_translations(QLocale(language));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QTRY_COMPARE(progress_text(form), progress);
    const auto cursor_name = [&form] {
        QCoreApplication::processEvents();
        return QAccessible::queryAccessibleInterface(form.board().cursor())
            ->text(QAccessible::Name);
    };
    place_by_mouse(form, 3, 5); // the piece stays selected, and the cursor shows on it
    key(form, Qt::Key_Up);
    QCOMPARE(cursor_name(), on_a_piece);
    key(form, Qt::Key_Return);
    QCOMPARE(cursor_name(), holding);
    QCOMPARE(ui::board_keys().constLast().text, mirror_key);
}

void TestTranslations::numbersArePlainInEveryLocale_data() {
    QTest::addColumn<QString>("locale");
    // Languages without a translation, whose own digits are not 0 to 9: the texts stay English.
    for (const char* locale : {"ar_EG", "fa_IR", "mr_IN"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Whatever digits the locale writes, every number the game shows is in 0 to 9, never grouped:
// the slideshow's caption and date, the repair's messages, the progress, the status line and the
// clock, the collection, the statistics, the scores and the challenges.
void TestTranslations::numbersArePlainInEveryLocale() {
    QFETCH(QString, locale);
    install_translations(QLocale(locale));
    QLocale::setDefault(QLocale(locale)); // as a locale Qt is left to follow
    QVERIFY(!other_digit(QLocale().toString(7188)).isEmpty());
    GameFixture fixture;
    write_file(fixture.data_folder() + "Player.txt",
               (known_record() + "\r\n" + known_record("2026-01-01   08:00") + "\r\n").toUtf8());
    write_full_scores(fixture, {"free", "level 2"});
    PuzzleGameForm& form = fixture.restart();
    QStringList shown;

    form.FixButtonClick();
    QCOMPARE(fixture.messages.messages.value(0),
             QStringLiteral("#2 solution already exists in saved file as #1 solution."));
    form.panel().ShowSavedSolutionsButton->click();
    key(form, Qt::Key_PageDown);
    QCOMPARE(form.panel().OutputLabel->text(),
             QStringLiteral("1 from 2 (total 7188 variants of solution exists)"));
    QCOMPARE(form.panel().DateLabel->text(), kKnownDate);
    form.panel().ShowSavedSolutionsButton->click();
    QVERIFY(form.panel().ProgressLabel->text().contains(QStringLiteral(" of 7188 ")));
    form.NewGameButtonClick();
    form.status_line().pass(status_text(form));
    lay_piece(form, 1, 1, 0, false);
    QTRY_COMPARE(status_text(form), QStringLiteral("1 of 13 slots filled"));
    shown << fixture.messages.messages << form.panel().ProgressLabel->text() << clock_text(form);

    for (const char* which : {"collection", "statistics", "scores", "challenges"}) {
        QWidget* window = open_window(form, QString::fromLatin1(which));
        QVERIFY(window);
        shown << window_texts(window) << painted_texts(window);
        for (const QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>())
            shown << box->text();
        window->close();
    }
    for (const QString& text : shown)
        QVERIFY2(other_digit(text).isEmpty(), qPrintable(other_digit(text) + " in " + text));
    QVERIFY2(shown.join(u'\n').contains(QStringLiteral("1797")), qPrintable(shown.join(u'\n')));
}

void TestTranslations::englishCountsTakeTheirPlural_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("a language without a translation") << "xx";
}

// English says "1 solution" and "2 solutions"; the slideshow's caption stays as it is written.
void TestTranslations::englishCountsTakeTheirPlural() {
    QFETCH(QString, locale);
    QCOMPARE(install_translations(QLocale(locale)), QString());
    PlayerStatistics one;
    one.solutions_own = one.solutions_with_help = 1;
    one.free_classes_own = 1;
    one.best[kFreeGameTable] = {65000, 1};
    QFont font;
    const QSizeF size = ui::statistics_minimum_size(font) * 1.5;
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    std::vector<ui::PaintedText> texts;
    ui::paint_statistics(painter, QRectF(QPointF(), size), one, QStringLiteral("Anna"), font,
                         &texts);
    QStringList all;
    for (const ui::PaintedText& t : texts)
        all << t.text;
    for (const QString& text : {QStringLiteral("1 solution found \u00b7 1 of 1797 classes"),
                                QStringLiteral("1:05 \u00b7 1 move")})
        QVERIFY2(all.contains(text), qPrintable(all.join(" | ")));

    GameFixture fixture;
    write_file(fixture.data_folder() + "Player.txt", (known_record() + "\r\n").toUtf8());
    PuzzleGameForm& form = fixture.restart();
    form.session().set_time_source([] { return qint64(0); });
    form.NewGameButtonClick();
    form.board_control().play(Move::place_turned(1, 1, 0, false));
    QCOMPARE(clock_text(form), QStringLiteral("0:00 \u00b7 1 move"));
    form.NewGameButtonClick();
    form.panel().ShowSavedSolutionsButton->click();
    key(form, Qt::Key_PageDown);
    QCOMPARE(form.panel().OutputLabel->text(),
             QStringLiteral("1 from 1 (total 7188 variants of solution exists)"));
    form.panel().ShowSavedSolutionsButton->click();
    auto* collection = qobject_cast<ui::CollectionView*>(open_window(form, "collection"));
    QVERIFY(collection);
    QCOMPARE(collection->tabs()->tabText(0), QStringLiteral("Saved solutions (1)"));
    collection->close();
}

void TestTranslations::collectionTilesShowTheirTextsWhole_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// A class's tile says how many of its variants were found, and with help, in words that wrap
// within the tile; nothing is cut ("1 of 4 variants found, 1 wit…").
void TestTranslations::collectionTilesShowTheirTextsWhole() {
    QFETCH(QString, language);
    install_translations(QLocale(language));
    GameFixture fixture;
    const QString helped = solution_record(solution_catalog().solutions[97],
                                           kKnownDate + QLatin1String(kWithHelpMark));
    write_file(fixture.data_folder() + "Player.txt",
               (known_record() + "\r\n" + helped + "\r\n1;2;3\r\n").toUtf8());
    PuzzleGameForm& form = fixture.restart();
    form.resize(1280, 720);
    auto* collection = qobject_cast<ui::CollectionView*>(open_window(form, "collection"));
    QVERIFY(collection);
    const auto tile_texts = [](QListView* view, int row) {
        const QSize tile = view->gridSize();
        TextPage page(tile);
        QPainter painter(&page);
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.rect = QRect(QPoint(), tile);
        view->itemDelegate()->paint(&painter, option, view->model()->index(row, 0));
        painter.end();
        QStringList cut;
        for (const TextRecorder::Painted& p : page.painted())
            if (p.text.contains(u'\u2026') || p.at.x() + p.width > tile.width())
                cut << p.text;
        return std::pair(page.texts(), cut);
    };
    QListView* classes = collection->classes_view();
    int row = 0;
    while (row < classes->model()->rowCount() &&
           classes->model()->index(row, 0).data(ui::FoundWithHelpRole).toInt() == 0)
        ++row;
    const auto [class_texts, class_cut] = tile_texts(classes, row);
    QVERIFY2(class_cut.isEmpty(), qPrintable(class_cut.join(" | ")));
    QVERIFY2(class_texts.size() >= 3, qPrintable(class_texts.join(" | "))); // title, number, count
    // A damaged record's reason wraps too; the longest end in an ellipsis, and the tooltip tells
    // them whole.
    QListView* records = collection->records_view();
    const QString told = records->model()->index(2, 0).data(Qt::ToolTipRole).toString();
    for (const QString& cut : tile_texts(records, 2).second)
        QVERIFY2(told.contains(cut.chopped(1)), qPrintable(cut));
    collection->close();
}

void TestTranslations::slideshowAndGalleryAreNamedApart_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("slideshow"); // a word that names a show of one board after another
    QTest::addColumn<QString>("gallery");   // a word that names boards laid out side by side
    QTest::newRow("German") << "de" << QStringLiteral("Diashow") << QStringLiteral("Galerie");
    QTest::newRow("French") << "fr" << QStringLiteral("Diaporama") << QStringLiteral("Galerie");
    QTest::newRow("Spanish") << "es" << QStringLiteral("Presentaci\u00f3n")
                             << QStringLiteral("Galer\u00eda");
}

// The button that replays the saved solutions one by one and the one that lays them all out are
// named for what they do, on the buttons, in the menus and on the window.
void TestTranslations::slideshowAndGalleryAreNamedApart() {
    QFETCH(QString, language);
    QFETCH(QString, slideshow);
    QFETCH(QString, gallery);
    install_translations(QLocale(language));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    const auto has = [](const QString& text, const QString& word) {
        return text.contains(word, Qt::CaseInsensitive);
    };
    for (const QString& text : {form.panel().ShowSavedSolutionsButton->text(),
                                form.actions().show_saved_solutions->text()})
        QVERIFY2(has(text, slideshow) && !has(text, gallery), qPrintable(text));
    QWidget* collection = open_window(form, "collection");
    QVERIFY(collection);
    for (const QString& text : {form.panel().CollectionButton->text(),
                                form.actions().collection->text(), collection->windowTitle()})
        QVERIFY2(has(text, gallery) && !has(text, slideshow), qPrintable(text));
    collection->close();
}

// The default player is "Player" on disk and a word of the player's language where a title or a
// message names them.
void TestTranslations::defaultPlayerIsNamedInTheLanguage() {
    install_translations(QLocale(QStringLiteral("de_DE")));
    GameFixture fixture;
    write_file(fixture.data_folder() + "Player.txt", (known_record() + "\r\n").toUtf8());
    PuzzleGameForm& form = fixture.restart();
    QWidget* statistics = open_window(form, "statistics");
    QVERIFY(statistics);
    const QStringList texts = painted_texts(statistics);
    QVERIFY2(texts.contains(QStringLiteral("Statistik von Spieler")),
             qPrintable(texts.join(" | ")));
    statistics->close();
    form.panel().ShowSavedSolutionsButton->click();
    QCOMPARE(form.panel().OutputLabel->text(), QStringLiteral("Lösungen von Spieler"));
    form.panel().ShowSavedSolutionsButton->click();
    QCOMPARE(file_lines(fixture.data_folder() + "puzzle_game_players.txt"), QStringList({"0"}));
    QCOMPARE(form.panel().PlayerSelectComboBox->currentText(), QStringLiteral("Player"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
