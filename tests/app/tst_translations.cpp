// Tests of the game in another language: the translation the locale chooses, the menus and
// actions in it, Qt's own texts with them, and English where no translation is; the side panel,
// the status line and the clock in German, French and Spanish, and every text of the window whole
// in each language.
#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "app/translations.h"
#include "game_fixture.h"
#include "model/move.h"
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
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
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

QStringList cut_texts(PuzzleGameForm& form) {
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
        QTRY_VERIFY2(cut_texts(form).isEmpty(),
                     qPrintable(cut_texts(form).join(QLatin1String("; "))));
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

    form.pass_status(form.status_text());
    lay_piece(form, 1, 1, 0, false);
    QTRY_COMPARE(form.status_text(), one_laid);
    lay_piece(form, 12, 2, 300, false); // a collision
    all_fit();
    form.start_challenge(1);
    all_fit();
    form.LeaveChallengeButtonClick();
    form.NewGameButtonClick();
    lay_solution(form, known_solution());
    QTRY_VERIFY(!form.status_text().isEmpty());
    all_fit();
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
