// Finds and installs the translation of the game and plumbrix-solutions, and Qt's own, for the
// player's languages.
#include "storage/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace plumbrix {

namespace {

// Where the build embeds the compiled translations (plumbrix_de.qm, ...).
const QString kGameTranslations = QStringLiteral(":/i18n/");
const QString kGamePrefix = QStringLiteral("plumbrix_");

// The translators the last call installed; the application owns them.
QList<QPointer<QTranslator>>& installed() {
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

void take_away_installed() {
    for (const QPointer<QTranslator>& translator : installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
}

void install(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    installed() << translator.release();
}

} // namespace

QString install_translations(const QLocale& locale) {
    take_away_installed();
    // The game writes its numbers itself, in plain digits; the default locale serves what Qt
    // writes (a spin box's number), so a locale with digits of its own (Arabic, Persian, Marathi)
    // gives way to the C locale there, and no locale groups digits.
    QLocale shown = locale.zeroDigit() == QStringLiteral("0") ? locale : QLocale::c();
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(shown);
    for (QString ui_language : locale.uiLanguages()) {
        if (QLocale(ui_language).language() == QLocale::English)
            break;
        // "de-Latn-AT" tries plumbrix_de_Latn_AT.qm, then plumbrix_de_Latn.qm, plumbrix_de.qm.
        ui_language.replace(QLatin1Char('-'), QLatin1Char('_'));
        auto game = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (!game->load(kGamePrefix + ui_language, kGameTranslations))
            continue;
        const QString name = QFileInfo(game->filePath()).completeBaseName().mid(kGamePrefix.size());
        if (name.isEmpty())
            continue; // plumbrix.qm, the last file tried, is no language's
        install(std::move(game));
        // Qt's own follows the game's language, so that a window speaks one language.
        auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + name,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            install(std::move(qt));
        return name;
    }
    // The texts stay English: only their plural forms come from a translation ("1 solution").
    auto plurals = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (plurals->load(kGamePrefix + QStringLiteral("en"), kGameTranslations))
        install(std::move(plurals));
    return {};
}

} // namespace plumbrix
