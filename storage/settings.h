// The game's view settings, kept in a small file in the data folder.
#pragma once

#include <QRect>
#include <QString>
#include <optional>

namespace plumbrix {

// Not ".txt": a player's solutions file is the player's name followed by ".txt".
inline const QString kSettingsFileName = QStringLiteral("settings.ini");

struct GameSettings {
    bool show_corner_points = false; // corner point dots and slot outlines under the pieces
    // Where the window's client area lay when the game was last closed (its normal place, not
    // maximised), in the desktop's logical pixels, and whether it was maximised.
    std::optional<QRect> window;
    bool window_maximized = false;
    bool show_clock = true; // the time and moves in the status line; off, the game is untimed
};

// Lines "key=value" ("window=x,y,width,height"); unknown keys and unreadable values are ignored
// (a window of no size too). A missing or unreadable file gives the defaults, as does a FIFO or a
// device in its place, which is not waited for.
GameSettings load_settings(const QString& path);

// Writes the file whole through a temporary file. A FIFO or a device in its place is left there
// and refused. On failure returns false and sets `error`.
bool save_settings(const QString& path, const GameSettings& settings, QString* error);

} // namespace plumbrix
