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
        <location filename="../app/puzzle_game_form_challenge.cpp" line="+104"/>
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
    <name>GameMessages</name>
    <message>
        <location filename="../app/puzzle_game_form_access.cpp" line="+45"/>
        <source>Unable to save the settings:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Einstellungen konnten nicht gespeichert werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="-145"/>
        <source>Unable to read the solved challenges:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of solved challenges, %2 the system&apos;s reason.</extracomment>
        <translation>Die gelösten Aufgaben konnten nicht gelesen werden:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_collection.cpp" line="+47"/>
        <source>Saved solution #%L1</source>
        <extracomment>The caption over a board laid from the saved solutions; %1 is its number there.</extracomment>
        <translation>Gespeicherte Lösung Nr. %L1</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_moves.cpp" line="+93"/>
        <source>Every slot holds its piece: there is nothing left to hint.</source>
        <translation>Jedes Feld trägt sein Teil: Es gibt keinen Tipp mehr.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The board cannot be completed as it stands.</source>
        <translation>Das Brett lässt sich so nicht vervollständigen.</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_play.cpp" line="+29"/>
        <source>Piece %L1 is given in this challenge: it stays where it lies.</source>
        <extracomment>%1 is the number of the piece.</extracomment>
        <translation>Teil %L1 ist in dieser Aufgabe vorgegeben: Es bleibt, wo es liegt.</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="+82"/>
        <source>Delete</source>
        <extracomment>The button that deletes the player the question names.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_replay.cpp" line="+60"/>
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
        <location line="+64"/>
        <source>%L1 from %L2 (total %n variants of solution exists)</source>
        <extracomment>The caption of a board in the slideshow: %1 is its place among the %2 saved solutions; %n solutions exist in all.</extracomment>
        <translation>
            <numerusform>%L1 von %L2 (insgesamt gibt es %n Lösung)</numerusform>
            <numerusform>%L1 von %L2 (insgesamt gibt es %n Lösungen)</numerusform>
        </translation>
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
        <location filename="../session/game_session.cpp" line="+243"/>
        <source>Unable to save the solution:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why the player&apos;s name cannot be a file name.</extracomment>
        <translation>Die Lösung konnte nicht gespeichert werden:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unable to record the challenge:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why the player&apos;s name cannot be a file name.</extracomment>
        <translation>Die Aufgabe konnte nicht vermerkt werden:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unable to record the challenge in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of solved challenges, %2 the reason it could not be written.</extracomment>
        <translation>Die Aufgabe konnte nicht in %1 vermerkt werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+25"/>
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
    <message>
        <location line="+17"/>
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
        <location filename="../app/puzzle_game_form_access.cpp" line="-258"/>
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
        <location line="+73"/>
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
    <name>PlayerRoster</name>
    <message>
        <location filename="../session/player_roster.cpp" line="+37"/>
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
        <location line="+35"/>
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
        <location line="+144"/>
        <source>Player with %1 name already exists.<byte value="xd"/>
Please choose another name or delete old %1 player.</source>
        <extracomment>%1 is the name typed, listed already.</extracomment>
        <translation>Einen Spieler namens %1 gibt es schon.<byte value="xd"/>
Bitte wähle einen anderen Namen oder lösche den alten Spieler %1.</translation>
    </message>
    <message>
        <location line="+64"/>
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
        <location line="+19"/>
        <source>Unable to delete player with name %1.<byte value="xd"/>
%1 was not found.<byte value="xd"/>
Hint: please write the name case-sensitive.</source>
        <extracomment>%1 is the name typed, which no player has.</extracomment>
        <translation>Der Spieler namens %1 konnte nicht gelöscht werden.<byte value="xd"/>
%1 wurde nicht gefunden.<byte value="xd"/>
Tipp: Achte beim Namen auf Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Player %1 deleted.</source>
        <translation>Spieler %1 gelöscht.</translation>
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
    <name>SidePanel</name>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="-34"/>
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
    <name>Slideshow</name>
    <message>
        <location filename="../session/slideshow.cpp" line="+78"/>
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
    <name>StorageMessages</name>
    <message>
        <location filename="../storage/collection.cpp" line="+138"/>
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
        <location filename="../storage/data_folder.cpp" line="+40"/>
        <source>The folder could not be created</source>
        <translation>Der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>The old file could not be kept in %1</source>
        <extracomment>%1 is the backups folder.</extracomment>
        <translation>Die alte Datei konnte nicht in %1 aufbewahrt werden</translation>
    </message>
    <message>
        <location line="+72"/>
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
        <location line="+4"/>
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
        <location filename="../storage/file_lock.cpp" line="+144"/>
        <source>The file is being saved by another running copy of the game.</source>
        <translation>Die Datei wird gerade von einer anderen laufenden Kopie des Spiels gespeichert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 is %2, so the file cannot be locked. Remove it and try again.</source>
        <extracomment>%1 is the lock file, %2 what it is instead of a file (&quot;a folder&quot;, &quot;a socket&quot;).</extracomment>
        <translation>Die Sperrdatei %1 ist %2, daher lässt sich die Datei nicht sperren. Entferne sie und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The lock file beside it could not be created.</source>
        <translation>Die Sperrdatei daneben konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../storage/players.cpp" line="+34"/>
        <source>The player %1 has no solutions file, because of the name:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s name, %2 why the name cannot be a file name.</extracomment>
        <translation>Der Spieler %1 hat wegen seines Namens keine Lösungsdatei:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../storage/repair.cpp" line="+29"/>
        <source>Record #%L1 %2.</source>
        <extracomment>%1 is the number of the record in the file, %2 what is wrong with it, as in &quot;has only 3 fields; a record needs 39&quot;.</extracomment>
        <translation>Eintrag Nr. %L1 %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>#%L1 solution already exists in saved file as #%L2 solution.</source>
        <extracomment>%1 is the number of a record in the file, %2 the earlier record it repeats.</extracomment>
        <translation>Lösung Nr. %L1 ist in der gespeicherten Datei schon als Lösung Nr. %L2 vorhanden.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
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
        <location filename="../storage/solution_record.cpp" line="+130"/>
        <source>has &quot;%1&quot; in field %L2, where a number belongs</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the text found, %2 the number of the field.</extracomment>
        <translation>hat „%1“ in Feld %L2, wo eine Zahl stehen muss</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>has only %n fields; a record needs %L1</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %n fields were found, %1 are needed.</extracomment>
        <translation>
            <numerusform>hat nur %n Feld; ein Eintrag braucht %L1</numerusform>
            <numerusform>hat nur %n Felder; ein Eintrag braucht %L1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>places piece %L1 in slot %2; slots are 0 to 13</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the piece, %2 the slot number the file gives.</extracomment>
        <translation>legt Teil %L1 auf Feld %2; die Felder gehen von 0 bis 13</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>turns piece %L1 by %2 degrees; turns are multiples of 60</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the piece, %2 the angle the file gives.</extracomment>
        <translation>dreht Teil %L1 um %2 Grad; Drehungen sind Vielfache von 60</translation>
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
        <location line="+38"/>
        <source>This solution already exists in saved file as #%L1 solution<byte value="xd"/>
which was saved %2</source>
        <extracomment>%1 is the number of the record in the file, %2 the date it was saved.</extracomment>
        <translation>Diese Lösung ist in der gespeicherten Datei schon als Lösung Nr. %L1 vorhanden.<byte value="xd"/>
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
        <location filename="../storage/text_file.cpp" line="+23"/>
        <source>The file is larger than 16 MiB; no file of the game is that large.</source>
        <translation>Die Datei ist größer als 16 MiB; keine Datei des Spiels ist so groß.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %L1 is longer than 4 KiB; no line of a file of the game is that long.</source>
        <extracomment>%1 is the number of the line in the file.</extracomment>
        <translation>Zeile %L1 ist länger als 4 KiB; keine Zeile einer Datei des Spiels ist so lang.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>The file is UTF-16 text (it begins with a UTF-16 byte order mark); only UTF-8 text is read.</source>
        <translation>Die Datei ist UTF-16-Text (sie beginnt mit einer UTF-16-Bytereihenfolgemarke); gelesen wird nur UTF-8-Text.</translation>
    </message>
    <message numerus="yes">
        <location line="+90"/>
        <source>Only its first %n lines were read.</source>
        <translation>
            <numerusform>Nur %n Zeile davon wurde gelesen.</numerusform>
            <numerusform>Nur ihre ersten %n Zeilen wurden gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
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
</context>
</TS>
