// The texts of the game and of plumbrix-solutions in the player's language: their translation
// and Qt's own, chosen by locale.
#pragma once

#include <QLocale>
#include <QString>

namespace plumbrix {

// Installs the game's translation for the first of `locale`'s interface languages that has one,
// together with Qt's own translation of the same language (its dialog buttons and key names),
// and takes away whatever an earlier call installed. English, the language the texts are written
// in, is kept when an English comes first in the list or no language of it has a translation;
// its plural forms ("1 solution", "2 solutions") are installed then.
// `locale`, without group separators, becomes the default QLocale; the C locale does where
// `locale` writes digits other than 0 to 9.
// Returns the name of the translation installed ("de"), or an empty string for English.
// Precondition: a QCoreApplication exists.
QString install_translations(const QLocale& locale);

} // namespace plumbrix
