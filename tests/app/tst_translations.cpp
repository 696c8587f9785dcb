// Tests of the game in another language: the translation the locale chooses, the menus and
// actions in it, Qt's own texts with them, and English where no translation is; the side panel,
// the status line and the clock in German, French and Spanish, and German captions whole; what
// the board tells a screen reader and the collection's progress in German and French.
#include <QAbstractButton>
#include <QAccessible>
#include <QKeySequence>
#include <QMenuBar>
#include <QTest>

#include "game_fixture.h"
#include "model/move.h"
#include "storage/translations.h"
#include "ui/board_view.h"
#include "ui/keyboard_cursor.h"
#include "ui/scene_scale.h"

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
    void germanCaptionsFitTheirButtons();
    void boardAndProgressSpeakTheLanguage_data();
    void boardAndProgressSpeakTheLanguage();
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
}

void TestTranslations::germanSidePanelAndStatusLine() {
    install_translations(QLocale(QStringLiteral("de_DE")));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    QCOMPARE(form.panel().FlipButton->text(), QStringLiteral("Spiegeln"));
    QCOMPARE(form.panel().ShowSavedSolutionsButton->text(),
             QStringLiteral("Gespeicherte Lösungen"));
    place_by_mouse(form, 3, 5);
    QTRY_COMPARE(form.status_text(), QStringLiteral("1 von 13 Feldern belegt"));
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
        form.play_move(Move::place_turned(p, p, 0, false), true);
    QCOMPARE(form.clock_text(), clock);
}

// German is the longest of the languages: at the window's first size and at 1280 x 720 every
// caption, the hidden ones shown too, is drawn whole.
void TestTranslations::germanCaptionsFitTheirButtons() {
    install_translations(QLocale(QStringLiteral("de_DE")));
    GameFixture fixture;
    PuzzleGameForm& form = fixture.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui::SidePanel& panel = form.panel();
    for (QWidget* button : {panel.LeaveChallengeButton, panel.NextChallengeButton,
                            panel.AddDeletePlayerButton, panel.CancelNameButton})
        button->show();
    for (const QSize size : {form.size(), QSize(1280, 720)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        QTRY_VERIFY2(cut_captions(form).isEmpty(),
                     qPrintable(cut_captions(form).join(QLatin1String("; "))));
    }
    choose_entry(form, 1); // "Delete player": the name box's button says so
    QCOMPARE(panel.AddDeletePlayerButton->text(), QStringLiteral("Löschen"));
    QTRY_VERIFY2(cut_captions(form).isEmpty(),
                 qPrintable(cut_captions(form).join(QLatin1String("; "))));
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
    QTRY_COMPARE(form.panel().ProgressLabel->text(), progress);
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

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
