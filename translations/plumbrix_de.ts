<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/about_window.cpp" line="+16"/>
        <source>About %1</source>
        <extracomment>%1 is the name of the game.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.4.0.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>BoardExport</name>
    <message>
        <location filename="../ui/board_export.cpp" line="+19"/>
        <source>%1 is %2, not a regular file.</source>
        <extracomment>%1 is the file chosen, %2 what it is instead (&quot;a folder&quot;).</extracomment>
        <translation>%1 ist %2, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht erzeugt werden</translation>
    </message>
</context>
<context>
    <name>BoardKeeper</name>
    <message>
        <location filename="../session/board_keeper.cpp" line="+75"/>
        <source>Unable to keep the board in progress in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file that keeps the board in progress, %2 the system&apos;s reason.</extracomment>
        <translation>Das angefangene Brett kann nicht in %1 aufbewahrt werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The board left last time cannot be taken up again, and a new game begins:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file that kept the board in progress, %2 what is wrong with it.</extracomment>
        <translation>Das zuletzt verlassene Brett kann nicht wieder aufgenommen werden, ein neues Spiel beginnt:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ChallengeDialog</name>
    <message>
        <location filename="../ui/challenge_dialog.cpp" line="+21"/>
        <source>Level 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Level 1 (only one fits here)</source>
        <translation>Stufe 1 (nur eines passt hier)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 4 (a chain of steps)</source>
        <translation>Stufe 4 (eine Kette von Schritten)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 day</source>
        <extracomment>A streak of one day.</extracomment>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Challenges</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some pieces are given and locked; lay the others so that the puzzle is solved. Each challenge has exactly one way to do it.
Challenges solved by %1:</source>
        <extracomment>%1 is the player&apos;s name; the levels and their counts follow.</extracomment>
        <translation>Einige Teile sind vorgegeben und festgelegt; lege die übrigen so, dass das Puzzle gelöst ist. Jede Aufgabe hat genau eine Lösung.
Von %1 gelöste Aufgaben:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Today’s challenge: %1 (level %2) · solved</source>
        <translation>Heutige Aufgabe: %1 (Stufe %2) · gelöst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today’s challenge: %1 (level %2)</source>
        <translation>Heutige Aufgabe: %1 (Stufe %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Streak: %1</source>
        <extracomment>%1 is the length of the streak, such as &quot;3 days&quot;.</extracomment>
        <translation>Serie: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play today’s</source>
        <translation>Heutige spielen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 of %2 solved · %3 with help</source>
        <translation>%1 von %2 gelöst · %3 mit Hilfe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 solved</source>
        <extracomment>A level&apos;s count: %1 of its %2 challenges solved.</extracomment>
        <translation>%1 von %2 gelöst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play %1</source>
        <translation>%1 spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All solved</source>
        <translation>Alle gelöst</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Challenge number:</source>
        <translation>Nummer der Aufgabe:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue challenge %1</source>
        <translation>Aufgabe %1 fortsetzen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CollectionTiles</name>
    <message>
        <location filename="../ui/thumbnail_delegate.cpp" line="+147"/>
        <source>Class %1</source>
        <extracomment>A tile&apos;s title: the symmetry class numbered %1.</extracomment>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>#%1</source>
        <extracomment>A tile&apos;s title: the saved solution numbered %1.</extracomment>
        <translation>Nr. %1</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 of %n variants found, %2 with help</source>
        <translation>
            <numerusform>%1 von %n Variante, %2 mit Hilfe</numerusform>
            <numerusform>%1 von %n Varianten, %2 mit Hilfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 of %n variants found</source>
        <extracomment>A class&apos;s tile: %1 of its %n variants found.</extracomment>
        <translation>
            <numerusform>%1 von %n Variante gefunden</numerusform>
            <numerusform>%1 von %n Varianten gefunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>found with help</source>
        <translation>mit Hilfe gefunden</translation>
    </message>
    <message>
        <location filename="../ui/collection_model.cpp" line="+18"/>
        <source>Saved solution #%1</source>
        <extracomment>A tile&apos;s tooltip, its first line: the saved solution numbered %1.</extracomment>
        <translation>Gespeicherte Lösung Nr. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An empty line</source>
        <translation>Eine leere Zeile</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pieces in slots 1 to 13: %1</source>
        <extracomment>A tile&apos;s tooltip: the pieces lying in slots 1 to 13, in slot order, such as &quot;3, 7, 1, ...&quot;; a dash stands for an empty slot.</extracomment>
        <translation>Teile in den Feldern 1 bis 13: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ui/thumbnail_delegate.cpp" line="+5"/>
        <source>damaged: %1</source>
        <extracomment>A damaged record&apos;s tile; %1 says what is wrong with the record.</extracomment>
        <translation>beschädigt: %1</translation>
    </message>
</context>
<context>
    <name>CollectionView</name>
    <message>
        <location filename="../ui/collection_view.cpp" line="+34"/>
        <location line="+164"/>
        <source>Collection</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>No saved solutions yet</source>
        <translation>Noch keine gespeicherten Lösungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve the puzzle: every board you solve is saved to the selected player’s collection and shows here.</source>
        <translation>Löse das Puzzle: Jedes Brett, das du löst, wird in der Sammlung des gewählten Spielers gespeichert und erscheint hier.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Saved solutions (%n)</source>
        <extracomment>A tab: the player&apos;s saved solutions, %n of them.</extracomment>
        <translation>
            <numerusform>Gespeicherte Lösungen (%n)</numerusform>
            <numerusform>Gespeicherte Lösungen (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Up to symmetry (%n classes)</source>
        <extracomment>A tab: the solutions grouped into classes that differ only by turning or mirroring the whole board; %n classes.</extracomment>
        <translation>
            <numerusform>Bis auf Symmetrie (%n Klasse)</numerusform>
            <numerusform>Bis auf Symmetrie (%n Klassen)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export PNG</source>
        <translation>Als PNG exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export SVG</source>
        <translation>Als SVG exportieren</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Copy record</source>
        <translation>Eintrag kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export PNG…</source>
        <translation>Als PNG exportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export SVG…</source>
        <translation>Als SVG exportieren…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to export the picture to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be written.</extracomment>
        <translation>Das Bild konnte nicht nach %1 exportiert werden:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <location filename="../app/accessibility.cpp" line="+226"/>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13 slots in rows of 4, 5 and 4, numbered from the top left</source>
        <translation>13 Felder in Reihen zu 4, 5 und 4, von links oben an nummeriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corner points and slot outlines</source>
        <translation>Eckpunkte und Umrisse der Felder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece rotation</source>
        <translation>Drehung des Teils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix saved file</source>
        <translation>Gespeicherte Datei reparieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slideshow picture</source>
        <translation>Bild der Diashow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collision marker</source>
        <translation>Markierung des Zusammenstoßes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two spikes meet here. Press it to hide it.</source>
        <translation>Hier treffen zwei Spitzen aufeinander. Klicke darauf, um die Markierung auszublenden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of the solution</source>
        <translation>Datum der Lösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors the selected piece</source>
        <translation>Spiegelt das gewählte Teil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts every piece back in the tray</source>
        <translation>Legt alle Teile zurück in die Ablage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved solutions slideshow</source>
        <translation>Diashow der gespeicherten Lösungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the selected player&apos;s saved solutions one after another</source>
        <translation>Zeigt die gespeicherten Lösungen des gewählten Spielers nacheinander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add or delete player</source>
        <translation>Spieler hinzufügen oder löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to the selected player without a change (Esc)</source>
        <translation>Ohne Änderung zurück zum gewählten Spieler (Esc)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player name</source>
        <translation>Name des Spielers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The rules, the mouse and the keys (F1)</source>
        <translation>Die Regeln, die Maus und die Tasten (F1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board check</source>
        <translation>Prüfung des Bretts</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_keys.cpp" line="+12"/>
        <source>Game</source>
        <extracomment>The name a screen reader gives the game&apos;s window area.</extracomment>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <location filename="../app/game_commands.cpp" line="+103"/>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restart challenge</source>
        <translation>Aufgabe neu beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next challenge</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show saved solutions</source>
        <translation>Gespeicherte Lösungen als Diashow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistics…</source>
        <translation>Statistik…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenges…</source>
        <translation>Aufgaben…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scores…</source>
        <translation>Bestenliste…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave challenge</source>
        <translation>Aufgabe verlassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Plumbrix Puzzle No. 5280</source>
        <translation>Über Plumbrix Puzzle No. 5280</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner points</source>
        <translation>Eckpunkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagnostic line</source>
        <translation>Diagnosezeile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add player…</source>
        <translation>Spieler hinzufügen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete player…</source>
        <translation>Spieler löschen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause slideshow</source>
        <translation>Diashow anhalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause or resume slideshow</source>
        <translation>Diashow anhalten oder fortsetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous solution</source>
        <translation>Vorherige Lösung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next solution</source>
        <translation>Nächste Lösung</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form.cpp" line="+143"/>
        <source>Copied: %1</source>
        <extracomment>The status line once the result of a solve is on the clipboard; %1 is the line.</extracomment>
        <translation>Kopiert: %1</translation>
    </message>
</context>
<context>
    <name>GameChallenges</name>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="+77"/>
        <source>Today’s challenge %1 is solved · streak: %2</source>
        <translation>Die heutige Aufgabe %1 ist gelöst · Serie: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today’s challenge: %1 (level %2)</source>
        <extracomment>The status line at start: today&apos;s challenge&apos;s number and its level.</extracomment>
        <translation>Heutige Aufgabe: %1 (Stufe %2)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>You have solved every challenge of level %1.</source>
        <translation>Du hast alle Aufgaben der Stufe %1 gelöst.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Challenge %1 · level %2 · solved</source>
        <extracomment>The label beside the board in a challenge: its number and its level.</extracomment>
        <translation>Aufgabe %1 · Stufe %2 · gelöst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Challenge %1 · level %2</source>
        <translation>Aufgabe %1 · Stufe %2</translation>
    </message>
</context>
<context>
    <name>GameClock</name>
    <message>
        <location filename="../app/status_line.cpp" line="+29"/>
        <source>1 move</source>
        <extracomment>The moves of the game so far, beside its time.</extracomment>
        <translation>1 Zug</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hint</source>
        <extracomment>The hints taken in the game so far, after its moves.</extracomment>
        <translation>1 Tipp</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n hints</source>
        <translation>
            <numerusform>%n Tipp</numerusform>
            <numerusform>%n Tipps</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Time and moves</source>
        <translation>Zeit und Züge</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_clock.cpp" line="+31"/>
        <source>Press %1 or click to go on.</source>
        <extracomment>Under &quot;Paused&quot; on the cover over the board; %1 is the pause key (Ctrl+P).</extracomment>
        <translation>Drücke %1 oder klicke, um weiterzuspielen.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Solved in %1</source>
        <extracomment>The status line after a solve: %1 is the time and the moves (&quot;1:05 · 14 moves&quot;).</extracomment>
        <translation>Gelöst in %1</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <location filename="../app/game_windows.cpp" line="+16"/>
        <source>Copyright 2026 Dravento
All rights reserved. No licence to copy, change or redistribute this program has been granted yet.</source>
        <translation>Copyright 2026 Dravento
Alle Rechte vorbehalten. Eine Erlaubnis, dieses Programm zu kopieren, zu ändern oder weiterzugeben, wurde bisher nicht erteilt.</translation>
    </message>
    <message>
        <location filename="../app/game_commands.cpp" line="-86"/>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: what the button does (%1), then the keys of its action (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Slideshow</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Mirror the selected piece</source>
        <translation>Das gewählte Teil spiegeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show your saved solutions one after another, or stop the slideshow</source>
        <translation>Deine gespeicherten Lösungen nacheinander zeigen oder die Diashow beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose a challenge: a board with some pieces given</source>
        <translation>Eine Aufgabe wählen: ein Brett, auf dem schon einige Teile liegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to your own game; the challenge waits for you</source>
        <translation>Zurück zu deinem eigenen Spiel; die Aufgabe wartet auf dich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next challenge of this level you have not solved</source>
        <translation>Die nächste Aufgabe dieser Stufe, die du noch nicht gelöst hast</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add or delete the player named in the box (Enter)</source>
        <translation>Den im Feld genannten Spieler hinzufügen oder löschen (Enter)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to the selected player without a change (Esc)</source>
        <translation>Ohne Änderung zurück zum gewählten Spieler (Esc)</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>On the board</source>
        <translation>Auf dem Brett</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <location filename="../app/puzzle_game_form_clock.cpp" line="-22"/>
        <location filename="../app/puzzle_game_form_window.cpp" line="+85"/>
        <source>Unable to save the settings:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Einstellungen konnten nicht gespeichert werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="-101"/>
        <source>Unable to read the solved challenges:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of solved challenges, %2 the system&apos;s reason.</extracomment>
        <translation>Die gelösten Aufgaben konnten nicht gelesen werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_moves.cpp" line="+31"/>
        <source>Every slot holds its piece: there is nothing left to hint.</source>
        <translation>Jedes Feld trägt sein Teil: Es gibt keinen Tipp mehr.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The board cannot be completed as it stands.</source>
        <translation>Das Brett lässt sich so nicht vervollständigen.</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="+15"/>
        <source>Player</source>
        <extracomment>The default player&apos;s name in titles and messages, as in &quot;Statistics of Player&quot;.</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Delete</source>
        <extracomment>The button that deletes the player the question names.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_replay.cpp" line="+51"/>
        <source>No saved solutions yet: every board you solve is saved to %1’s collection, and the slideshow replays them.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Noch keine gespeicherten Lösungen: Jedes Brett, das du löst, kommt in die Sammlung von %1, und die Diashow zeigt sie dann noch einmal.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1’s solutions</source>
        <extracomment>The caption over the slideshow; %1 is the player&apos;s name.</extracomment>
        <translation>Lösungen von %1</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>%1 from %2 (total %n variants of solution exists)</source>
        <extracomment>The caption of a board in the slideshow: %1 is its place among the %2 saved solutions; %n solutions exist in all.</extracomment>
        <translation>
            <numerusform>%1 von %2 (insgesamt gibt es %n Lösung)</numerusform>
            <numerusform>%1 von %2 (insgesamt gibt es %n Lösungen)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_windows.cpp" line="+39"/>
        <source>Saved solution #%1</source>
        <extracomment>The caption over a board laid from the saved solutions; %1 is its number there.</extracomment>
        <translation>Gespeicherte Lösung Nr. %1</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_play.cpp" line="+18"/>
        <source>Piece %1 is given in this challenge: it stays where it lies.</source>
        <extracomment>%1 is the number of the piece.</extracomment>
        <translation>Teil %1 ist in dieser Aufgabe vorgegeben: Es bleibt, wo es liegt.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <location filename="../app/result_banner.cpp" line="+51"/>
        <source>Congratulations. You have solved challenge %1.</source>
        <translation>Glückwunsch! Du hast die Aufgabe %1 gelöst.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Congratulations. You have solved the puzzle.</source>
        <translation>Glückwunsch! Du hast das Puzzle gelöst.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <location filename="../session/solve_recorder.cpp" line="+69"/>
        <source>Unable to save the solution:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why the player&apos;s name cannot be a file name.</extracomment>
        <translation>Die Lösung konnte nicht gespeichert werden:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to record the challenge:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why the player&apos;s name cannot be a file name.</extracomment>
        <translation>Die Aufgabe konnte nicht vermerkt werden:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to record the challenge in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of solved challenges, %2 the reason it could not be written.</extracomment>
        <translation>Die Aufgabe konnte nicht in %1 vermerkt werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>A new solution, found in %1.</source>
        <extracomment>After the first timed solve of the free game; %1 is its time, such as 0:42.</extracomment>
        <translation>Eine neue Lösung, gefunden in %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your first time for level %1.</source>
        <translation>Deine erste Zeit auf Stufe %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A new best time for finding a new solution (it was %1) and the fewest moves (it was %2).</source>
        <extracomment>After a solve: the time and the moves it beat.</extracomment>
        <translation>Neue Bestzeit beim Finden einer neuen Lösung (bisher %1) und so wenige Züge wie nie (bisher %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new best time for level %1 (it was %2) and the fewest moves (it was %3).</source>
        <translation>Neue Bestzeit auf Stufe %1 (bisher %2) und so wenige Züge wie nie (bisher %3).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new best time for finding a new solution (it was %1).</source>
        <extracomment>After a solve: the time it beat.</extracomment>
        <translation>Neue Bestzeit beim Finden einer neuen Lösung (bisher %1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new best time for level %1 (it was %2).</source>
        <translation>Neue Bestzeit auf Stufe %1 (bisher %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The fewest moves yet for finding a new solution (it was %1).</source>
        <extracomment>After a solve: the fewest moves before it.</extracomment>
        <translation>So wenige Züge wie nie beim Finden einer neuen Lösung (bisher %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The fewest moves yet for level %1 (it was %2).</source>
        <translation>So wenige Züge wie nie auf Stufe %1 (bisher %2).</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Unable to record the time in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of best times, %2 the reason it could not be written.</extracomment>
        <translation>Die Zeit konnte nicht in %1 vermerkt werden:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>GameStatus</name>
    <message>
        <location filename="../app/accessibility.cpp" line="-219"/>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list, as in &quot;piece 3 in slot 1 and piece 5 in slot 2&quot; or &quot;slots 1, 2 and 6&quot;; the items before them are joined by &quot;, &quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drag it by the middle to move it, by the rim to turn it.</source>
        <translation>In der Mitte ziehen, um es zu verschieben, am Rand, um es zu drehen.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Piece %1</source>
        <extracomment>A piece&apos;s description for screen readers starts with its number.</extracomment>
        <translation>Teil %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1</source>
        <extracomment>Where a piece lies: the number of its slot on the board.</extracomment>
        <translation>Feld %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in the tray</source>
        <translation>in der Ablage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>beside the board</source>
        <translation>neben dem Brett</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turned %1 degrees</source>
        <translation>um %1 Grad gedreht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mirrored</source>
        <translation>gespiegelt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>given</source>
        <extracomment>A challenge&apos;s piece laid at the start, which stays where it lies.</extracomment>
        <translation>vorgegeben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>piece %1 in slot %2</source>
        <translation>Teil %1 auf Feld %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, so the board cannot be completed as it stands. Take off %2 (marked) and it can.</source>
        <extracomment>%1 is the collision (&quot;Two spikes meet at the corner of slots 1, 2 and 6&quot;), %2 the pieces to take off (&quot;piece 5 in slot 2 and piece 7 in slot 6&quot;).</extracomment>
        <translation>%1, daher lässt sich das Brett so nicht vervollständigen. Nimm %2 (markiert) herunter, dann geht es.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No solution keeps %1 as it lies, so the board cannot be completed as it stands. Take off %1 (marked) and it can.</source>
        <extracomment>%1 is one piece to take off (&quot;piece 5 in slot 2&quot;).</extracomment>
        <translation>Keine Lösung lässt %1 so liegen, daher lässt sich das Brett so nicht vervollständigen. Nimm %1 (markiert) herunter, dann geht es.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No solution keeps %1 together as they lie, so the board cannot be completed as it stands. Take off %1 (marked) and it can.</source>
        <translation>Keine Lösung lässt %1 zusammen so liegen, daher lässt sich das Brett so nicht vervollständigen. Nimm %1 (markiert) herunter, dann geht es.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>three spikes meet at the corner of slots %1</source>
        <extracomment>The board&apos;s status: %1 lists the slots (&quot;1, 2 and 6&quot;). Starts in lower case; the status line shows it with a capital.</extracomment>
        <translation>drei Spitzen treffen an der Ecke der Felder %1 aufeinander</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>two spikes meet at the corner of slots %1</source>
        <translation>zwei Spitzen treffen an der Ecke der Felder %1 aufeinander</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n spikes meet at the corner of slots %1</source>
        <translation>
            <numerusform>%n Spitzen treffen an der Ecke der Felder %1 aufeinander</numerusform>
            <numerusform>%n Spitzen treffen an der Ecke der Felder %1 aufeinander</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>solved</source>
        <extracomment>The board&apos;s status once every slot is filled without a collision. Starts in lower case; the status line shows it with a capital.</extracomment>
        <translation>gelöst</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n of %1 slots filled</source>
        <extracomment>The board&apos;s status: how many (%n) of the board&apos;s slots (%1, always 13) hold a piece.</extracomment>
        <translation>
            <numerusform>%n von %1 Feldern belegt</numerusform>
            <numerusform>%n von %1 Feldern belegt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/status_line.cpp" line="+59"/>
        <source>Drag a piece from the tray onto the board; press F1 for help.</source>
        <translation>Zieh ein Teil aus der Ablage auf das Brett; mit F1 gibt es Hilfe.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Challenge %1 · level %2 · %3</source>
        <extracomment>The status line in a challenge: its number, its level, then the board&apos;s status.</extracomment>
        <translation>Aufgabe %1 · Stufe %2 · %3</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../ui/help_window.cpp" line="+104"/>
        <source>The board with its 40 corner points as dots; two pieces lie in the first two slots, and a red ring marks the point where two of their spikes meet.</source>
        <translation>Das Brett mit seinen 40 Eckpunkten als Punkte; zwei Teile liegen auf den ersten beiden Feldern, und ein roter Ring markiert den Punkt, an dem zwei ihrer Spitzen aufeinandertreffen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The goal</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay all 13 pieces on the 13 slots of the board so that no corner point carries more than one spike. The pieces carry 40 spikes and the board has 40 corner points, so on a solved board every point carries exactly one spike.</source>
        <translation>Lege alle 13 Teile so auf die 13 Felder des Bretts, dass kein Eckpunkt mehr als eine Spitze trägt. Die Teile haben zusammen 40 Spitzen und das Brett hat 40 Eckpunkte, also trägt auf einem gelösten Brett jeder Punkt genau eine Spitze.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The dots are the 40 corner points. Where two spikes meet on one point, a red ring marks it: turn, mirror or move one of the two pieces.</source>
        <translation>Die Punkte sind die 40 Eckpunkte. Wo zwei Spitzen auf einem Punkt aufeinandertreffen, markiert ihn ein roter Ring: Dreh, spiegle oder verschieb eines der beiden Teile.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag a piece by its middle onto a slot: it glides into place. A piece already in that slot goes back to the tray.</source>
        <translation>Zieh ein Teil an seiner Mitte auf ein Feld: Es gleitet an seinen Platz. Ein Teil, das schon auf dem Feld liegt, geht zurück in die Ablage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drag a piece by its rim to turn it; it settles at the nearest step of 60 degrees.</source>
        <translation>Zieh ein Teil an seinem Rand, um es zu drehen; es rastet in der nächsten Stufe von 60 Grad ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Flip&lt;/b&gt; mirrors the selected piece (the one with the white dot).</source>
        <extracomment>&quot;Flip&quot; is the button of that name.</extracomment>
        <translation>&lt;b&gt;Spiegeln&lt;/b&gt; spiegelt das gewählte Teil (das mit dem weißen Punkt).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Press the red ring to hide it. &lt;b&gt;New game&lt;/b&gt; puts every piece back in the tray.</source>
        <extracomment>&quot;New game&quot; is the button of that name.</extracomment>
        <translation>Klicke auf den roten Ring, um ihn auszublenden. &lt;b&gt;Neues Spiel&lt;/b&gt; legt alle Teile zurück in die Ablage.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every piece can be laid without the mouse. A dashed magenta hexagon, the keyboard cursor, marks the place the keys act on; a piece you pick up hangs over it in two magenta rings.</source>
        <translation>Jedes Teil lässt sich auch ohne Maus legen. Ein gestricheltes magentafarbenes Sechseck, der Tastaturcursor, markiert die Stelle, auf die die Tasten wirken; ein Teil, das du aufnimmst, schwebt darüber in zwei magentafarbenen Ringen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;b&gt;Tab&lt;/b&gt; goes from the board to the buttons, the player selector and back; Space or Enter presses the button with the magenta frame. &lt;b&gt;Esc&lt;/b&gt; closes this window.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; wechselt vom Brett zu den Schaltflächen, zur Spielerauswahl und zurück; Leertaste oder Enter drückt die Schaltfläche mit dem magentafarbenen Rahmen. &lt;b&gt;Esc&lt;/b&gt; schließt dieses Fenster.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solutions, players and the slideshow</source>
        <translation>Lösungen, Spieler und die Diashow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A solved board is congratulated and saved to the selected player&apos;s solutions, each in one standard position; a solution found before is named with its number and date instead.</source>
        <translation>Ein gelöstes Brett wird beglückwünscht und bei den Lösungen des gewählten Spielers gespeichert, jede in einer einheitlichen Lage; eine schon früher gefundene Lösung wird stattdessen mit ihrer Nummer und ihrem Datum genannt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selector at the top chooses the player, and adds or deletes players; each player has solutions of their own.</source>
        <translation>Die Auswahl oben wählt den Spieler und fügt Spieler hinzu oder löscht sie; jeder Spieler hat seine eigenen Lösungen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Show saved solutions&lt;/b&gt; shows the player&apos;s solutions one after another, once a second, with their number and date.</source>
        <extracomment>&quot;Show saved solutions&quot; is the button of that name.</extracomment>
        <translation>&lt;b&gt;Gespeicherte Lösungen&lt;/b&gt; zeigt die Lösungen des Spielers nacheinander, eine pro Sekunde, mit Nummer und Datum.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Challenges&lt;/b&gt; offers numbered puzzles in four levels: some pieces are given, locked in their slots (a small padlock shows it), and exactly one way to lay the rest solves the board. &lt;b&gt;Leave challenge&lt;/b&gt; returns to your own game; each board waits for you as you left it.</source>
        <extracomment>&quot;Challenges&quot; and &quot;Leave challenge&quot; are the buttons of those names.</extracomment>
        <translation>&lt;b&gt;Aufgaben&lt;/b&gt; bietet nummerierte Rätsel in vier Stufen: Einige Teile sind vorgegeben und auf ihren Feldern festgelegt (ein kleines Schloss zeigt es), und genau eine Art, die übrigen zu legen, löst das Brett. &lt;b&gt;Verlassen&lt;/b&gt; bringt dich zurück zu deinem eigenen Spiel; jedes Brett wartet auf dich, wie du es verlassen hast.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Undo takes back the last move, turn or mirror, and redo makes it again. A hint shows one piece&apos;s place in a solution that fits the pieces already laid.</source>
        <translation>Rückgängig nimmt den letzten Zug, die letzte Drehung oder Spiegelung zurück, Wiederholen macht sie erneut. Ein Tipp zeigt den Platz eines Teils in einer Lösung, die zu den schon gelegten Teilen passt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PauseCover</name>
    <message>
        <location filename="../ui/pause_cover.cpp" line="+12"/>
        <location line="+39"/>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <location filename="../ui/collection_view.cpp" line="-32"/>
        <source>PNG pictures (*.png)</source>
        <extracomment>A file filter: keep &quot;(*.png)&quot; as it is.</extracomment>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SVG pictures (*.svg)</source>
        <extracomment>A file filter: keep &quot;(*.svg)&quot; as it is.</extracomment>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
</context>
<context>
    <name>PlayerRoster</name>
    <message>
        <location filename="../session/player_roster.cpp" line="+36"/>
        <source>Unable to create the data folder:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the data folder, %2 the system&apos;s reason.</extracomment>
        <translation>Der Datenordner konnte nicht angelegt werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to create the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Spielerdatei konnte nicht angelegt werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to create the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Lösungsdatei konnte nicht angelegt werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Spielerdatei konnte nicht gelesen werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to write the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Spielerdatei konnte nicht geschrieben werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Lösungsdatei konnte nicht gelöscht werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the file of solved challenges:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s file of solved challenges, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei der gelösten Aufgaben konnte nicht gelöscht werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to delete the scores file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s scores file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei der Bestenliste konnte nicht gelöscht werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the board in progress:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of the player&apos;s board in progress, %2 the system&apos;s reason.</extracomment>
        <translation>Das angefangene Brett kann nicht gelöscht werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the reason.</extracomment>
        <translation>Die Lösungsdatei konnte nicht gelesen werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the settings:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Die Einstellungen konnten nicht gelesen werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error: file not found:<byte value="xd"/>
%1</source>
        <extracomment>%1 is the missing file.</extracomment>
        <translation>Fehler: Datei nicht gefunden:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please type the player’s name.</source>
        <translation>Bitte gib den Namen des Spielers ein.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>These copies in the working folder are dated in the future, so they were not used:<byte value="xd"/>
%1</source>
        <extracomment>%1 lists the files, one a line.</extracomment>
        <translation>Diese Kopien im Arbeitsordner tragen ein Datum in der Zukunft und wurden daher nicht verwendet:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These newer copies in the working folder could not be used, so the data folder keeps its own files:<byte value="xd"/>
%1</source>
        <extracomment>%1 lists the files, one a line, each with the reason it could not be used.</extracomment>
        <translation>Diese neueren Kopien im Arbeitsordner ließen sich nicht verwenden, daher behält der Datenordner seine eigenen Dateien:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Player with %1 name already exists.<byte value="xd"/>
Please choose another name or delete old %1 player.</source>
        <extracomment>%1 is the name typed, listed already.</extracomment>
        <translation>Einen Spieler namens %1 gibt es schon.<byte value="xd"/>
Bitte wähle einen anderen Namen oder lösche den alten Spieler %1.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>saved solutions</source>
        <extracomment>What goes with a deleted player when their solutions file could not be read.</extracomment>
        <translation>die gespeicherten Lösungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 saved solution</source>
        <translation>1 gespeicherte Lösung</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved solutions</source>
        <translation>
            <numerusform>%n gespeicherte Lösung</numerusform>
            <numerusform>%n gespeicherte Lösungen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 solved challenge</source>
        <translation>1 gelöste Aufgabe</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n solved challenges</source>
        <translation>
            <numerusform>%n gelöste Aufgabe</numerusform>
            <numerusform>%n gelöste Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete player %1?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Spieler %1 löschen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has no saved solutions and no solved challenges.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 hat keine gespeicherten Lösungen und keine gelösten Aufgaben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2</source>
        <extracomment>The two things that go with a deleted player, as in &quot;3 saved solutions and 1 solved challenge&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1’s %2 will be moved to the backups folder:</source>
        <extracomment>%1 is the player&apos;s name, %2 what goes, as in &quot;3 saved solutions and 1 solved challenge&quot;; the folder follows on the next line.</extracomment>
        <translation>Das Spiel verschiebt %2 von %1 in den Sicherungsordner:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1’s %2 will be moved to the backups folders:</source>
        <translation>Das Spiel verschiebt %2 von %1 in die Sicherungsordner:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to delete player with name %1.<byte value="xd"/>
%1 was not found.<byte value="xd"/>
Hint: please write the name case-sensitive.</source>
        <extracomment>%1 is the name typed, which no player has.</extracomment>
        <translation>Der Spieler namens %1 konnte nicht gelöscht werden.<byte value="xd"/>
%1 wurde nicht gefunden.<byte value="xd"/>
Tipp: Achte beim Namen auf Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Player %1 deleted.</source>
        <translation>Spieler %1 gelöscht.</translation>
    </message>
</context>
<context>
    <name>PlayerSelector</name>
    <message>
        <location filename="../ui/player_selector.cpp" line="+43"/>
        <source>Add new player</source>
        <translation>Neuen Spieler hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete player</source>
        <translation>Spieler löschen</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../storage/progress_text.cpp" line="+14"/>
        <source>%n of %1 solutions found · %2 with help · %3 of %4 up to symmetry</source>
        <extracomment>%n solutions the player found alone, of %1 there are; %2 more found only with help; %3 classes of the player&apos;s own finds up to the board&apos;s symmetries, of %4.</extracomment>
        <translation>
            <numerusform>%n von %1 Lösungen gefunden · %2 mit Hilfe · %3 von %4 bis auf Symmetrie</numerusform>
            <numerusform>%n von %1 Lösungen gefunden · %2 mit Hilfe · %3 von %4 bis auf Symmetrie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n of %1 solutions found · %2 of %3 up to symmetry</source>
        <extracomment>%n solutions the player found, of %1 there are; %2 classes of those finds up to the board&apos;s symmetries, of %3.</extracomment>
        <translation>
            <numerusform>%n von %1 Lösungen gefunden · %2 von %3 bis auf Symmetrie</numerusform>
            <numerusform>%n von %1 Lösungen gefunden · %2 von %3 bis auf Symmetrie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <location filename="../ui/scores_window.cpp" line="+29"/>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>newest best</source>
        <extracomment>What a screen reader says of the highlighted row: the newest of the best scores.</extracomment>
        <translation>neueste Bestleistung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New solutions (free game)</source>
        <translation>Neue Lösungen (freies Spiel)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No scores yet: solve a challenge or find a new solution without hints and your time appears here.</source>
        <translation>Noch keine Zeiten: Löse eine Aufgabe oder finde ohne Tipps eine neue Lösung, dann erscheint deine Zeit hier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scores could not be read: %1</source>
        <translation>Die Bestenliste konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No times yet.</source>
        <translation>Noch keine Zeiten.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 best times</source>
        <extracomment>The name a screen reader gives a table of scores; %1 is its heading, such as &quot;Level 2&quot;.</extracomment>
        <translation>%1: Bestzeiten</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>challenge %1</source>
        <extracomment>The challenge a score was set in; %1 is its number.</extracomment>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
</context>
<context>
    <name>ShortcutsWindow</name>
    <message>
        <location filename="../ui/shortcuts_window.cpp" line="+22"/>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What they do</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="-39"/>
        <location filename="../ui/side_panel.cpp" line="+77"/>
        <source>Add player</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete player</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../ui/side_panel.cpp" line="-28"/>
        <source>Fix saved file</source>
        <translation>Datei reparieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+71"/>
        <source>Show saved solutions</source>
        <translation>Lösungen als Diashow</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collection</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenges</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave challenge</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next challenge</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Stop slideshow</source>
        <translation>Diashow beenden</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <location filename="../session/slideshow.cpp" line="+79"/>
        <source>Error: puzzle saved solutions file not found.<byte value="xd"/>
%1</source>
        <extracomment>%1 is the saved solutions file.</extracomment>
        <translation>Fehler: Die Datei mit den gespeicherten Lösungen wurde nicht gefunden.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unable to read the saved solutions file %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the saved solutions file, %2 the reason it could not be read.</extracomment>
        <translation>Die Datei mit den gespeicherten Lösungen %1 konnte nicht gelesen werden:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>SolutionsTool</name>
    <message numerus="yes">
        <location filename="../cli/challenge_commands.cpp" line="+63"/>
        <source>the given pieces of slot(s) %1 are not as given</source>
        <extracomment>%1 lists the slots (&quot;2, 7&quot;); the count chooses the form.</extracomment>
        <translation>
            <numerusform>das vorgegebene Teil auf Feld %1 liegt nicht wie vorgegeben</numerusform>
            <numerusform>die vorgegebenen Teile auf den Feldern %1 liegen nicht wie vorgegeben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>piece(s) %1 lie in no slot</source>
        <extracomment>%1 lists the pieces (&quot;3, 12&quot;); the count chooses the form.</extracomment>
        <translation>
            <numerusform>Teil %1 liegt auf keinem Feld</numerusform>
            <numerusform>die Teile %1 liegen auf keinem Feld</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the first record of %1 names no challenge: its last field should read &quot;challenge N&quot; with N from 1 to %2</source>
        <extracomment>%1 is the file, %2 the number of the last challenge. &quot;challenge N&quot; is written in the record in English whatever the language.</extracomment>
        <translation>der erste Datensatz von %1 nennt keine Aufgabe: seine letzte Spalte sollte „challenge N“ lauten, mit N von 1 bis %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record does not solve challenge %1: %2.</source>
        <extracomment>%1 is the challenge&apos;s number, %2 why the record does not solve it.</extracomment>
        <translation>Der Datensatz löst Aufgabe %1 nicht: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The record solves challenge %1.</source>
        <translation>Der Datensatz löst Aufgabe %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>usage: plumbrix-solutions challenge N (N from 1 to %1) | challenge --daily [YYYY-MM-DD] | challenge --check FILE</source>
        <extracomment>%1 is the number of the last challenge.</extracomment>
        <translation>Aufruf: plumbrix-solutions challenge N (N von 1 bis %1) | challenge --daily [YYYY-MM-DD] | challenge --check FILE</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>challenge %1: level %2 of %3, %4 of %5 in its level, %n pieces given</source>
        <extracomment>%1 is the challenge&apos;s number, %2 its level of %3 levels, %4 its place among the %5 challenges of that level; the count is how many pieces lie on the board from the start.</extracomment>
        <translation>
            <numerusform>Aufgabe %1: Stufe %2 von %3, %4 von %5 in ihrer Stufe, %n Teil vorgegeben</numerusform>
            <numerusform>Aufgabe %1: Stufe %2 von %3, %4 von %5 in ihrer Stufe, %n Teile vorgegeben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>print challenge N as a record (empty fields for the pieces to find) and its level; --daily prints the day&apos;s challenge of DATE (YYYY-MM-DD, default today&apos;s local date) the same way; --check tells whether the first record of FILE solves the challenge its last field names; exit 1 when it does not</source>
        <translation>Aufgabe N als Datensatz (leere Spalten für die gesuchten Teile) und ihre Stufe ausgeben; --daily gibt ebenso die Tagesaufgabe von DATE aus (YYYY-MM-DD, sonst das heutige Datum); --check sagt, ob der erste Datensatz von FILE die Aufgabe löst, die seine letzte Spalte nennt; Rückgabewert 1, wenn nicht</translation>
    </message>
    <message>
        <location filename="../cli/command.cpp" line="+16"/>
        <source>%1: Record #%2 %3.</source>
        <extracomment>%1 is the file, %2 the record&apos;s line number, %3 what is wrong with it (&quot;has 12 fields&quot;).</extracomment>
        <translation>%1: Datensatz Nr. %2 %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>standard output is closed</source>
        <translation>die Standardausgabe ist geschlossen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write standard output: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not all of it was written</source>
        <translation>nicht alles wurde geschrieben</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>kann %1 nicht lesen: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>usage: plumbrix-solutions %1 FILE</source>
        <extracomment>%1 is the command&apos;s name.</extracomment>
        <translation>Aufruf: plumbrix-solutions %1 FILE</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>will not write %1: it is %2, not a regular file (use - for standard output)</source>
        <extracomment>%1 is the file, %2 what it is (&quot;a folder&quot;, &quot;a symbolic link&quot;).</extracomment>
        <translation>schreibe %1 nicht: es ist %2, keine gewöhnliche Datei (nimm - für die Standardausgabe)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 holds no record</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 enthält keinen Datensatz</translation>
    </message>
    <message>
        <location filename="../cli/file_commands.cpp" line="+55"/>
        <source>%1 holds no records.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 enthält keine Datensätze.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>usage: plumbrix-solutions repair FILE [--out FILE]</source>
        <translation>Aufruf: plumbrix-solutions repair FILE [--out FILE]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>kann %1 nicht sperren: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot keep a backup of %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>kann keine Sicherung von %1 anlegen: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>load every record and print solved, incomplete, collision or duplicate</source>
        <extracomment>The words solved, incomplete, collision and duplicate are printed as they are.</extracomment>
        <translation>jeden Datensatz laden und solved, incomplete, collision oder duplicate ausgeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the canonical solution code of every record</source>
        <translation>den kanonischen Lösungscode jedes Datensatzes ausgeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>write the first record of each solution, in canonical form with its date, to FILE (default fixed.txt); exit 1 when a damaged record was left out</source>
        <translation>den ersten Datensatz jeder Lösung in kanonischer Form mit seinem Datum nach FILE schreiben (sonst fixed.txt); Rückgabewert 1, wenn ein beschädigter Datensatz ausgelassen wurde</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+35"/>
        <source>Usage: plumbrix-solutions COMMAND ARGUMENTS
       plumbrix-solutions --help | --version

Works on the solutions files of Plumbrix Puzzle No. 5280 without a window.

Commands:
</source>
        <translation>Aufruf: plumbrix-solutions COMMAND ARGUMENTS
        plumbrix-solutions --help | --version

Bearbeitet die Lösungsdateien von Plumbrix Puzzle No. 5280 ohne Fenster.

Befehle:
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>
Options:
  -h, --help     show this text; after a command, that command&apos;s usage
  -v, --version  show the version
</source>
        <extracomment>The options&apos; names stay as they are; the descriptions line up after them.</extracomment>
        <translation>
Optionen:
  -h, --help     diesen Text zeigen; nach einem Befehl dessen Aufruf
  -v, --version  die Version zeigen
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>
Solutions files:
  One record a line, each line ended by CR LF. A record is 40 fields separated
  by semicolons:
    fields 1-13   the slots of pieces 1 to 13 (slots 1-13; 0 = in the tray)
    fields 14-26  their turns in degrees clockwise (0, 60, 120, 180, 240, 300)
    fields 27-39  their mirror flags (-1 mirrored, 0 not)
    field 40      the date of the solution, in double quotes; a solution found
                  with help has &quot; (with help)&quot; after the date
  Example:
    %1
</source>
        <extracomment>%1 is an example record, to be shown as it is; &quot; (with help)&quot; is written into the files in English whatever the language.</extracomment>
        <translation>
Lösungsdateien:
  Ein Datensatz je Zeile, jede Zeile mit CR LF beendet. Ein Datensatz hat 40 Spalten,
  getrennt durch Semikolons:
    Spalten 1-13   die Felder der Teile 1 bis 13 (Felder 1-13; 0 = in der Ablage)
    Spalten 14-26  ihre Drehung in Grad im Uhrzeigersinn (0, 60, 120, 180, 240, 300)
    Spalten 27-39  ob gespiegelt (-1 gespiegelt, 0 nicht)
    Spalte 40      das Datum der Lösung, in doppelten Anführungszeichen; eine mit Hilfe
                   gefundene Lösung hat &quot; (with help)&quot; nach dem Datum
  Beispiel:
    %1
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>
Exit status:
  0  success
  1  the command found a problem: check, a record that is not a solved board;
     repair, a damaged record left out; complete and hint, a board no solution
     fits;
     canonical, a line that is no record
  2  bad arguments, a file that cannot be read or written, or standard output
     that cannot be written (closed, a full disk) when it carries the result;
     repair and solve --out, whose result is the file, say so on standard error
     and keep their own status
</source>
        <translation>
Rückgabewert:
  0  Erfolg
  1  der Befehl hat ein Problem gefunden: check, ein Datensatz, der kein gelöstes
     Brett ist; repair, ein beschädigter Datensatz wurde ausgelassen; complete und
     hint, ein Brett, zu dem keine Lösung passt; canonical, eine Zeile, die kein
     Datensatz ist
  2  falsche Argumente, eine Datei, die sich nicht lesen oder schreiben lässt, oder
     eine Standardausgabe, die sich nicht schreiben lässt (geschlossen, Datenträger
     voll), wenn sie das Ergebnis trägt; repair und solve --out, deren Ergebnis die
     Datei ist, melden das auf der Standardfehlerausgabe und behalten ihren Wert
</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Show the help.</source>
        <translation>Die Hilfe zeigen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 See plumbrix-solutions --help.</source>
        <extracomment>%1 says what is wrong with the options, as a sentence.</extracomment>
        <translation>%1 Siehe plumbrix-solutions --help.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Usage: plumbrix-solutions %1 %2
  %3</source>
        <extracomment>%1 is the command&apos;s name, %2 its arguments, %3 what it does.</extracomment>
        <translation>Aufruf: plumbrix-solutions %1 %2
  %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown command &quot;%1&quot;; see plumbrix-solutions --help</source>
        <translation>unbekannter Befehl „%1“; siehe plumbrix-solutions --help</translation>
    </message>
    <message>
        <location filename="../cli/solver_commands.cpp" line="+40"/>
        <source>usage: plumbrix-solutions solve [--out FILE]</source>
        <translation>Aufruf: plumbrix-solutions solve [--out FILE]</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>solutions: %1
up to the board&apos;s symmetries: %2</source>
        <extracomment>The summary of solve: how many solutions there are (%1), and how many classes up to the board&apos;s symmetries (%2).</extracomment>
        <translation>Lösungen: %1
bis auf die Symmetrien des Bretts: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>distinct solutions: %1</source>
        <translation>verschiedene Lösungen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>of them found only with help: %1</source>
        <translation>davon nur mit Hilfe gefunden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>duplicate records: %1</source>
        <translation>doppelte Datensätze: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>invalid records: %1</source>
        <translation>ungültige Datensätze: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solutions still lacking: %1</source>
        <translation>noch fehlende Lösungen: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No solution completes the first record.</source>
        <translation>Keine Lösung vervollständigt den ersten Datensatz.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pieces %1 and %2 both lie in slot %3.</source>
        <translation>Die Teile %1 und %2 liegen beide auf Feld %3.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>write every solution as a record (to standard output without --out) and print how many there are</source>
        <translation>jede Lösung als Datensatz schreiben (ohne --out auf die Standardausgabe) und ihre Anzahl ausgeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>count distinct, duplicate and invalid records, solutions still lacking, and the solutions and classes up to symmetry found</source>
        <translation>verschiedene, doppelte und ungültige Datensätze zählen, dazu die noch fehlenden Lösungen und die gefundenen Lösungen und Klassen bis auf Symmetrie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print a solution that extends the first record (pieces in slot 0 still to place); exit 1 when none does</source>
        <translation>eine Lösung ausgeben, die den ersten Datensatz ergänzt (Teile auf Feld 0 sind noch zu legen); Rückgabewert 1, wenn es keine gibt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>explain the next move for the first record (pieces in slot 0 still to place); exit 1 when it cannot be completed</source>
        <translation>den nächsten Zug für den ersten Datensatz erklären (Teile auf Feld 0 sind noch zu legen); Rückgabewert 1, wenn er sich nicht vervollständigen lässt</translation>
    </message>
</context>
<context>
    <name>SolveDates</name>
    <message>
        <location filename="../ui/shown_date.cpp" line="+15"/>
        <source>%1 (with help)</source>
        <extracomment>A solve&apos;s date (%1) when the solve was found with help (a hint).</extracomment>
        <translation>%1 (mit Hilfe)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>yyyy-MM-dd   hh:mm</source>
        <extracomment>The format of a solve&apos;s date and time in the scores and the collection, as QDateTime::toString reads it: dd day, MM month, yyyy year, hh:mm the time.</extracomment>
        <translation>dd.MM.yyyy   hh:mm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>yyyy-MM-dd</source>
        <extracomment>The format of a day alone, as under the statistics chart, as QDate::toString reads it: dd day, MM month, yyyy year.</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
</context>
<context>
    <name>SolveResult</name>
    <message>
        <location filename="../session/solve_result.cpp" line="+18"/>
        <source>Plumbrix free game</source>
        <extracomment>The start of the line a player shares after solving the free game.</extracomment>
        <translation>Plumbrix freies Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plumbrix daily %1</source>
        <extracomment>The start of the shared line for the day&apos;s challenge; %1 is its day, YYYY-MM-DD.</extracomment>
        <translation>Plumbrix Tagesaufgabe %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plumbrix challenge %1 · level %2</source>
        <extracomment>The start of the shared line for a challenge: its number and its level.</extracomment>
        <translation>Plumbrix Aufgabe %1 · Stufe %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hints</source>
        <translation>keine Tipps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 hint</source>
        <translation>1 Tipp</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n hints</source>
        <translation>
            <numerusform>%n Tipp</numerusform>
            <numerusform>%n Tipps</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · solved in %2 · %3 · %4</source>
        <extracomment>The line a player shares after a solve: %1 what was solved, %2 the time, %3 the moves (&quot;24 moves&quot;), %4 the hints (&quot;no hints&quot;, &quot;2 hints&quot;).</extracomment>
        <translation>%1 · gelöst in %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <location filename="../ui/statistics_charts.cpp" line="+160"/>
        <source>Solutions found over time</source>
        <translation>Gefundene Lösungen im Lauf der Zeit</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Own finds (%n)</source>
        <extracomment>A legend: the solutions found without help, %n of them.</extracomment>
        <translation>
            <numerusform>Eigene Funde (%n)</numerusform>
            <numerusform>Eigene Funde (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Including help (%n)</source>
        <extracomment>A legend: all the solutions found, with help or without, %n of them.</extracomment>
        <translation>
            <numerusform>Auch mit Hilfe (%n)</numerusform>
            <numerusform>Auch mit Hilfe (%n)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No solutions found yet. Every new solution you find in the free game is counted here on the day you find it.</source>
        <translation>Noch keine Lösungen gefunden. Jede neue Lösung, die du im freien Spiel findest, wird hier an dem Tag gezählt, an dem du sie findest.</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Not shown: %n found on unknown dates</source>
        <translation>
            <numerusform>Nicht gezeigt: %n an unbekanntem Tag gefunden</numerusform>
            <numerusform>Nicht gezeigt: %n an unbekannten Tagen gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Not shown: %n found on unknown dates (%1 own)</source>
        <translation>
            <numerusform>Nicht gezeigt: %n an unbekanntem Tag gefunden (%1 eigene)</numerusform>
            <numerusform>Nicht gezeigt: %n an unbekannten Tagen gefunden (%1 eigene)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No find has a known date yet. Solutions found from now on are placed on their day.</source>
        <translation>Noch hat kein Fund ein bekanntes Datum. Lösungen, die du ab jetzt findest, werden an ihrem Tag eingetragen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Solutions</source>
        <extracomment>The caption of the chart&apos;s axis of counts.</extracomment>
        <translation>Lösungen</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Free game</source>
        <translation>Freies Spiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Classes solved by level</source>
        <translation>Gelöste Klassen nach Stufe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own</source>
        <extracomment>A legend: solved without help.</extracomment>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With help</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No classes solved yet. Each challenge you solve, and each class of solutions you find in the free game, fills its bar.</source>
        <translation>Noch keine Klassen gelöst. Jede Aufgabe, die du löst, und jede Klasse von Lösungen, die du im freien Spiel findest, füllt ihren Balken.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>all</source>
        <extracomment>The end of the axis of classes solved: all of them.</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fastest time · fewest moves</source>
        <translation>Schnellste Zeit · wenigste Züge</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No times yet. Solve a challenge, or find a new solution in the free game, without help, and its time is kept here.</source>
        <translation>Noch keine Zeiten. Löse ohne Hilfe eine Aufgabe oder finde im freien Spiel eine neue Lösung, dann wird ihre Zeit hier festgehalten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no time yet</source>
        <translation>noch keine Zeit</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 · %n moves</source>
        <extracomment>A bar&apos;s figure: the fastest time (%1, such as 2:05) and the fewest moves.</extracomment>
        <translation>
            <numerusform>%1 · %n Zug</numerusform>
            <numerusform>%1 · %n Züge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../ui/statistics_window.cpp" line="+49"/>
        <location line="+30"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistics of %1</source>
        <translation>Statistik von %1</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>%n solutions found · %1 more with help · %2 of %3 classes</source>
        <translation>
            <numerusform>%n Lösung gefunden · %1 weitere mit Hilfe · %2 von %3 Klassen</numerusform>
            <numerusform>%n Lösungen gefunden · %1 weitere mit Hilfe · %2 von %3 Klassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n solutions found · %1 of %2 classes</source>
        <extracomment>%n solutions found without help, and their classes: %1 of all %2.</extracomment>
        <translation>
            <numerusform>%n Lösung gefunden · %1 von %2 Klassen</numerusform>
            <numerusform>%n Lösungen gefunden · %1 von %2 Klassen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/statistics_window.cpp" line="-26"/>
        <source>Save as PNG…</source>
        <translation>Als PNG speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as SVG…</source>
        <translation>Als SVG speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save as PNG</source>
        <translation>Als PNG speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as SVG</source>
        <translation>Als SVG speichern</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to save the picture to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be written.</extracomment>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>StorageMessages</name>
    <message>
        <location filename="../storage/collection.cpp" line="+146"/>
        <source>empty line</source>
        <extracomment>What a line of the saved solutions is, when it holds no solved board.</extracomment>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record %1</source>
        <extracomment>%1 is what is wrong with the record, as in &quot;has only 3 fields; a record needs 39&quot;.</extracomment>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a slot used twice</source>
        <translation>ein Feld doppelt belegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spikes collide</source>
        <translation>Spitzen stoßen zusammen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pieces missing</source>
        <translation>Teile fehlen</translation>
    </message>
    <message>
        <location filename="../storage/data_folder.cpp" line="+46"/>
        <source>%1 is a symbolic link to %2, which is missing.</source>
        <extracomment>%1 is a folder of the path, %2 the missing file its link points to.</extracomment>
        <translation>%1 ist eine symbolische Verknüpfung auf %2, das fehlt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a file, not a folder.</source>
        <extracomment>%1 is a file that stands where a folder belongs.</extracomment>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder could not be created</source>
        <translation>Der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>The old file could not be kept in %1</source>
        <extracomment>%1 is the backups folder.</extracomment>
        <translation>Die alte Datei konnte nicht in %1 aufbewahrt werden</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A player name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Ein Spielername darf weder „/“ noch „\“ enthalten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A player name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ein Spielername darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player name cannot begin with a drive such as &quot;C:&quot;.</source>
        <translation>Ein Spielername darf nicht mit einem Laufwerk wie „C:“ beginnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player name cannot contain control characters.</source>
        <translation>Ein Spielername darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A player name must be UTF-8 text; the game cannot open a file of this name.</source>
        <translation>Ein Spielername muss UTF-8-Text sein; eine Datei dieses Namens kann das Spiel nicht öffnen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The player name is too long.</source>
        <translation>Der Spielername ist zu lang.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is the name of the default player.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>„%1“ ist der Name des Standardspielers.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is the name of the game’s own players file.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>„%1“ ist der Name der Spielerdatei des Spiels selbst.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is the name of the file the repair writes.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>„%1“ ist der Name der Datei, die die Reparatur schreibt.</translation>
    </message>
    <message>
        <location filename="../storage/file_lock.cpp" line="+209"/>
        <source>The lock file %1 was left behind by a copy of the game that runs no more, but it cannot be removed: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Sperrdatei %1 stammt von einer Kopie des Spiels, die nicht mehr läuft, kann aber nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lock file %1 cannot be read: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Sperrdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The lock file %1 cannot be opened, and whether a copy of the game holds it cannot be told. Remove it if no copy of the game is running.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>Die Sperrdatei %1 lässt sich nicht öffnen, und ob eine Kopie des Spiels sie hält, ist nicht festzustellen. Entfernen Sie sie, wenn keine Kopie des Spiels läuft.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 cannot be opened; as nobody holds it, it is taken over once it is 30 seconds old. Try again then.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>Die Sperrdatei %1 lässt sich nicht öffnen; da niemand sie hält, wird sie übernommen, sobald sie 30 Sekunden alt ist. Versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The lock file %1 was made by a copy of the game on another computer (%2), which cannot be checked from here; it is taken over once it is 30 seconds old. Try again then.</source>
        <extracomment>%1 is the lock file, %2 the other computer&apos;s name.</extracomment>
        <translation>Die Sperrdatei %1 stammt von einer Kopie des Spiels auf einem anderen Rechner (%2), die sich von hier aus nicht prüfen lässt; sie wird übernommen, sobald sie 30 Sekunden alt ist. Versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The lock file %1 names the process %2, which still runs, and this file system cannot tell whether it holds the lock. Remove the lock file if no copy of the game is running.</source>
        <extracomment>%1 is the lock file, %2 a process id.</extracomment>
        <translation>Die Sperrdatei %1 nennt den Prozess %2, der noch läuft, und dieses Dateisystem kann nicht sagen, ob er die Sperre hält. Entfernen Sie die Sperrdatei, wenn keine Kopie des Spiels läuft.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file is being saved by another running copy of the game.</source>
        <translation>Die Datei wird gerade von einer anderen laufenden Kopie des Spiels gespeichert.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The lock file %1 is %2, so the file cannot be locked. Remove it and try again.</source>
        <extracomment>%1 is the lock file, %2 what it is instead of a file (&quot;a folder&quot;, &quot;a socket&quot;).</extracomment>
        <translation>Die Sperrdatei %1 ist %2, daher lässt sich die Datei nicht sperren. Entferne sie und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The lock file %1 stayed in place the whole wait.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>Die Sperrdatei %1 blieb während der ganzen Wartezeit bestehen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The lock file beside it could not be created.</source>
        <translation>Die Sperrdatei daneben konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../storage/players.cpp" line="+58"/>
        <source>The player %1 has no solutions file, because of the name:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s name, %2 why the name cannot be a file name.</extracomment>
        <translation>Der Spieler %1 hat wegen seines Namens keine Lösungsdatei:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../storage/repair.cpp" line="+40"/>
        <source>Record #%1 %2.</source>
        <extracomment>%1 is the number of the record in the file, %2 what is wrong with it, as in &quot;has only 3 fields; a record needs 39&quot;.</extracomment>
        <translation>Eintrag Nr. %1 %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>#%1 solution already exists in saved file as #%2 solution.</source>
        <extracomment>%1 is the number of a record in the file, %2 the earlier record it repeats.</extracomment>
        <translation>Lösung Nr. %1 ist in der gespeicherten Datei schon als Lösung Nr. %2 vorhanden.</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>... and %n more invalid records.</source>
        <translation>
            <numerusform>... und %n weiterer ungültiger Eintrag.</numerusform>
            <numerusform>... und %n weitere ungültige Einträge.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Saved solutions fixed.</source>
        <translation>Gespeicherte Lösungen repariert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved solutions fixed. 1 damaged record was left out.</source>
        <translation>Gespeicherte Lösungen repariert. 1 beschädigter Eintrag wurde ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Saved solutions fixed. %n damaged records were left out.</source>
        <extracomment>More than one record left out; one has its own text.</extracomment>
        <translation>
            <numerusform>Gespeicherte Lösungen repariert. %n beschädigter Eintrag wurde ausgelassen.</numerusform>
            <numerusform>Gespeicherte Lösungen repariert. %n beschädigte Einträge wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to read %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason it could not be read.</extracomment>
        <translation>%1 konnte nicht gelesen werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to write %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason it could not be written.</extracomment>
        <translation>%1 konnte nicht geschrieben werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../storage/solution_record.cpp" line="+131"/>
        <source>has &quot;%1&quot; in field %2, where a number belongs</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the text found, %2 the number of the field.</extracomment>
        <translation>hat „%1“ in Spalte %2, wo eine Zahl stehen muss</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>has only %n fields; a record needs %1</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %n fields were found, %1 are needed.</extracomment>
        <translation>
            <numerusform>hat nur %n Spalte; ein Eintrag braucht %1</numerusform>
            <numerusform>hat nur %n Spalten; ein Eintrag braucht %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>places piece %1 in slot %2; slots are 0 to 13</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the piece, %2 the slot number the file gives.</extracomment>
        <translation>legt Teil %1 auf Feld %2; die Felder gehen von 0 bis 13</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>turns piece %1 by %2 degrees; turns are multiples of 60</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the piece, %2 the angle the file gives.</extracomment>
        <translation>dreht Teil %1 um %2 Grad; Drehungen sind Vielfache von 60</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>is longer than 4 KiB; no record is that long</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject.</extracomment>
        <translation>ist länger als 4 KiB; kein Eintrag ist so lang</translation>
    </message>
    <message>
        <location filename="../storage/solutions_file.cpp" line="+20"/>
        <source>Unable to save the solution to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the solutions file, %2 the reason it could not be written.</extracomment>
        <translation>Die Lösung konnte nicht in %1 gespeichert werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>date unknown</source>
        <extracomment>Stands for the date of a saved solution whose record has none.</extracomment>
        <translation>Datum unbekannt</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weitere.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some lines of the saved solutions file %1 were left out; every other record is shown:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the solutions file, %2 the lines left out and why, one a line.</extracomment>
        <translation>Einige Zeilen der Datei mit den gespeicherten Lösungen %1 wurden ausgelassen; alle anderen Einträge werden gezeigt:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>This solution already exists in saved file as #%1 solution<byte value="xd"/>
which was saved %2</source>
        <extracomment>%1 is the number of the record in the file, %2 the date it was saved.</extracomment>
        <translation>Diese Lösung ist in der gespeicherten Datei schon als Lösung Nr. %1 vorhanden.<byte value="xd"/>
Gespeichert: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You found it without help this time: it now counts as your own find.</source>
        <translation>Diesmal hast du sie ohne Hilfe gefunden: Jetzt zählt sie als dein eigener Fund.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Solution saved.</source>
        <translation>Lösung gespeichert.</translation>
    </message>
    <message>
        <location filename="../storage/text_file.cpp" line="+26"/>
        <source>The file is larger than 16 MiB; no file of the game is that large.</source>
        <translation>Die Datei ist größer als 16 MiB; keine Datei des Spiels ist so groß.</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>The file is UTF-16 text (it begins with a UTF-16 byte order mark); only UTF-8 text is read.</source>
        <translation>Die Datei ist UTF-16-Text (sie beginnt mit einer UTF-16-Bytereihenfolgemarke); gelesen wird nur UTF-8-Text.</translation>
    </message>
    <message numerus="yes">
        <location line="+98"/>
        <source>Only its first %n lines were read.</source>
        <translation>
            <numerusform>Nur %n Zeile davon wurde gelesen.</numerusform>
            <numerusform>Nur ihre ersten %n Zeilen wurden gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>It is a symbolic link to %1, which is missing (is its drive not mounted?). The link was left as it is.</source>
        <extracomment>%1 is the file a symbolic link points to.</extracomment>
        <translation>Es ist eine symbolische Verknüpfung auf %1, das fehlt (ist sein Laufwerk nicht eingebunden?). Die Verknüpfung blieb, wie sie war.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a symbolic link</source>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 is longer than 4 KiB; no line of a file of the game is that long.</source>
        <extracomment>%1 is the number of the line in the file.</extracomment>
        <translation>Zeile %1 ist länger als 4 KiB; keine Zeile einer Datei des Spiels ist so lang.</translation>
    </message>
    <message>
        <location filename="../session/player_roster.cpp" line="-288"/>
        <location line="+99"/>
        <location filename="../storage/settings.cpp" line="+72"/>
        <location filename="../storage/text_file.cpp" line="+97"/>
        <source>It is %1, not a regular file.</source>
        <extracomment>%1 is what stands where the settings file should be (&quot;a FIFO&quot;, &quot;a device&quot;).
----------
%1 is what stands where a file of the game should be (&quot;a FIFO&quot;, &quot;a device&quot;).</extracomment>
        <translation>Es ist %1, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <location filename="../storage/board_file.cpp" line="+131"/>
        <source>Line %1 is damaged.</source>
        <extracomment>Why a kept board cannot be taken up: %1 is the number of the line, counted from 1.</extracomment>
        <translation>Zeile %1 ist beschädigt.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Its last line is missing.</source>
        <translation>Ihre letzte Zeile fehlt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It holds no board.</source>
        <translation>Sie enthält kein Brett.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>It is not a board file of this game.</source>
        <translation>Sie ist keine Brettdatei dieses Spiels.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It was written by a later version of the game.</source>
        <translation>Sie wurde von einer neueren Version des Spiels geschrieben.</translation>
    </message>
</context>
<context>
    <name>plumbrix</name>
    <message>
        <location filename="../storage/hint_text.cpp" line="+23"/>
        <source>%1 and %2</source>
        <extracomment>Joins the last number of a list: &quot;2, 3 and 5&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>mirrored</source>
        <translation>gespiegelt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unturned</source>
        <translation>ungedreht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turned %1° and mirrored</source>
        <extracomment>%1 is an angle in degrees.</extracomment>
        <translation>um %1° gedreht und gespiegelt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>turned %1°</source>
        <translation>um %1° gedreht</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>slot %1 would then have no piece that fits</source>
        <translation>dann passte kein Teil mehr auf Feld %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slot %1 would have no piece that fits</source>
        <translation>kein Teil passte auf Feld %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pieces 12 and 13 would then not both fit anywhere</source>
        <translation>dann fänden die Teile 12 und 13 nicht beide Platz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pieces 12 and 13 would not both fit anywhere</source>
        <translation>die Teile 12 und 13 fänden nicht beide Platz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>piece %1 would then fit nowhere</source>
        <translation>dann passte Teil %1 nirgends</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>piece %1 would fit nowhere</source>
        <translation>Teil %1 passte nirgends</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>corner %1 of slot %2 could then get no spike</source>
        <translation>dann bekäme Ecke %1 von Feld %2 keinen Stachel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corner %1 of slot %2 could get no spike</source>
        <translation>Ecke %1 von Feld %2 bekäme keinen Stachel</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>slot %1 would have to take piece %2</source>
        <translation>Feld %1 müsste Teil %2 nehmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>piece %1 would have to go in slot %2</source>
        <translation>Teil %1 müsste auf Feld %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slot %1 would need a spike at its corner %2</source>
        <translation>Feld %1 bräuchte einen Stachel an seiner Ecke %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>corner %1 is taken</source>
        <translation>Ecke %1 ist besetzt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>corners %1 are taken</source>
        <translation>die Ecken %1 sind besetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>corner %1 can get its spike only from here</source>
        <translation>Ecke %1 kann ihren Stachel nur von hier bekommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corners %1 can get their spike only from here</source>
        <translation>die Ecken %1 können ihren Stachel nur von hier bekommen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Slot %1: %2; of the pieces left only piece %3, %4, fits.</source>
        <extracomment>%1 is the slot, %2 why (&quot;corner 1 is taken&quot;), %3 the piece, %4 how it lies.</extracomment>
        <translation>Feld %1: %2; von den übrigen Teilen passt nur Teil %3, %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+54"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Slot %1: of the pieces left only piece %2, %3, fits.</source>
        <translation>Feld %1: von den übrigen Teilen passt nur Teil %2, %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Piece %1 fits only in slot %2, %3.</source>
        <translation>Teil %1 passt nur auf Feld %2, %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pieces 12 and 13 fit only in slots %1, so no other piece goes there.</source>
        <translation>Die Teile 12 und 13 passen nur auf die Felder %1, also kommt dort kein anderes Teil hin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece %1 fits only in slot %2, so no other piece goes there.</source>
        <translation>Teil %1 passt nur auf Feld %2, also kommt dort kein anderes Teil hin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every piece that fits slot %1 puts a spike at its corner %2, so no other slot may put one there.</source>
        <translation>Jedes Teil, das auf Feld %1 passt, setzt einen Stachel an seine Ecke %2, also darf kein anderes Feld dort einen setzen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only slot %1 can still put a spike at its corner %2, so it takes a piece with a spike there.</source>
        <translation>Nur Feld %1 kann noch einen Stachel an seine Ecke %2 setzen, also nimmt es ein Teil mit einem Stachel dort.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Piece %1 %2 cannot go in slot %3: %4.</source>
        <extracomment>%1 the piece, %2 how it lies, %3 the slot, %4 what would go wrong.</extracomment>
        <translation>Teil %1, %2, kann nicht auf Feld %3: %4.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>If piece %1 %2 went in slot %3, %4, and then %5.</source>
        <extracomment>%1 the piece, %2 how it lies, %3 the slot, %4 the forced steps, %5 the dead end.</extracomment>
        <translation>Wenn Teil %1, %2, auf Feld %3 käme: %4; danach: %5.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Two spikes meet at corner %1 of slot %2.</source>
        <translation>Zwei Stacheln treffen sich an Ecke %1 von Feld %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No piece left fits slot %1.</source>
        <translation>Kein übriges Teil passt auf Feld %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pieces 12 and 13 do not both fit in the empty slots.</source>
        <translation>Die Teile 12 und 13 passen nicht beide auf die leeren Felder.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece %1 fits in no empty slot.</source>
        <translation>Teil %1 passt auf kein leeres Feld.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corner %1 of slot %2 can get no spike.</source>
        <translation>Ecke %1 von Feld %2 kann keinen Stachel bekommen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No completion keeps the pieces as they lie.</source>
        <translation>Keine Vervollständigung lässt die Teile, wie sie liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More than three pieces would have to come off.</source>
        <translation>Mehr als drei Teile müssten herunter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take off piece %1.</source>
        <translation>Nimm Teil %1 herunter.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take off pieces %1.</source>
        <translation>Nimm die Teile %1 herunter.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board is complete.</source>
        <translation>Das Brett ist vollständig.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The one completion puts piece %1 in slot %2.</source>
        <translation>Die einzige Vervollständigung legt Teil %1 auf Feld %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All %1 completions put piece %2 in slot %3.</source>
        <translation>Alle %1 Vervollständigungen legen Teil %2 auf Feld %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 completions remain and they differ in every empty slot; piece %2 in slot %3 leads to some of them.</source>
        <translation>Es bleiben %1 Vervollständigungen, und sie unterscheiden sich auf jedem leeren Feld; Teil %2 auf Feld %3 führt zu einigen davon.</translation>
    </message>
</context>
<context>
    <name>plumbrix::ui::BoardView</name>
    <message>
        <location filename="../ui/board_view_keyboard.cpp" line="+19"/>
        <source>Keyboard cursor</source>
        <translation>Tastaturcursor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows move it, Enter picks up and puts down, R turns, F mirrors</source>
        <translation>Die Pfeiltasten bewegen ihn, Eingabe nimmt auf und legt ab, R dreht, F spiegelt</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Keyboard cursor, tray place %1, holding piece %2</source>
        <translation>Tastaturcursor, Ablageplatz %1, hält Teil %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1, holding piece %2</source>
        <translation>Tastaturcursor, Feld %1, hält Teil %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keyboard cursor, tray place %1, piece %2</source>
        <translation>Tastaturcursor, Ablageplatz %1, Teil %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1, piece %2</source>
        <translation>Tastaturcursor, Feld %1, Teil %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard cursor, tray place %1</source>
        <translation>Tastaturcursor, Ablageplatz %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1</source>
        <translation>Tastaturcursor, Feld %1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Move the keyboard cursor (the first press shows it)</source>
        <translation>Den Tastaturcursor bewegen (der erste Druck zeigt ihn)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick up the piece under the cursor, or put the picked-up one down</source>
        <translation>Das Teil unter dem Cursor aufnehmen oder das aufgenommene ablegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put a picked-up piece back where it came from</source>
        <translation>Ein aufgenommenes Teil dorthin zurücklegen, wo es herkam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn the piece 60° clockwise</source>
        <translation>Das Teil um 60° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn the piece 60° counter-clockwise</source>
        <translation>Das Teil um 60° gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror the piece</source>
        <translation>Das Teil spiegeln</translation>
    </message>
</context>
</TS>
