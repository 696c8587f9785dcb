<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChallengeDialog</name>
    <message>
        <location filename="../ui/challenge_dialog.cpp" line="+25"/>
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
        <location line="+87"/>
        <source>Continue challenge %1</source>
        <translation>Aufgabe %1 fortsetzen</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <location filename="../app/puzzle_game_form_access.cpp" line="+222"/>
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
</context>
<context>
    <name>GameActions</name>
    <message>
        <location filename="../app/puzzle_game_form_actions.cpp" line="+28"/>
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
        <location line="+2"/>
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
        <translation>Gespeicherte Lösungen zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection</source>
        <translation>Sammlung</translation>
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
        <location line="+2"/>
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
        <location line="+5"/>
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
</context>
<context>
    <name>GameChallenges</name>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="+99"/>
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
        <location line="+52"/>
        <source>You have solved every challenge of level %1.</source>
        <translation>Du hast alle Aufgaben der Stufe %1 gelöst.</translation>
    </message>
    <message>
        <location line="+32"/>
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
        <location filename="../app/puzzle_game_form_clock.cpp" line="+29"/>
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
        <location line="+6"/>
        <source>Time and moves</source>
        <translation>Zeit und Züge</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press %1 or click to go on.</source>
        <extracomment>Under &quot;Paused&quot; on the cover over the board; %1 is the pause key (Ctrl+P).</extracomment>
        <translation>Drücke %1 oder klicke, um weiterzuspielen.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Solved in %1</source>
        <extracomment>The status line after a solve: %1 is the time and the moves (&quot;1:05 · 14 moves&quot;).</extracomment>
        <translation>Gelöst in %1</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <location filename="../app/puzzle_game_form_menus.cpp" line="+24"/>
        <source>Copyright 2026 Dravento
All rights reserved. No licence to copy, change or redistribute this program has been granted yet.</source>
        <translation>Copyright 2026 Dravento
Alle Rechte vorbehalten. Eine Erlaubnis, dieses Programm zu kopieren, zu ändern oder weiterzugeben, wurde bisher nicht erteilt.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: what the button does (%1), then the keys of its action (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+32"/>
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
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+22"/>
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
        <location line="+67"/>
        <source>On the board</source>
        <translation>Auf dem Brett</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <location filename="../app/puzzle_game_form_rules.cpp" line="+54"/>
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
        <location filename="../session/game_session.cpp" line="+297"/>
        <source>Your first time for finding a new solution.</source>
        <translation>Deine erste Zeit beim Finden einer neuen Lösung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your first time for level %1.</source>
        <translation>Deine erste Zeit auf Stufe %1.</translation>
    </message>
    <message>
        <location line="+3"/>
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
</context>
<context>
    <name>GameStatus</name>
    <message>
        <location filename="../app/puzzle_game_form_access.cpp" line="-213"/>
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
        <location line="+61"/>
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
    <message>
        <location line="+2"/>
        <source>%1 of %2 slots filled</source>
        <extracomment>The board&apos;s status: how many of the board&apos;s slots (%2, always 13) hold a piece.</extracomment>
        <translation>%1 von %2 Feldern belegt</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Drag a piece from the tray onto the board; press F1 for help.</source>
        <translation>Zieh ein Teil aus der Ablage auf das Brett; mit F1 gibt es Hilfe.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Challenge %1 · level %2 · %3</source>
        <extracomment>The status line in a challenge: its number, its level, then the board&apos;s status.</extracomment>
        <translation>Aufgabe %1 · Stufe %2 · %3</translation>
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
    <name>PlayerSelector</name>
    <message>
        <location filename="../ui/selector.cpp" line="+42"/>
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
        <location filename="../storage/progress_text.cpp" line="+18"/>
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
    <name>SidePanel</name>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="+51"/>
        <location filename="../ui/side_panel.cpp" line="+74"/>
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
        <translation>Gespeicherte Lösungen</translation>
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
        <translation>Sammlung</translation>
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
        <location filename="../cli/command.cpp" line="+14"/>
        <source>%1: Record #%2 %3.</source>
        <extracomment>%1 is the file, %2 the record&apos;s line number, %3 what is wrong with it (&quot;has 12 fields&quot;).</extracomment>
        <translation>%1: Datensatz Nr. %2 %3.</translation>
    </message>
    <message>
        <location line="+13"/>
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
        <location line="+10"/>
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
        <location line="+14"/>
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
        <location line="+29"/>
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
        <location line="+15"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>kann %1 nicht sperren: %2</translation>
    </message>
    <message>
        <location line="+17"/>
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
        <source>write the distinct canonical codes of the sound records to FILE (default fixed.txt); exit 1 when a damaged record was left out</source>
        <translation>die verschiedenen kanonischen Codes der heilen Datensätze nach FILE schreiben (sonst fixed.txt); Rückgabewert 1, wenn ein beschädigter Datensatz ausgelassen wurde</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+32"/>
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
     repair, a damaged record left out; complete, a board no solution fits;
     canonical, a line that is no record
  2  bad arguments, or a file or standard output that cannot be read or written
</source>
        <translation>
Rückgabewert:
  0  Erfolg
  1  der Befehl hat ein Problem gefunden: check, ein Datensatz, der kein gelöstes
     Brett ist; repair, ein beschädigter Datensatz wurde ausgelassen; complete, ein
     Brett, zu dem keine Lösung passt; canonical, eine Zeile, die kein Datensatz ist
  2  falsche Argumente, oder eine Datei oder die Standardausgabe lässt sich nicht
     lesen oder schreiben
</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Show the help.</source>
        <translation>Die Hilfe zeigen.</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <location filename="../cli/solver_commands.cpp" line="+38"/>
        <source>usage: plumbrix-solutions solve [--out FILE]</source>
        <translation>Aufruf: plumbrix-solutions solve [--out FILE]</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>solutions: %L1
up to the board&apos;s symmetries: %L2</source>
        <extracomment>The summary of solve: how many solutions there are (%L1), and how many classes up to the board&apos;s symmetries (%L2).</extracomment>
        <translation>Lösungen: %L1
bis auf die Symmetrien des Bretts: %L2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>distinct solutions: %L1</source>
        <translation>verschiedene Lösungen: %L1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>of them found only with help: %L1</source>
        <translation>davon nur mit Hilfe gefunden: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>duplicate records: %L1</source>
        <translation>doppelte Datensätze: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>invalid records: %L1</source>
        <translation>ungültige Datensätze: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solutions still lacking: %L1</source>
        <translation>noch fehlende Lösungen: %L1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No solution completes the first record.</source>
        <translation>Keine Lösung vervollständigt den ersten Datensatz.</translation>
    </message>
    <message>
        <location line="+20"/>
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
</context>
<context>
    <name>plumbrix::ui::BoardView</name>
    <message>
        <location filename="../ui/board_view.cpp" line="+109"/>
        <source>Keyboard cursor</source>
        <translation>Tastaturcursor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows move it, Enter picks up and puts down, R turns, F mirrors</source>
        <translation>Die Pfeiltasten bewegen ihn, Eingabe nimmt auf und legt ab, R dreht, F spiegelt</translation>
    </message>
    <message>
        <location line="+450"/>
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
        <location line="+161"/>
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
