// The game's view settings, kept in a small file in the data folder.
#pragma once

#include <QString>

namespace plumbrix {

// Not ".txt": a player's solutions file is the player's name followed by ".txt".
inline const QString kSettingsFileName = QStringLiteral("settings.ini");

struct GameSettings {
    bool show_corner_points = false; // corner point dots and slot outlines under the pieces
};

// Lines "key=value"; unknown keys and unreadable values are ignored. A missing or unreadable
// file gives the defaults.
GameSettings load_settings(const QString& path);

// Writes the file whole through a temporary file. On failure returns false and sets `error`.
bool save_settings(const QString& path, const GameSettings& settings, QString* error);

} // namespace plumbrix
