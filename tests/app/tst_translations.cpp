// Tests of the game in another language: the translation the locale chooses, the menus and
// actions in it, Qt's own texts with them, and English where no translation is.
#include <QKeySequence>
#include <QMenuBar>
#include <QTest>

#include "app/translations.h"
#include "game_fixture.h"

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

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
