// Tests of the translation files (translations/*.ts): each message has a finished translation that
// keeps its source's placeholders and menu key, on small made-up files and on the real ones; and
// every language translated has its name, comment and keywords in the desktop entry and its
// summary and description in the AppStream metadata.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The placeholders of a text (%1, %L2, %n, %Ln), sorted, each as often as it occurs.
QStringList placeholders(const QString& text) {
    // The lookup is greedy, so "%12" is one placeholder and not "%1" followed by a 2. A bare
    // percent sign, as in "100% done", does not match. The optional L stays part of the match,
    // which is why "%L1" and "%1" count as different.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // A translation may reorder its placeholders: "%1 (%2)" and "%2: %1" both give "%1", "%2"
    // after sorting. Duplicates are kept, so using one twice where the source has it once still
    // shows as a difference.
    found.sort();
    return found;
}

// How many menu keys a text marks: an & before anything but another & ("&&" shows an &).
int mnemonics(const QString& text) {
    int count = 0;
    // The bound leaves a lone & at the very end uncounted, as nothing follows it to be the key,
    // and keeps text[i + 1] in range.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            ++count;
        // Steps over the character after the & as well, so a pair is read as one unit. In "A && B"
        // the second & would otherwise be taken with the space after it as a menu key. "&&&Game"
        // gives 1: the pair is skipped, then "&G" counts.
        ++i;
    }
    return count;
}

// What is wrong with one message: its source, its translation's type and its translations (one,
// or one per plural form).
QStringList problems_of_message(const QString& source, const QString& type,
                                const QStringList& translations) {
    QStringList problems;
    // The source may hold "%1" itself. That does no harm further down, because each later arg() is
    // called on the literal to the right of the + before the two are joined, so it cannot fill a
    // placeholder of the quoted source.
    const QString where = QStringLiteral("\"%1\": ").arg(source);
    if (type == QLatin1String("unfinished"))
        return {where + QStringLiteral("unfinished")};
    // Texts gone from the sources leave the files when update_translations runs.
    if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
        return {where + QStringLiteral("no longer in the sources (%1)").arg(type)};
    // An empty list means the message had no translation element at all. An element without text
    // arrives as one empty string and is reported in the loop below.
    if (translations.isEmpty())
        return {where + QStringLiteral("no translation")};
    for (const QString& translation : translations) {
        // The tests are chained, so each translation adds at most one problem, the first that
        // applies. Every plural form is held to the source's placeholders on its own: "ein Zug"
        // for "%n moves" is a problem even if the other form has its %n.
        if (translation.isEmpty())
            problems << where + QStringLiteral("an empty translation");
        else if (placeholders(translation) != placeholders(source))
            problems << where + QStringLiteral("placeholders %1 in \"%2\"")
                                    .arg(placeholders(source).join(QLatin1Char(' ')), translation);
        else if (mnemonics(translation) != mnemonics(source))
            problems << where + QStringLiteral("menu keys differ in \"%1\"").arg(translation);
    }
    return problems;
}

// The character of a <byte value="xd"/> element the reader stands at.
QChar byte_char(const QXmlStreamReader& xml) {
    // The leading x is cut off and the rest read as hexadecimal: "xd" becomes "d", 13, the
    // carriage return.
    return QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
}

// The text of the element the reader stands at the start of, up to its end: lupdate writes a
// character XML cannot carry, such as the carriage return of "\r\n", as <byte value="xd"/>.
QString element_text(QXmlStreamReader& xml) {
    QString text;
    // Copied to a string of its own, since name() is a view of the reader's current token and
    // changes with the next readNext().
    const QString element = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == element)
            break;
        // Text can come in several pieces, before and after a byte element, so it is appended and
        // not assigned. The end of a byte element falls through both branches, and its name
        // differs from the one that ends the loop.
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += byte_char(xml);
    }
    return text;
}

// Every problem of a .ts file's contents; a file that cannot be read is one.
QStringList problems_of(const QByteArray& ts) {
    // Walks the file once, gathering source, type and translations between the start and the end
    // of a message, and judges them at the end tag. The judgement has to wait until then because a
    // message without a translation shows itself only when it closes.
    QStringList problems;
    QXmlStreamReader xml(ts);
    QString source;
    QString type;
    QStringList translations;
    bool in_message = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement() && name == QLatin1String("message")) {
            // Everything is cleared here so that a message lacking a source or translation is not
            // judged by what the one before it left behind.
            in_message = true;
            source.clear();
            type.clear();
            translations.clear();
        } else if (in_message && xml.isStartElement() && name == QLatin1String("source")) {
            // element_text moves the reader on to the end tag, after which `name` no longer
            // describes the current token. The comparisons of this chain are done by then, and the
            // next turn of the loop fetches a new name.
            source = element_text(xml);
        } else if (in_message && xml.isStartElement() && name == QLatin1String("translation")) {
            type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms come as <numerusform> children, else the text itself.
            bool plural = false;
            // For a plural message this gathers just the white space between the forms, which is
            // dropped below because `plural` is set.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isCharacters())
                    text += xml.text();
                if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
                    text += byte_char(xml);
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    plural = true;
                    // Consumes the form up to its own end tag, so its text does not land in `text`
                    // and the loop goes on with the next form.
                    translations << element_text(xml);
                }
            }
            // Appended even when empty, so that `<translation></translation>` is reported as an
            // empty translation and not as a missing one.
            if (!plural)
                translations << text;
        } else if (xml.isEndElement() && name == QLatin1String("message")) {
            in_message = false;
            problems << problems_of_message(source, type, translations);
        }
    }
    // An error also makes atEnd() true and so ends the loops. Messages completed before it have
    // been checked already; one it cut short has had no end tag and shows up only through this
    // line.
    if (xml.hasError())
        problems << QStringLiteral("unreadable: %1").arg(xml.errorString());
    return problems;
}

// What the desktop entry lacks in `language`: a line "Key[language]=" for each key English has.
QStringList desktop_lacks(const QByteArray& desktop, const QString& language) {
    QStringList lacking;
    for (const char* key : {"Name", "Comment", "Keywords"}) {
        // The leading line break ties the key to the start of a line, so "GenericName[de]=" does
        // not pass for "Name[de]=".
        const QString line = QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language);
        if (!QString::fromUtf8(desktop).contains(line))
            lacking << QStringLiteral("%1[%2]").arg(QLatin1String(key), language);
    }
    return lacking;
}

// What the AppStream metadata lacks in `language`: its summary, and in the game's description
// (not a release's) as many paragraphs and list items as English has.
QStringList metainfo_lacks(const QByteArray& metainfo, const QString& language) {
    QXmlStreamReader xml(metainfo);
    // The names of the open elements from the root down, pushed at each start tag and popped at
    // each end tag. An empty element such as `<p/>` is reported as a start and an end too, so the
    // two stay balanced.
    QStringList path;
    bool summary = false;
    int english = 0;
    int translated = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            path.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        path << xml.name().toString();
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        if (path == QStringList{"component", "summary"} && lang == language)
            summary = true;
        // Tests the two outermost names, not just the presence of a description: a release's
        // paragraph lies under component, releases, release, description, so its second name is
        // "releases" and it is left out. Paragraphs directly in the description and items inside a
        // list both qualify.
        const bool in_description = path.size() >= 3 && path.at(0) == QLatin1String("component") &&
                                    path.at(1) == QLatin1String("description");
        if (in_description &&
            (path.last() == QLatin1String("p") || path.last() == QLatin1String("li"))) {
            // No xml:lang marks the English text. Elements in a language other than the one asked
            // for count for neither side.
            if (lang.isEmpty())
                ++english;
            else if (lang == language)
                ++translated;
        }
    }
    QStringList lacking;
    if (xml.hasError())
        lacking << QStringLiteral("unreadable: %1").arg(xml.errorString());
    if (!summary)
        lacking << QStringLiteral("summary in %1").arg(language);
    // The totals are compared, not the paragraphs one by one. Without the test for zero, a file
    // with no description at all would pass as 0 of 0.
    if (english == 0 || translated != english)
        lacking << QStringLiteral("description in %1: %2 of %3 paragraphs and items")
                       .arg(language)
                       .arg(translated)
                       .arg(english);
    return lacking;
}

// Wraps the messages in a single root element, without which the reader would report the fragment
// as malformed.
QByteArray ts_with(const QByteArray& messages) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"de\">\n<context>\n<name>GameActions</name>\n" +
           messages + "</context>\n</TS>\n";
}

} // namespace

// Qt Test calls each private slot as a test, and one ending in _data first to fill the table for
// its namesake, which then runs once per row. The tests with tables prove the checkers above on
// made-up input; the other two apply the same checkers to the project's real files.
class TestTranslationFiles : public QObject {
    Q_OBJECT

  private slots:
    void findsWhatIsWrong_data();
    void findsWhatIsWrong();
    void everyTextIsTranslated();
    void findsWhatTheDesktopFilesLack_data();
    void findsWhatTheDesktopFilesLack();
    void desktopFilesSpeakEveryLanguage();
};

void TestTranslationFiles::findsWhatIsWrong_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("wrong");
    // Both texts go into the XML as they are, so an ampersand has to be written `&amp;`.
    // `translation` is the whole element with its tags, which lets a row leave it out by passing
    // an empty string.
    const auto row = [](const char* name, const QByteArray& source, const QByteArray& translation,
                        bool wrong) {
        QTest::newRow(name) << QByteArray("<message><source>" + source + "</source>" + translation +
                                          "</message>\n")
                            << wrong;
    };
    row("translated", "Undo", "<translation>Rückgängig</translation>", false);
    row("unfinished", "Undo", "<translation type=\"unfinished\">Rückgängig</translation>", true);
    row("unfinished and empty", "Undo", "<translation type=\"unfinished\"></translation>", true);
    row("empty", "Undo", "<translation></translation>", true);
    row("no translation", "Undo", "", true);
    row("vanished", "Undo", "<translation type=\"vanished\">Rückgängig</translation>", true);
    row("obsolete", "Undo", "<translation type=\"obsolete\">Rückgängig</translation>", true);
    row("same placeholders", "%1 (%2)", "<translation>%2: %1</translation>", false);
    row("a placeholder lost", "%1 (%2)", "<translation>%1</translation>", true);
    row("a placeholder changed", "%L1 moves", "<translation>%1 Züge</translation>", true);
    row("a menu key", "&amp;Game", "<translation>&amp;Spiel</translation>", false);
    row("the menu key lost", "&amp;Game", "<translation>Spiel</translation>", true);
    // Read back as "A && B" on both sides, which marks no menu key, so the counts agree at 0.
    row("an ampersand shown", "A &amp;&amp; B", "<translation>A &amp;&amp; B</translation>", false);
    row("a line break written as a byte", "Unable to read %1:<byte value=\"xd\"/>\n%2",
        "<translation>Fehler beim Lesen von %1:<byte value=\"xd\"/>\n%2</translation>", false);
    row("plural forms", "%n moves",
        "<translation><numerusform>%n Zug</numerusform><numerusform>%n Züge</numerusform>"
        "</translation>",
        false);
    row("a plural form without %n", "%n moves",
        "<translation><numerusform>ein Zug</numerusform><numerusform>%n Züge</numerusform>"
        "</translation>",
        true);
    row("a plural form empty", "%n moves",
        "<translation><numerusform>%n Zug</numerusform><numerusform></numerusform>"
        "</translation>",
        true);
}

void TestTranslationFiles::findsWhatIsWrong() {
    QFETCH(QByteArray, message);
    QFETCH(bool, wrong);
    const QStringList problems = problems_of(ts_with(message));
    // Passes when problems were found exactly if the row expects some; which problem it was is not
    // compared. For a row that wrongly comes out clean the printed list is empty.
    QVERIFY2(problems.isEmpty() != wrong, qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTranslationFiles::everyTextIsTranslated() {
    const QDir folder(QStringLiteral(PLUMBRIX_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // The loop below sees just the files that exist, so a language whose file is gone would go
    // unnoticed without this list.
    for (const char* language : {"de", "fr", "es", "en"})
        QVERIFY2(files.contains(QStringLiteral("plumbrix_%1.ts").arg(QLatin1String(language))),
                 language);
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray ts = file.readAll();
        // A file without messages gives problems_of nothing to complain about and would otherwise
        // pass.
        QVERIFY2(ts.contains("<message"), qPrintable(name + QStringLiteral(" has no texts")));
        const QStringList problems = problems_of(ts);
        QVERIFY2(problems.isEmpty(),
                 qPrintable(name + QStringLiteral(":\n") + problems.join(QLatin1Char('\n'))));
    }
}

void TestTranslationFiles::findsWhatTheDesktopFilesLack_data() {
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QByteArray>("metainfo");
    QTest::addColumn<QStringList>("lacking");
    // A complete entry in English and German. The failing rows each spoil one thing in this or in
    // the metadata, so the expected list holds a single item.
    const QByteArray entry = "[Desktop Entry]\nName=P\nName[de]=P\nComment=C\nComment[de]=K\n"
                             "Keywords=a;\nKeywords[de]=b;\n";
    const QByteArray summary = "<summary>S</summary><summary xml:lang=\"de\">Z</summary>";
    const QByteArray description = "<description><p>A</p><p xml:lang=\"de\">B</p><ul><li>C</li>"
                                   "<li xml:lang=\"de\">D</li></ul></description>";
    // Its paragraph has no German version on purpose: were it counted, the first row would report
    // 2 of 3 instead of nothing.
    const QByteArray release = "<releases><release><description><p>R</p></description></release>"
                               "</releases>";
    const auto component = [](const QByteArray& inside) {
        return "<?xml version=\"1.0\"?><component>" + inside + "</component>";
    };
    QTest::newRow("all there, a release untranslated")
        << entry << component(summary + description + release) << QStringList();
    // replace() edits in place, so it works on a copy and leaves `entry` whole for the other rows.
    QTest::newRow("no comment") << QByteArray(entry).replace("Comment[de]=K\n", "")
                                << component(summary + description) << QStringList{"Comment[de]"};
    QTest::newRow("another language's name")
        << QByteArray(entry).replace("Name[de]", "Name[fr]") << component(summary + description)
        << QStringList{"Name[de]"};
    QTest::newRow("no summary") << entry << component("<summary>S</summary>" + description)
                                << QStringList{"summary in de"};
    // English has the paragraph A and the item C, German is left with the paragraph B: 1 of 2.
    QTest::newRow("a list item untranslated")
        << entry
        << component(summary + QByteArray(description).replace("<li xml:lang=\"de\">D</li>", ""))
        << QStringList{"description in de: 1 of 2 paragraphs and items"};
}

void TestTranslationFiles::findsWhatTheDesktopFilesLack() {
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, metainfo);
    QFETCH(QStringList, lacking);
    const QString de = QStringLiteral("de");
    // Whole lists are compared, the desktop entry's findings first, so an extra finding fails as
    // well as a missed one.
    QCOMPARE(desktop_lacks(desktop, de) + metainfo_lacks(metainfo, de), lacking);
}

// A language added to translations/ fails here until the desktop entry and the AppStream
// metadata speak it too.
void TestTranslationFiles::desktopFilesSpeakEveryLanguage() {
    QFile desktop(QStringLiteral(PLUMBRIX_DESKTOP_FILE));
    QFile metainfo(QStringLiteral(PLUMBRIX_METAINFO_FILE));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    // Read once before the loop, as a second readAll() on the same open file would start at its
    // end and return nothing.
    const QByteArray desktop_text = desktop.readAll();
    const QByteArray metainfo_text = metainfo.readAll();
    const QDir folder(QStringLiteral(PLUMBRIX_TRANSLATIONS_DIR));
    static const QRegularExpression ts_name(QStringLiteral("^plumbrix_(.+)\\.ts$"));
    QStringList lacking;
    for (const QString& name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        // Takes everything between the prefix and the suffix, so a name like "plumbrix_pt_BR.ts"
        // would give "pt_BR". A file named otherwise gives an empty string and fails on the next
        // line instead of being passed over.
        const QString language = ts_name.match(name).captured(1);
        QVERIFY2(!language.isEmpty(), qPrintable(name));
        if (language == QLatin1String("en"))
            continue; // the English plural forms: English is the entries without a language
        // Gathered over all the languages before the verdict, so one run shows everything still to
        // be translated.
        lacking << desktop_lacks(desktop_text, language) << metainfo_lacks(metainfo_text, language);
    }
    QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslationFiles)
#include "tst_translation_files.moc"
