<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/about_window.cpp" line="+16"/>
        <source>About %1</source>
        <extracomment>%1 is the name of the game.</extracomment>
        <translation>À propos de %1</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>BoardExport</name>
    <message>
        <location filename="../ui/board_export.cpp" line="+19"/>
        <source>%1 is %2, not a regular file.</source>
        <extracomment>%1 is the file chosen, %2 what it is instead (&quot;a folder&quot;).</extracomment>
        <translation>%1 est %2, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the picture could not be encoded</source>
        <translation>l’image n’a pas pu être encodée</translation>
    </message>
</context>
<context>
    <name>BoardKeeper</name>
    <message>
        <location filename="../session/board_keeper.cpp" line="+75"/>
        <source>Unable to keep the board in progress in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file that keeps the board in progress, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de garder le plateau en cours dans %1 :<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The board left last time cannot be taken up again, and a new game begins:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file that kept the board in progress, %2 what is wrong with it.</extracomment>
        <translation>Le plateau laissé la dernière fois ne peut pas être repris ; une nouvelle partie commence :<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ChallengeDialog</name>
    <message>
        <location filename="../ui/challenge_dialog.cpp" line="+21"/>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Level 1 (only one fits here)</source>
        <translation>Niveau 1 (une seule pièce va ici)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 4 (a chain of steps)</source>
        <translation>Niveau 4 (une chaîne d’étapes)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 day</source>
        <extracomment>A streak of one day.</extracomment>
        <translation>1 jour</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Challenges</source>
        <translation>Défis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some pieces are given and locked; lay the others so that the puzzle is solved. Each challenge has exactly one way to do it.
Challenges solved by %1:</source>
        <extracomment>%1 is the player&apos;s name; the levels and their counts follow.</extracomment>
        <translation>Certaines pièces sont imposées et verrouillées&#xa0;; posez les autres de façon à résoudre le puzzle. Chaque défi n’a qu’une seule façon d’y parvenir.
Défis résolus par %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Today’s challenge: %1 (level %2) · solved</source>
        <translation>Défi du jour&#xa0;: %1 (niveau %2) · résolu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today’s challenge: %1 (level %2)</source>
        <translation>Défi du jour&#xa0;: %1 (niveau %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Streak: %1</source>
        <extracomment>%1 is the length of the streak, such as &quot;3 days&quot;.</extracomment>
        <translation>Série&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play today’s</source>
        <translation>Jouer celui du jour</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 of %2 solved · %3 with help</source>
        <translation>%1 résolus sur %2 · %3 avec aide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 solved</source>
        <extracomment>A level&apos;s count: %1 of its %2 challenges solved.</extracomment>
        <translation>%1 résolus sur %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play %1</source>
        <translation>Jouer le %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All solved</source>
        <translation>Tous résolus</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Challenge number:</source>
        <translation>Numéro du défi&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue challenge %1</source>
        <translation>Continuer le défi %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CollectionTiles</name>
    <message>
        <location filename="../ui/thumbnail_delegate.cpp" line="+147"/>
        <source>Class %1</source>
        <extracomment>A tile&apos;s title: the symmetry class numbered %1.</extracomment>
        <translation>Classe %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>#%1</source>
        <extracomment>A tile&apos;s title: the saved solution numbered %1.</extracomment>
        <translation>n°&#xa0;%1</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 of %n variants found, %2 with help</source>
        <translation>
            <numerusform>%1 variante sur %n, dont %2 avec aide</numerusform>
            <numerusform>%1 variantes sur %n, dont %2 avec aide</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 of %n variants found</source>
        <extracomment>A class&apos;s tile: %1 of its %n variants found.</extracomment>
        <translation>
            <numerusform>%1 variante trouvée sur %n</numerusform>
            <numerusform>%1 variantes trouvées sur %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>found with help</source>
        <translation>trouvée avec aide</translation>
    </message>
    <message>
        <location filename="../ui/collection_model.cpp" line="+18"/>
        <source>Saved solution #%1</source>
        <extracomment>A tile&apos;s tooltip, its first line: the saved solution numbered %1.</extracomment>
        <translation>Solution enregistrée nº %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An empty line</source>
        <translation>Une ligne vide</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pieces in slots 1 to 13: %1</source>
        <extracomment>A tile&apos;s tooltip: the pieces lying in slots 1 to 13, in slot order, such as &quot;3, 7, 1, ...&quot;; a dash stands for an empty slot.</extracomment>
        <translation>Pièces des cases 1 à 13 : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ui/thumbnail_delegate.cpp" line="+5"/>
        <source>damaged: %1</source>
        <extracomment>A damaged record&apos;s tile; %1 says what is wrong with the record.</extracomment>
        <translation>endommagée&#xa0;: %1</translation>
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
        <translation>Pas encore de solution enregistrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve the puzzle: every board you solve is saved to the selected player’s collection and shows here.</source>
        <translation>Résolvez le puzzle&#xa0;: chaque plateau résolu est enregistré dans la collection du joueur choisi et apparaît ici.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Saved solutions (%n)</source>
        <extracomment>A tab: the player&apos;s saved solutions, %n of them.</extracomment>
        <translation>
            <numerusform>Solutions enregistrées (%n)</numerusform>
            <numerusform>Solutions enregistrées (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Up to symmetry (%n classes)</source>
        <extracomment>A tab: the solutions grouped into classes that differ only by turning or mirroring the whole board; %n classes.</extracomment>
        <translation>
            <numerusform>À symétrie près (%n classe)</numerusform>
            <numerusform>À symétrie près (%n classes)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export SVG</source>
        <translation>Exporter en SVG</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Copy record</source>
        <translation>Copier l’enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export PNG…</source>
        <translation>Exporter en PNG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export SVG…</source>
        <translation>Exporter en SVG…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to export the picture to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be written.</extracomment>
        <translation>Impossible d’exporter l’image vers %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <location filename="../app/accessibility.cpp" line="+226"/>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13 slots in rows of 4, 5 and 4, numbered from the top left</source>
        <translation>13 cases en rangées de 4, 5 et 4, numérotées depuis le coin supérieur gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corner points and slot outlines</source>
        <translation>Points d’angle et contours des cases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece rotation</source>
        <translation>Rotation de la pièce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix saved file</source>
        <translation>Réparer le fichier enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slideshow picture</source>
        <translation>Image du diaporama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collision marker</source>
        <translation>Repère de collision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two spikes meet here. Press it to hide it.</source>
        <translation>Deux pointes se rencontrent ici. Cliquez dessus pour masquer le repère.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of the solution</source>
        <translation>Date de la solution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors the selected piece</source>
        <translation>Retourne la pièce choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts every piece back in the tray</source>
        <translation>Remet toutes les pièces dans la réserve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved solutions slideshow</source>
        <translation>Diaporama des solutions enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the selected player&apos;s saved solutions one after another</source>
        <translation>Montre l’une après l’autre les solutions enregistrées du joueur choisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add or delete player</source>
        <translation>Ajouter ou supprimer un joueur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to the selected player without a change (Esc)</source>
        <translation>Revenir au joueur choisi sans rien changer (Échap)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The rules, the mouse and the keys (F1)</source>
        <translation>Les règles, la souris et les touches (F1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board check</source>
        <translation>Vérification du plateau</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_keys.cpp" line="+12"/>
        <source>Game</source>
        <extracomment>The name a screen reader gives the game&apos;s window area.</extracomment>
        <translation>Jeu</translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <location filename="../app/game_commands.cpp" line="+103"/>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restart challenge</source>
        <translation>Recommencer le défi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next challenge</source>
        <translation>Défi suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show saved solutions</source>
        <translation>Diaporama des solutions enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistics…</source>
        <translation>Statistiques…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenges…</source>
        <translation>Défis…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scores…</source>
        <translation>Scores…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave challenge</source>
        <translation>Quitter le défi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Plumbrix Puzzle No. 5280</source>
        <translation>À propos de Plumbrix Puzzle No. 5280</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner points</source>
        <translation>Points d’angle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagnostic line</source>
        <translation>Ligne de diagnostic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add player…</source>
        <translation>Ajouter un joueur…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete player…</source>
        <translation>Supprimer un joueur…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause slideshow</source>
        <translation>Mettre le diaporama en pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause or resume slideshow</source>
        <translation>Mettre en pause ou reprendre le diaporama</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous solution</source>
        <translation>Solution précédente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next solution</source>
        <translation>Solution suivante</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form.cpp" line="+143"/>
        <source>Copied: %1</source>
        <extracomment>The status line once the result of a solve is on the clipboard; %1 is the line.</extracomment>
        <translation>Copié : %1</translation>
    </message>
</context>
<context>
    <name>GameChallenges</name>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="+77"/>
        <source>Today’s challenge %1 is solved · streak: %2</source>
        <translation>Le défi du jour %1 est résolu · série&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today’s challenge: %1 (level %2)</source>
        <extracomment>The status line at start: today&apos;s challenge&apos;s number and its level.</extracomment>
        <translation>Défi du jour&#xa0;: %1 (niveau %2)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>You have solved every challenge of level %1.</source>
        <translation>Vous avez résolu tous les défis du niveau %1.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Challenge %1 · level %2 · solved</source>
        <extracomment>The label beside the board in a challenge: its number and its level.</extracomment>
        <translation>Défi %1 · niveau %2 · résolu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Challenge %1 · level %2</source>
        <translation>Défi %1 · niveau %2</translation>
    </message>
</context>
<context>
    <name>GameClock</name>
    <message>
        <location filename="../app/status_line.cpp" line="+29"/>
        <source>1 move</source>
        <extracomment>The moves of the game so far, beside its time.</extracomment>
        <translation>1 coup</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hint</source>
        <extracomment>The hints taken in the game so far, after its moves.</extracomment>
        <translation>1 indice</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n hints</source>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indices</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Time and moves</source>
        <translation>Temps et coups</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_clock.cpp" line="+31"/>
        <source>Press %1 or click to go on.</source>
        <extracomment>Under &quot;Paused&quot; on the cover over the board; %1 is the pause key (Ctrl+P).</extracomment>
        <translation>Appuyez sur %1 ou cliquez pour reprendre.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Solved in %1</source>
        <extracomment>The status line after a solve: %1 is the time and the moves (&quot;1:05 · 14 moves&quot;).</extracomment>
        <translation>Résolu en %1</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <location filename="../app/game_windows.cpp" line="+16"/>
        <source>Copyright 2026 Dravento
All rights reserved. No licence to copy, change or redistribute this program has been granted yet.</source>
        <translation>Copyright 2026 Dravento
Tous droits réservés. Aucune licence de copie, de modification ou de redistribution de ce programme n’a encore été accordée.</translation>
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
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Slideshow</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Mirror the selected piece</source>
        <translation>Retourner la pièce choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show your saved solutions one after another, or stop the slideshow</source>
        <translation>Voir vos solutions enregistrées l’une après l’autre, ou arrêter le diaporama</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose a challenge: a board with some pieces given</source>
        <translation>Choisir un défi&#xa0;: un plateau où quelques pièces sont déjà posées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to your own game; the challenge waits for you</source>
        <translation>Retour à votre propre partie&#xa0;; le défi vous attend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next challenge of this level you have not solved</source>
        <translation>Le prochain défi de ce niveau que vous n’avez pas encore résolu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add or delete the player named in the box (Enter)</source>
        <translation>Ajouter ou supprimer le joueur nommé dans la case (Entrée)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to the selected player without a change (Esc)</source>
        <translation>Revenir au joueur choisi sans rien changer (Échap)</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>On the board</source>
        <translation>Sur le plateau</translation>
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
        <translation>Impossible d’enregistrer les réglages&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="-101"/>
        <source>Unable to read the solved challenges:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of solved challenges, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire les défis résolus&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_moves.cpp" line="+31"/>
        <source>Every slot holds its piece: there is nothing left to hint.</source>
        <translation>Chaque case porte sa pièce&#xa0;: il n’y a plus rien à indiquer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The board cannot be completed as it stands.</source>
        <translation>Le plateau ne peut pas être complété tel quel.</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="+15"/>
        <source>Player</source>
        <extracomment>The default player&apos;s name in titles and messages, as in &quot;Statistics of Player&quot;.</extracomment>
        <translation>Joueur</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Delete</source>
        <extracomment>The button that deletes the player the question names.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_replay.cpp" line="+51"/>
        <source>No saved solutions yet: every board you solve is saved to %1’s collection, and the slideshow replays them.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Pas encore de solution enregistrée&#xa0;: chaque plateau que vous résolvez rejoint la collection du joueur %1, et le diaporama les remontre.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1’s solutions</source>
        <extracomment>The caption over the slideshow; %1 is the player&apos;s name.</extracomment>
        <translation>Solutions&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>%1 from %2 (total %n variants of solution exists)</source>
        <extracomment>The caption of a board in the slideshow: %1 is its place among the %2 saved solutions; %n solutions exist in all.</extracomment>
        <translation>
            <numerusform>%1 sur %2 (%n solution existe en tout)</numerusform>
            <numerusform>%1 sur %2 (%n solutions existent en tout)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_windows.cpp" line="+39"/>
        <source>Saved solution #%1</source>
        <extracomment>The caption over a board laid from the saved solutions; %1 is its number there.</extracomment>
        <translation>Solution enregistrée n° %1</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_play.cpp" line="+18"/>
        <source>Piece %1 is given in this challenge: it stays where it lies.</source>
        <extracomment>%1 is the number of the piece.</extracomment>
        <translation>La pièce %1 est imposée dans ce défi&#xa0;: elle reste où elle est.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <location filename="../app/result_banner.cpp" line="+51"/>
        <source>Congratulations. You have solved challenge %1.</source>
        <translation>Bravo&#xa0;! Vous avez résolu le défi %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Congratulations. You have solved the puzzle.</source>
        <translation>Bravo&#xa0;! Vous avez résolu le puzzle.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <location filename="../session/solve_recorder.cpp" line="+69"/>
        <source>Unable to save the solution:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why the player&apos;s name cannot be a file name.</extracomment>
        <translation>Impossible d’enregistrer la solution&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to record the challenge:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why the player&apos;s name cannot be a file name.</extracomment>
        <translation>Impossible de noter le défi&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to record the challenge in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of solved challenges, %2 the reason it could not be written.</extracomment>
        <translation>Impossible de noter le défi dans %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>A new solution, found in %1.</source>
        <extracomment>After the first timed solve of the free game; %1 is its time, such as 0:42.</extracomment>
        <translation>Une nouvelle solution, trouvée en %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your first time for level %1.</source>
        <translation>Votre premier temps au niveau %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A new best time for finding a new solution (it was %1) and the fewest moves (it was %2).</source>
        <extracomment>After a solve: the time and the moves it beat.</extracomment>
        <translation>Nouveau record de temps pour trouver une nouvelle solution (avant&#xa0;: %1) et jamais si peu de coups (avant&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new best time for level %1 (it was %2) and the fewest moves (it was %3).</source>
        <translation>Nouveau record de temps au niveau %1 (avant&#xa0;: %2) et jamais si peu de coups (avant&#xa0;: %3).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new best time for finding a new solution (it was %1).</source>
        <extracomment>After a solve: the time it beat.</extracomment>
        <translation>Nouveau record de temps pour trouver une nouvelle solution (avant&#xa0;: %1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new best time for level %1 (it was %2).</source>
        <translation>Nouveau record de temps au niveau %1 (avant&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The fewest moves yet for finding a new solution (it was %1).</source>
        <extracomment>After a solve: the fewest moves before it.</extracomment>
        <translation>Jamais si peu de coups pour trouver une nouvelle solution (avant&#xa0;: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The fewest moves yet for level %1 (it was %2).</source>
        <translation>Jamais si peu de coups au niveau %1 (avant&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Unable to record the time in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of best times, %2 the reason it could not be written.</extracomment>
        <translation>Impossible de noter le temps dans %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>GameStatus</name>
    <message>
        <location filename="../app/accessibility.cpp" line="-219"/>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list, as in &quot;piece 3 in slot 1 and piece 5 in slot 2&quot; or &quot;slots 1, 2 and 6&quot;; the items before them are joined by &quot;, &quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drag it by the middle to move it, by the rim to turn it.</source>
        <translation>Faites-la glisser par le milieu pour la déplacer, par le bord pour la tourner.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Piece %1</source>
        <extracomment>A piece&apos;s description for screen readers starts with its number.</extracomment>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1</source>
        <extracomment>Where a piece lies: the number of its slot on the board.</extracomment>
        <translation>case %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in the tray</source>
        <translation>dans la réserve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>beside the board</source>
        <translation>à côté du plateau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turned %1 degrees</source>
        <translation>tournée de %1 degrés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mirrored</source>
        <translation>retournée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>given</source>
        <extracomment>A challenge&apos;s piece laid at the start, which stays where it lies.</extracomment>
        <translation>imposée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>piece %1 in slot %2</source>
        <translation>la pièce %1 de la case %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, so the board cannot be completed as it stands. Take off %2 (marked) and it can.</source>
        <extracomment>%1 is the collision (&quot;Two spikes meet at the corner of slots 1, 2 and 6&quot;), %2 the pieces to take off (&quot;piece 5 in slot 2 and piece 7 in slot 6&quot;).</extracomment>
        <translation>%1, le plateau ne peut donc pas être complété tel quel. Retirez ce qui est en évidence (%2) et ce sera possible.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No solution keeps %1 as it lies, so the board cannot be completed as it stands. Take off %1 (marked) and it can.</source>
        <extracomment>%1 is one piece to take off (&quot;piece 5 in slot 2&quot;).</extracomment>
        <translation>Aucune solution ne garde %1 à sa place, le plateau ne peut donc pas être complété tel quel. Retirez ce qui est en évidence (%1) et ce sera possible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No solution keeps %1 together as they lie, so the board cannot be completed as it stands. Take off %1 (marked) and it can.</source>
        <translation>Aucune solution ne garde ensemble %1 à leur place, le plateau ne peut donc pas être complété tel quel. Retirez ce qui est en évidence (%1) et ce sera possible.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>three spikes meet at the corner of slots %1</source>
        <extracomment>The board&apos;s status: %1 lists the slots (&quot;1, 2 and 6&quot;). Starts in lower case; the status line shows it with a capital.</extracomment>
        <translation>trois pointes se rencontrent au coin des cases %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>two spikes meet at the corner of slots %1</source>
        <translation>deux pointes se rencontrent au coin des cases %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n spikes meet at the corner of slots %1</source>
        <translation>
            <numerusform>%n pointes se rencontrent au coin des cases %1</numerusform>
            <numerusform>%n pointes se rencontrent au coin des cases %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>solved</source>
        <extracomment>The board&apos;s status once every slot is filled without a collision. Starts in lower case; the status line shows it with a capital.</extracomment>
        <translation>résolu</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n of %1 slots filled</source>
        <extracomment>The board&apos;s status: how many (%n) of the board&apos;s slots (%1, always 13) hold a piece.</extracomment>
        <translation>
            <numerusform>%n case remplie sur %1</numerusform>
            <numerusform>%n cases remplies sur %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/status_line.cpp" line="+59"/>
        <source>Drag a piece from the tray onto the board; press F1 for help.</source>
        <translation>Faites glisser une pièce de la réserve sur le plateau&#xa0;; F1 pour l’aide.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Challenge %1 · level %2 · %3</source>
        <extracomment>The status line in a challenge: its number, its level, then the board&apos;s status.</extracomment>
        <translation>Défi %1 · niveau %2 · %3</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../ui/help_window.cpp" line="+104"/>
        <source>The board with its 40 corner points as dots; two pieces lie in the first two slots, and a red ring marks the point where two of their spikes meet.</source>
        <translation>Le plateau avec ses 40 points d’angle en pointillé&#xa0;; deux pièces occupent les deux premières cases, et un anneau rouge marque le point où deux de leurs pointes se rencontrent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The goal</source>
        <translation>Le but</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay all 13 pieces on the 13 slots of the board so that no corner point carries more than one spike. The pieces carry 40 spikes and the board has 40 corner points, so on a solved board every point carries exactly one spike.</source>
        <translation>Posez les 13 pièces sur les 13 cases du plateau de sorte qu’aucun point d’angle ne porte plus d’une pointe. Les pièces portent 40 pointes et le plateau a 40 points d’angle&#xa0;; sur un plateau résolu, chaque point porte donc exactement une pointe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The dots are the 40 corner points. Where two spikes meet on one point, a red ring marks it: turn, mirror or move one of the two pieces.</source>
        <translation>Les points sont les 40 points d’angle. Là où deux pointes se rencontrent sur un point, un anneau rouge le signale&#xa0;: tournez, retournez ou déplacez l’une des deux pièces.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag a piece by its middle onto a slot: it glides into place. A piece already in that slot goes back to the tray.</source>
        <translation>Faites glisser une pièce par son milieu sur une case&#xa0;: elle se met en place. Une pièce qui occupait déjà cette case retourne dans la réserve.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drag a piece by its rim to turn it; it settles at the nearest step of 60 degrees.</source>
        <translation>Faites glisser une pièce par son bord pour la tourner&#xa0;; elle se cale sur le cran de 60 degrés le plus proche.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Flip&lt;/b&gt; mirrors the selected piece (the one with the white dot).</source>
        <extracomment>&quot;Flip&quot; is the button of that name.</extracomment>
        <translation>&lt;b&gt;Retourner&lt;/b&gt; retourne la pièce choisie (celle qui porte le point blanc).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Press the red ring to hide it. &lt;b&gt;New game&lt;/b&gt; puts every piece back in the tray.</source>
        <extracomment>&quot;New game&quot; is the button of that name.</extracomment>
        <translation>Cliquez sur l’anneau rouge pour le masquer. &lt;b&gt;Nouvelle partie&lt;/b&gt; remet toutes les pièces dans la réserve.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every piece can be laid without the mouse. A dashed magenta hexagon, the keyboard cursor, marks the place the keys act on; a piece you pick up hangs over it in two magenta rings.</source>
        <translation>Chaque pièce peut être posée sans la souris. Un hexagone magenta en pointillé, le curseur clavier, marque l’endroit où agissent les touches&#xa0;; une pièce que vous prenez flotte au-dessus, entourée de deux anneaux magenta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;b&gt;Tab&lt;/b&gt; goes from the board to the buttons, the player selector and back; Space or Enter presses the button with the magenta frame. &lt;b&gt;Esc&lt;/b&gt; closes this window.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; passe du plateau aux boutons, au choix du joueur et revient&#xa0;; Espace ou Entrée appuie sur le bouton au cadre magenta. &lt;b&gt;Échap&lt;/b&gt; ferme cette fenêtre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solutions, players and the slideshow</source>
        <translation>Solutions, joueurs et diaporama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A solved board is congratulated and saved to the selected player&apos;s solutions, each in one standard position; a solution found before is named with its number and date instead.</source>
        <translation>Un plateau résolu est salué et enregistré parmi les solutions du joueur choisi, chacune dans une position type&#xa0;; une solution déjà trouvée est plutôt citée avec son numéro et sa date.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selector at the top chooses the player, and adds or deletes players; each player has solutions of their own.</source>
        <translation>Le sélecteur en haut choisit le joueur, et ajoute ou supprime des joueurs&#xa0;; chaque joueur a ses propres solutions.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Show saved solutions&lt;/b&gt; shows the player&apos;s solutions one after another, once a second, with their number and date.</source>
        <extracomment>&quot;Show saved solutions&quot; is the button of that name.</extracomment>
        <translation>&lt;b&gt;Solutions enregistrées&lt;/b&gt; montre les solutions du joueur l’une après l’autre, une par seconde, avec leur numéro et leur date.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Challenges&lt;/b&gt; offers numbered puzzles in four levels: some pieces are given, locked in their slots (a small padlock shows it), and exactly one way to lay the rest solves the board. &lt;b&gt;Leave challenge&lt;/b&gt; returns to your own game; each board waits for you as you left it.</source>
        <extracomment>&quot;Challenges&quot; and &quot;Leave challenge&quot; are the buttons of those names.</extracomment>
        <translation>&lt;b&gt;Défis&lt;/b&gt; propose des puzzles numérotés en quatre niveaux&#xa0;: certaines pièces sont imposées, verrouillées dans leurs cases (un petit cadenas l’indique), et une seule façon de poser les autres résout le plateau. &lt;b&gt;Quitter le défi&lt;/b&gt; revient à votre propre partie&#xa0;; chaque plateau vous attend tel que vous l’avez laissé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Undo takes back the last move, turn or mirror, and redo makes it again. A hint shows one piece&apos;s place in a solution that fits the pieces already laid.</source>
        <translation>Annuler défait le dernier déplacement, la dernière rotation ou le dernier retournement, et Rétablir le refait. Un indice montre la place d’une pièce dans une solution compatible avec les pièces déjà posées.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PauseCover</name>
    <message>
        <location filename="../ui/pause_cover.cpp" line="+12"/>
        <location line="+39"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <location filename="../ui/collection_view.cpp" line="-32"/>
        <source>PNG pictures (*.png)</source>
        <extracomment>A file filter: keep &quot;(*.png)&quot; as it is.</extracomment>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SVG pictures (*.svg)</source>
        <extracomment>A file filter: keep &quot;(*.svg)&quot; as it is.</extracomment>
        <translation>Images SVG (*.svg)</translation>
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
        <translation>Impossible de créer le dossier des données&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to create the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de créer le fichier des joueurs&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to create the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de créer le fichier des solutions&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier des joueurs&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to write the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d’écrire le fichier des joueurs&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de supprimer le fichier des solutions&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the file of solved challenges:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s file of solved challenges, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de supprimer le fichier des défis résolus&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to delete the scores file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s scores file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de supprimer le fichier des scores&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the board in progress:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of the player&apos;s board in progress, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de supprimer le plateau en cours :<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the reason.</extracomment>
        <translation>Impossible de lire le fichier des solutions&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the settings:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Impossible de lire les réglages&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error: file not found:<byte value="xd"/>
%1</source>
        <extracomment>%1 is the missing file.</extracomment>
        <translation>Erreur&#xa0;: fichier introuvable&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please type the player’s name.</source>
        <translation>Saisissez le nom du joueur.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>These copies in the working folder are dated in the future, so they were not used:<byte value="xd"/>
%1</source>
        <extracomment>%1 lists the files, one a line.</extracomment>
        <translation>Ces copies du dossier de travail sont datées dans le futur&#xa0;; elles n’ont donc pas été utilisées&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These newer copies in the working folder could not be used, so the data folder keeps its own files:<byte value="xd"/>
%1</source>
        <extracomment>%1 lists the files, one a line, each with the reason it could not be used.</extracomment>
        <translation>Ces copies plus récentes du dossier de travail n’ont pas pu être utilisées&#xa0;; le dossier des données garde donc ses propres fichiers&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Player with %1 name already exists.<byte value="xd"/>
Please choose another name or delete old %1 player.</source>
        <extracomment>%1 is the name typed, listed already.</extracomment>
        <translation>Un joueur nommé %1 existe déjà.<byte value="xd"/>
Choisissez un autre nom ou supprimez l’ancien joueur %1.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>saved solutions</source>
        <extracomment>What goes with a deleted player when their solutions file could not be read.</extracomment>
        <translation>les solutions enregistrées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 saved solution</source>
        <translation>1 solution enregistrée</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved solutions</source>
        <translation>
            <numerusform>%n solution enregistrée</numerusform>
            <numerusform>%n solutions enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 solved challenge</source>
        <translation>1 défi résolu</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n solved challenges</source>
        <translation>
            <numerusform>%n défi résolu</numerusform>
            <numerusform>%n défis résolus</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete player %1?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Supprimer le joueur %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has no saved solutions and no solved challenges.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 n’a ni solution enregistrée ni défi résolu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2</source>
        <extracomment>The two things that go with a deleted player, as in &quot;3 saved solutions and 1 solved challenge&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1’s %2 will be moved to the backups folder:</source>
        <extracomment>%1 is the player&apos;s name, %2 what goes, as in &quot;3 saved solutions and 1 solved challenge&quot;; the folder follows on the next line.</extracomment>
        <translation>Le jeu déplacera %2 du joueur %1 dans le dossier des sauvegardes&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1’s %2 will be moved to the backups folders:</source>
        <translation>Le jeu déplacera %2 du joueur %1 dans les dossiers des sauvegardes&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to delete player with name %1.<byte value="xd"/>
%1 was not found.<byte value="xd"/>
Hint: please write the name case-sensitive.</source>
        <extracomment>%1 is the name typed, which no player has.</extracomment>
        <translation>Impossible de supprimer le joueur nommé %1.<byte value="xd"/>
%1 est introuvable.<byte value="xd"/>
Astuce&#xa0;: respectez les majuscules et les minuscules du nom.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Player %1 deleted.</source>
        <translation>Joueur %1 supprimé.</translation>
    </message>
</context>
<context>
    <name>PlayerSelector</name>
    <message>
        <location filename="../ui/player_selector.cpp" line="+43"/>
        <source>Add new player</source>
        <translation>Ajouter un nouveau joueur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete player</source>
        <translation>Supprimer un joueur</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../storage/progress_text.cpp" line="+14"/>
        <source>%n of %1 solutions found · %2 with help · %3 of %4 up to symmetry</source>
        <extracomment>%n solutions the player found alone, of %1 there are; %2 more found only with help; %3 classes of the player&apos;s own finds up to the board&apos;s symmetries, of %4.</extracomment>
        <translation>
            <numerusform>%n solution trouvée sur %1 · %2 avec aide · %3 sur %4 à symétrie près</numerusform>
            <numerusform>%n solutions trouvées sur %1 · %2 avec aide · %3 sur %4 à symétrie près</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n of %1 solutions found · %2 of %3 up to symmetry</source>
        <extracomment>%n solutions the player found, of %1 there are; %2 classes of those finds up to the board&apos;s symmetries, of %3.</extracomment>
        <translation>
            <numerusform>%n solution trouvée sur %1 · %2 sur %3 à symétrie près</numerusform>
            <numerusform>%n solutions trouvées sur %1 · %2 sur %3 à symétrie près</numerusform>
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
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge</source>
        <translation>Défi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>newest best</source>
        <extracomment>What a screen reader says of the highlighted row: the newest of the best scores.</extracomment>
        <translation>meilleur résultat le plus récent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New solutions (free game)</source>
        <translation>Nouvelles solutions (partie libre)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No scores yet: solve a challenge or find a new solution without hints and your time appears here.</source>
        <translation>Aucun score pour l’instant&#xa0;: résolvez un défi ou trouvez une nouvelle solution sans indice, et votre temps apparaîtra ici.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scores could not be read: %1</source>
        <translation>Impossible de lire les scores&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No times yet.</source>
        <translation>Pas encore de temps.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 best times</source>
        <extracomment>The name a screen reader gives a table of scores; %1 is its heading, such as &quot;Level 2&quot;.</extracomment>
        <translation>%1&#xa0;: meilleurs temps</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>challenge %1</source>
        <extracomment>The challenge a score was set in; %1 is its number.</extracomment>
        <translation>défi %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
</context>
<context>
    <name>ShortcutsWindow</name>
    <message>
        <location filename="../ui/shortcuts_window.cpp" line="+22"/>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What they do</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="-39"/>
        <location filename="../ui/side_panel.cpp" line="+77"/>
        <source>Add player</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete player</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../ui/side_panel.cpp" line="-28"/>
        <source>Fix saved file</source>
        <translation>Réparer le fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+71"/>
        <source>Show saved solutions</source>
        <translation>Diaporama des solutions</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collection</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenges</source>
        <translation>Défis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave challenge</source>
        <translation>Quitter le défi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next challenge</source>
        <translation>Défi suivant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge</source>
        <translation>Défi</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Stop slideshow</source>
        <translation>Arrêter le diaporama</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <location filename="../session/slideshow.cpp" line="+79"/>
        <source>Error: puzzle saved solutions file not found.<byte value="xd"/>
%1</source>
        <extracomment>%1 is the saved solutions file.</extracomment>
        <translation>Erreur&#xa0;: fichier des solutions enregistrées introuvable.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unable to read the saved solutions file %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the saved solutions file, %2 the reason it could not be read.</extracomment>
        <translation>Impossible de lire le fichier des solutions enregistrées %1&#xa0;:<byte value="xd"/>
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
            <numerusform>la pièce donnée de la case %1 n’est pas comme donnée</numerusform>
            <numerusform>les pièces données des cases %1 ne sont pas comme données</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>piece(s) %1 lie in no slot</source>
        <extracomment>%1 lists the pieces (&quot;3, 12&quot;); the count chooses the form.</extracomment>
        <translation>
            <numerusform>la pièce %1 n’est dans aucune case</numerusform>
            <numerusform>les pièces %1 ne sont dans aucune case</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the first record of %1 names no challenge: its last field should read &quot;challenge N&quot; with N from 1 to %2</source>
        <extracomment>%1 is the file, %2 the number of the last challenge. &quot;challenge N&quot; is written in the record in English whatever the language.</extracomment>
        <translation>le premier enregistrement de %1 ne nomme aucun défi&#xa0;: son dernier champ devrait être «&#xa0;challenge N&#xa0;» avec N de 1 à %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record does not solve challenge %1: %2.</source>
        <extracomment>%1 is the challenge&apos;s number, %2 why the record does not solve it.</extracomment>
        <translation>L’enregistrement ne résout pas le défi %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The record solves challenge %1.</source>
        <translation>L’enregistrement résout le défi %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>usage: plumbrix-solutions challenge N (N from 1 to %1) | challenge --daily [YYYY-MM-DD] | challenge --check FILE</source>
        <extracomment>%1 is the number of the last challenge.</extracomment>
        <translation>utilisation&#xa0;: plumbrix-solutions challenge N (N de 1 à %1) | challenge --daily [YYYY-MM-DD] | challenge --check FILE</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>challenge %1: level %2 of %3, %4 of %5 in its level, %n pieces given</source>
        <extracomment>%1 is the challenge&apos;s number, %2 its level of %3 levels, %4 its place among the %5 challenges of that level; the count is how many pieces lie on the board from the start.</extracomment>
        <translation>
            <numerusform>défi %1&#xa0;: niveau %2 sur %3, %4 sur %5 dans son niveau, %n pièce donnée</numerusform>
            <numerusform>défi %1&#xa0;: niveau %2 sur %3, %4 sur %5 dans son niveau, %n pièces données</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>print challenge N as a record (empty fields for the pieces to find) and its level; --daily prints the day&apos;s challenge of DATE (YYYY-MM-DD, default today&apos;s local date) the same way; --check tells whether the first record of FILE solves the challenge its last field names; exit 1 when it does not</source>
        <translation>afficher le défi N comme un enregistrement (champs vides pour les pièces à trouver) et son niveau&#xa0;; --daily affiche de même le défi du jour de DATE (YYYY-MM-DD, par défaut la date locale du jour)&#xa0;; --check dit si le premier enregistrement de FILE résout le défi que nomme son dernier champ&#xa0;; code de sortie 1 sinon</translation>
    </message>
    <message>
        <location filename="../cli/command.cpp" line="+16"/>
        <source>%1: Record #%2 %3.</source>
        <extracomment>%1 is the file, %2 the record&apos;s line number, %3 what is wrong with it (&quot;has 12 fields&quot;).</extracomment>
        <translation>%1&#xa0;: enregistrement nº %2 %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>standard output is closed</source>
        <translation>la sortie standard est fermée</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write standard output: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not all of it was written</source>
        <translation>tout n’a pas été écrit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>usage: plumbrix-solutions %1 FILE</source>
        <extracomment>%1 is the command&apos;s name.</extracomment>
        <translation>utilisation&#xa0;: plumbrix-solutions %1 FILE</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>will not write %1: it is %2, not a regular file (use - for standard output)</source>
        <extracomment>%1 is the file, %2 what it is (&quot;a folder&quot;, &quot;a symbolic link&quot;).</extracomment>
        <translation>refus d’écrire %1&#xa0;: c’est %2, pas un fichier ordinaire (utilisez - pour la sortie standard)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 holds no record</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 ne contient aucun enregistrement</translation>
    </message>
    <message>
        <location filename="../cli/file_commands.cpp" line="+55"/>
        <source>%1 holds no records.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>usage: plumbrix-solutions repair FILE [--out FILE]</source>
        <translation>utilisation&#xa0;: plumbrix-solutions repair FILE [--out FILE]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot keep a backup of %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>impossible de garder une copie de sauvegarde de %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>load every record and print solved, incomplete, collision or duplicate</source>
        <extracomment>The words solved, incomplete, collision and duplicate are printed as they are.</extracomment>
        <translation>charger chaque enregistrement et afficher solved, incomplete, collision ou duplicate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the canonical solution code of every record</source>
        <translation>afficher le code de solution canonique de chaque enregistrement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>write the first record of each solution, in canonical form with its date, to FILE (default fixed.txt); exit 1 when a damaged record was left out</source>
        <translation>écrire le premier enregistrement de chaque solution, sous forme canonique avec sa date, dans FILE (fixed.txt par défaut)&#xa0;; code de sortie 1 si un enregistrement abîmé a été écarté</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+35"/>
        <source>Usage: plumbrix-solutions COMMAND ARGUMENTS
       plumbrix-solutions --help | --version

Works on the solutions files of Plumbrix Puzzle No. 5280 without a window.

Commands:
</source>
        <translation>Utilisation&#xa0;: plumbrix-solutions COMMAND ARGUMENTS
              plumbrix-solutions --help | --version

Travaille sur les fichiers de solutions de Plumbrix Puzzle No. 5280 sans fenêtre.

Commandes&#xa0;:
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
Options&#xa0;:
  -h, --help     afficher ce texte&#xa0;; après une commande, son utilisation
  -v, --version  afficher la version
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
Fichiers de solutions&#xa0;:
  Un enregistrement par ligne, chaque ligne terminée par CR LF. Un enregistrement a
  40 champs séparés par des points-virgules&#xa0;:
    champs 1-13   les cases des pièces 1 à 13 (cases 1-13&#xa0;; 0 = dans la réserve)
    champs 14-26  leur rotation en degrés dans le sens horaire (0, 60, 120, 180, 240, 300)
    champs 27-39  leur retournement (-1 retournée, 0 non)
    champ 40      la date de la solution, entre guillemets droits&#xa0;; une solution trouvée
                  avec aide porte &quot; (with help)&quot; après la date
  Exemple&#xa0;:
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
Code de sortie&#xa0;:
  0  succès
  1  la commande a trouvé un problème&#xa0;: check, un enregistrement qui n’est pas un
     plateau résolu&#xa0;; repair, un enregistrement abîmé écarté&#xa0;; complete et hint, un
     plateau qu’aucune solution ne complète&#xa0;; canonical, une ligne qui n’est pas un
     enregistrement
  2  arguments erronés, un fichier impossible à lire ou à écrire, ou la sortie
     standard impossible à écrire (fermée, disque plein) quand elle porte le
     résultat&#xa0;; repair et solve --out, dont le résultat est le fichier, le disent
     sur la sortie d’erreur et gardent leur propre code
</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Show the help.</source>
        <translation>Afficher l’aide.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 See plumbrix-solutions --help.</source>
        <extracomment>%1 says what is wrong with the options, as a sentence.</extracomment>
        <translation>%1 Voir plumbrix-solutions --help.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Usage: plumbrix-solutions %1 %2
  %3</source>
        <extracomment>%1 is the command&apos;s name, %2 its arguments, %3 what it does.</extracomment>
        <translation>Utilisation&#xa0;: plumbrix-solutions %1 %2
  %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown command &quot;%1&quot;; see plumbrix-solutions --help</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; voir plumbrix-solutions --help</translation>
    </message>
    <message>
        <location filename="../cli/solver_commands.cpp" line="+40"/>
        <source>usage: plumbrix-solutions solve [--out FILE]</source>
        <translation>utilisation&#xa0;: plumbrix-solutions solve [--out FILE]</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>solutions: %1
up to the board&apos;s symmetries: %2</source>
        <extracomment>The summary of solve: how many solutions there are (%1), and how many classes up to the board&apos;s symmetries (%2).</extracomment>
        <translation>solutions&#xa0;: %1
à symétrie du plateau près&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>distinct solutions: %1</source>
        <translation>solutions distinctes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>of them found only with help: %1</source>
        <translation>dont trouvées seulement avec aide&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>duplicate records: %1</source>
        <translation>enregistrements en double&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>invalid records: %1</source>
        <translation>enregistrements invalides&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solutions still lacking: %1</source>
        <translation>solutions qui manquent encore&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No solution completes the first record.</source>
        <translation>Aucune solution ne complète le premier enregistrement.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pieces %1 and %2 both lie in slot %3.</source>
        <translation>Les pièces %1 et %2 sont toutes deux dans la case %3.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>write every solution as a record (to standard output without --out) and print how many there are</source>
        <translation>écrire chaque solution comme un enregistrement (sur la sortie standard sans --out) et afficher leur nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>count distinct, duplicate and invalid records, solutions still lacking, and the solutions and classes up to symmetry found</source>
        <translation>compter les enregistrements distincts, en double et invalides, les solutions qui manquent encore, et les solutions et classes à symétrie près trouvées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print a solution that extends the first record (pieces in slot 0 still to place); exit 1 when none does</source>
        <translation>afficher une solution qui complète le premier enregistrement (pièces en case 0 encore à placer)&#xa0;; code de sortie 1 s’il n’y en a aucune</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>explain the next move for the first record (pieces in slot 0 still to place); exit 1 when it cannot be completed</source>
        <translation>expliquer le prochain coup pour le premier enregistrement (pièces en case 0 encore à placer)&#xa0;; code de sortie 1 s’il ne peut pas être complété</translation>
    </message>
</context>
<context>
    <name>SolveDates</name>
    <message>
        <location filename="../ui/shown_date.cpp" line="+15"/>
        <source>%1 (with help)</source>
        <extracomment>A solve&apos;s date (%1) when the solve was found with help (a hint).</extracomment>
        <translation>%1 (avec aide)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>yyyy-MM-dd   hh:mm</source>
        <extracomment>The format of a solve&apos;s date and time in the scores and the collection, as QDateTime::toString reads it: dd day, MM month, yyyy year, hh:mm the time.</extracomment>
        <translation>dd/MM/yyyy   hh:mm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>yyyy-MM-dd</source>
        <extracomment>The format of a day alone, as under the statistics chart, as QDate::toString reads it: dd day, MM month, yyyy year.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
</context>
<context>
    <name>SolveResult</name>
    <message>
        <location filename="../session/solve_result.cpp" line="+18"/>
        <source>Plumbrix free game</source>
        <extracomment>The start of the line a player shares after solving the free game.</extracomment>
        <translation>Plumbrix partie libre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plumbrix daily %1</source>
        <extracomment>The start of the shared line for the day&apos;s challenge; %1 is its day, YYYY-MM-DD.</extracomment>
        <translation>Plumbrix défi du jour %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plumbrix challenge %1 · level %2</source>
        <extracomment>The start of the shared line for a challenge: its number and its level.</extracomment>
        <translation>Plumbrix défi %1 · niveau %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no hints</source>
        <translation>aucun indice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 hint</source>
        <translation>1 indice</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n hints</source>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indices</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · solved in %2 · %3 · %4</source>
        <extracomment>The line a player shares after a solve: %1 what was solved, %2 the time, %3 the moves (&quot;24 moves&quot;), %4 the hints (&quot;no hints&quot;, &quot;2 hints&quot;).</extracomment>
        <translation>%1 · résolu en %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <location filename="../ui/statistics_charts.cpp" line="+160"/>
        <source>Solutions found over time</source>
        <translation>Solutions trouvées au fil du temps</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Own finds (%n)</source>
        <extracomment>A legend: the solutions found without help, %n of them.</extracomment>
        <translation>
            <numerusform>Trouvées sans aide (%n)</numerusform>
            <numerusform>Trouvées sans aide (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Including help (%n)</source>
        <extracomment>A legend: all the solutions found, with help or without, %n of them.</extracomment>
        <translation>
            <numerusform>Aide comprise (%n)</numerusform>
            <numerusform>Aide comprise (%n)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No solutions found yet. Every new solution you find in the free game is counted here on the day you find it.</source>
        <translation>Aucune solution trouvée pour l’instant. Chaque nouvelle solution que vous trouvez en partie libre est comptée ici le jour où vous la trouvez.</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Not shown: %n found on unknown dates</source>
        <translation>
            <numerusform>Non affichée&#xa0;: %n trouvée à une date inconnue</numerusform>
            <numerusform>Non affichées&#xa0;: %n trouvées à des dates inconnues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Not shown: %n found on unknown dates (%1 own)</source>
        <translation>
            <numerusform>Non affichée&#xa0;: %n trouvée à une date inconnue (%1 sans aide)</numerusform>
            <numerusform>Non affichées&#xa0;: %n trouvées à des dates inconnues (%1 sans aide)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No find has a known date yet. Solutions found from now on are placed on their day.</source>
        <translation>Aucune trouvaille n’a encore de date connue. Les solutions trouvées à partir de maintenant seront placées à leur jour.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Solutions</source>
        <extracomment>The caption of the chart&apos;s axis of counts.</extracomment>
        <translation>Solutions</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Free game</source>
        <translation>Partie libre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Classes solved by level</source>
        <translation>Classes résolues par niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own</source>
        <extracomment>A legend: solved without help.</extracomment>
        <translation>Sans aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With help</source>
        <translation>Avec aide</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No classes solved yet. Each challenge you solve, and each class of solutions you find in the free game, fills its bar.</source>
        <translation>Aucune classe résolue pour l’instant. Chaque défi que vous résolvez, et chaque classe de solutions que vous trouvez en partie libre, remplit sa barre.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>all</source>
        <extracomment>The end of the axis of classes solved: all of them.</extracomment>
        <translation>toutes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fastest time · fewest moves</source>
        <translation>Meilleur temps · moins de coups</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No times yet. Solve a challenge, or find a new solution in the free game, without help, and its time is kept here.</source>
        <translation>Pas encore de temps. Résolvez un défi, ou trouvez une nouvelle solution en partie libre, sans aide, et son temps sera gardé ici.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no time yet</source>
        <translation>pas encore de temps</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 · %n moves</source>
        <extracomment>A bar&apos;s figure: the fastest time (%1, such as 2:05) and the fewest moves.</extracomment>
        <translation>
            <numerusform>%1 · %n coup</numerusform>
            <numerusform>%1 · %n coups</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../ui/statistics_window.cpp" line="+49"/>
        <location line="+30"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistics of %1</source>
        <translation>Statistiques&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>%n solutions found · %1 more with help · %2 of %3 classes</source>
        <translation>
            <numerusform>%n solution trouvée · %1 de plus avec aide · %2 classes sur %3</numerusform>
            <numerusform>%n solutions trouvées · %1 de plus avec aide · %2 classes sur %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n solutions found · %1 of %2 classes</source>
        <extracomment>%n solutions found without help, and their classes: %1 of all %2.</extracomment>
        <translation>
            <numerusform>%n solution trouvée · %1 classes sur %2</numerusform>
            <numerusform>%n solutions trouvées · %1 classes sur %2</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/statistics_window.cpp" line="-26"/>
        <source>Save as PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as SVG…</source>
        <translation>Enregistrer en SVG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save as PNG</source>
        <translation>Enregistrer en PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as SVG</source>
        <translation>Enregistrer en SVG</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to save the picture to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be written.</extracomment>
        <translation>Impossible d’enregistrer l’image dans %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>StorageMessages</name>
    <message>
        <location filename="../storage/collection.cpp" line="+146"/>
        <source>empty line</source>
        <extracomment>What a line of the saved solutions is, when it holds no solved board.</extracomment>
        <translation>ligne vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record %1</source>
        <extracomment>%1 is what is wrong with the record, as in &quot;has only 3 fields; a record needs 39&quot;.</extracomment>
        <translation>l’enregistrement %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a slot used twice</source>
        <translation>une case occupée deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spikes collide</source>
        <translation>des pointes se heurtent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pieces missing</source>
        <translation>pièces manquantes</translation>
    </message>
    <message>
        <location filename="../storage/data_folder.cpp" line="+46"/>
        <source>%1 is a symbolic link to %2, which is missing.</source>
        <extracomment>%1 is a folder of the path, %2 the missing file its link points to.</extracomment>
        <translation>%1 est un lien symbolique vers %2, qui est introuvable.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a file, not a folder.</source>
        <extracomment>%1 is a file that stands where a folder belongs.</extracomment>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder could not be created</source>
        <translation>Le dossier n’a pas pu être créé</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>The old file could not be kept in %1</source>
        <extracomment>%1 is the backups folder.</extracomment>
        <translation>L’ancien fichier n’a pas pu être conservé dans %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A player name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Un nom de joueur ne peut contenir ni «&#xa0;/&#xa0;» ni «&#xa0;\&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A player name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nom de joueur ne peut être ni «&#xa0;.&#xa0;» ni «&#xa0;..&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player name cannot begin with a drive such as &quot;C:&quot;.</source>
        <translation>Un nom de joueur ne peut pas commencer par un lecteur comme «&#xa0;C:&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player name cannot contain control characters.</source>
        <translation>Un nom de joueur ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A player name must be UTF-8 text; the game cannot open a file of this name.</source>
        <translation>Un nom de joueur doit être du texte UTF-8&#xa0;; le jeu ne peut pas ouvrir un fichier de ce nom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The player name is too long.</source>
        <translation>Le nom du joueur est trop long.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is the name of the default player.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est le nom du joueur par défaut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is the name of the game’s own players file.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est le nom du fichier des joueurs du jeu lui-même.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is the name of the file the repair writes.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est le nom du fichier qu’écrit la réparation.</translation>
    </message>
    <message>
        <location filename="../storage/file_lock.cpp" line="+209"/>
        <source>The lock file %1 was left behind by a copy of the game that runs no more, but it cannot be removed: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier de verrou %1 a été laissé par une copie du jeu qui ne tourne plus, mais il ne peut pas être supprimé : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lock file %1 cannot be read: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier de verrou %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The lock file %1 cannot be opened, and whether a copy of the game holds it cannot be told. Remove it if no copy of the game is running.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>Le fichier de verrou %1 ne peut pas être ouvert, et on ne peut pas savoir si une copie du jeu le détient. Supprimez-le si aucune copie du jeu n’est en cours.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 cannot be opened; as nobody holds it, it is taken over once it is 30 seconds old. Try again then.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>Le fichier de verrou %1 ne peut pas être ouvert ; comme personne ne le détient, il sera repris dès qu’il aura 30 secondes. Réessayez alors.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The lock file %1 was made by a copy of the game on another computer (%2), which cannot be checked from here; it is taken over once it is 30 seconds old. Try again then.</source>
        <extracomment>%1 is the lock file, %2 the other computer&apos;s name.</extracomment>
        <translation>Le fichier de verrou %1 a été créé par une copie du jeu sur un autre ordinateur (%2), qui ne peut pas être vérifiée d’ici ; il sera repris dès qu’il aura 30 secondes. Réessayez alors.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The lock file %1 names the process %2, which still runs, and this file system cannot tell whether it holds the lock. Remove the lock file if no copy of the game is running.</source>
        <extracomment>%1 is the lock file, %2 a process id.</extracomment>
        <translation>Le fichier de verrou %1 désigne le processus %2, qui tourne encore, et ce système de fichiers ne peut pas dire s’il détient le verrou. Supprimez le fichier de verrou si aucune copie du jeu n’est en cours.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file is being saved by another running copy of the game.</source>
        <translation>Une autre copie du jeu en cours d’exécution est en train d’enregistrer le fichier.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The lock file %1 is %2, so the file cannot be locked. Remove it and try again.</source>
        <extracomment>%1 is the lock file, %2 what it is instead of a file (&quot;a folder&quot;, &quot;a socket&quot;).</extracomment>
        <translation>Le fichier de verrou %1 est %2&#xa0;: le fichier ne peut donc pas être verrouillé. Supprimez-le et réessayez.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The lock file %1 stayed in place the whole wait.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>Le fichier de verrou %1 est resté en place pendant toute l’attente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The lock file beside it could not be created.</source>
        <translation>Le fichier de verrou à côté n’a pas pu être créé.</translation>
    </message>
    <message>
        <location filename="../storage/players.cpp" line="+58"/>
        <source>The player %1 has no solutions file, because of the name:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s name, %2 why the name cannot be a file name.</extracomment>
        <translation>Le joueur %1 n’a pas de fichier de solutions, à cause de son nom&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../storage/repair.cpp" line="+40"/>
        <source>Record #%1 %2.</source>
        <extracomment>%1 is the number of the record in the file, %2 what is wrong with it, as in &quot;has only 3 fields; a record needs 39&quot;.</extracomment>
        <translation>L’enregistrement n° %1 %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>#%1 solution already exists in saved file as #%2 solution.</source>
        <extracomment>%1 is the number of a record in the file, %2 the earlier record it repeats.</extracomment>
        <translation>La solution n° %1 existe déjà dans le fichier enregistré comme solution n° %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>... and %n more invalid records.</source>
        <translation>
            <numerusform>... et %n autre enregistrement non valide.</numerusform>
            <numerusform>... et %n autres enregistrements non valides.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Saved solutions fixed.</source>
        <translation>Solutions enregistrées réparées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved solutions fixed. 1 damaged record was left out.</source>
        <translation>Solutions enregistrées réparées. 1 enregistrement endommagé a été ignoré.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Saved solutions fixed. %n damaged records were left out.</source>
        <extracomment>More than one record left out; one has its own text.</extracomment>
        <translation>
            <numerusform>Solutions enregistrées réparées. %n enregistrement endommagé a été ignoré.</numerusform>
            <numerusform>Solutions enregistrées réparées. %n enregistrements endommagés ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to read %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason it could not be read.</extracomment>
        <translation>Impossible de lire %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to write %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason it could not be written.</extracomment>
        <translation>Impossible d’écrire %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../storage/solution_record.cpp" line="+131"/>
        <source>has &quot;%1&quot; in field %2, where a number belongs</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the text found, %2 the number of the field.</extracomment>
        <translation>contient «&#xa0;%1&#xa0;» dans le champ %2, où il faut un nombre</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>has only %n fields; a record needs %1</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %n fields were found, %1 are needed.</extracomment>
        <translation>
            <numerusform>n’a que %n champ&#xa0;; un enregistrement en demande %1</numerusform>
            <numerusform>n’a que %n champs&#xa0;; un enregistrement en demande %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>places piece %1 in slot %2; slots are 0 to 13</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the piece, %2 the slot number the file gives.</extracomment>
        <translation>place la pièce %1 dans la case %2&#xa0;; les cases vont de 0 à 13</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>turns piece %1 by %2 degrees; turns are multiples of 60</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the piece, %2 the angle the file gives.</extracomment>
        <translation>tourne la pièce %1 de %2 degrés&#xa0;; les rotations sont des multiples de 60</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>is longer than 4 KiB; no record is that long</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject.</extracomment>
        <translation>dépasse 4 Kio&#xa0;; aucun enregistrement n’est aussi long</translation>
    </message>
    <message>
        <location filename="../storage/solutions_file.cpp" line="+20"/>
        <source>Unable to save the solution to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the solutions file, %2 the reason it could not be written.</extracomment>
        <translation>Impossible d’enregistrer la solution dans %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>date unknown</source>
        <extracomment>Stands for the date of a saved solution whose record has none.</extracomment>
        <translation>date inconnue</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n de plus.</numerusform>
            <numerusform>... et %n de plus.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some lines of the saved solutions file %1 were left out; every other record is shown:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the solutions file, %2 the lines left out and why, one a line.</extracomment>
        <translation>Certaines lignes du fichier des solutions enregistrées %1 ont été ignorées&#xa0;; tous les autres enregistrements sont affichés&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>This solution already exists in saved file as #%1 solution<byte value="xd"/>
which was saved %2</source>
        <extracomment>%1 is the number of the record in the file, %2 the date it was saved.</extracomment>
        <translation>Cette solution existe déjà dans le fichier enregistré comme solution n° %1.<byte value="xd"/>
Date d’enregistrement&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You found it without help this time: it now counts as your own find.</source>
        <translation>Cette fois, vous l’avez trouvée sans aide&#xa0;: elle compte désormais comme votre propre trouvaille.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Solution saved.</source>
        <translation>Solution enregistrée.</translation>
    </message>
    <message>
        <location filename="../storage/text_file.cpp" line="+26"/>
        <source>The file is larger than 16 MiB; no file of the game is that large.</source>
        <translation>Le fichier dépasse 16 Mio&#xa0;; aucun fichier du jeu n’est aussi gros.</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>The file is UTF-16 text (it begins with a UTF-16 byte order mark); only UTF-8 text is read.</source>
        <translation>Le fichier est un texte UTF-16 (il commence par une marque d’ordre des octets UTF-16)&#xa0;; seul le texte UTF-8 est lu.</translation>
    </message>
    <message numerus="yes">
        <location line="+98"/>
        <source>Only its first %n lines were read.</source>
        <translation>
            <numerusform>Seule %n ligne a été lue.</numerusform>
            <numerusform>Seules ses %n premières lignes ont été lues.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>It is a symbolic link to %1, which is missing (is its drive not mounted?). The link was left as it is.</source>
        <extracomment>%1 is the file a symbolic link points to.</extracomment>
        <translation>C’est un lien symbolique vers %1, qui est introuvable (son disque n’est-il pas monté ?). Le lien a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 is longer than 4 KiB; no line of a file of the game is that long.</source>
        <extracomment>%1 is the number of the line in the file.</extracomment>
        <translation>La ligne %1 dépasse 4 Kio&#xa0;; aucune ligne d’un fichier du jeu n’est aussi longue.</translation>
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
        <translation>C’est %1, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../storage/board_file.cpp" line="+131"/>
        <source>Line %1 is damaged.</source>
        <extracomment>Why a kept board cannot be taken up: %1 is the number of the line, counted from 1.</extracomment>
        <translation>La ligne %1 est abîmée.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Its last line is missing.</source>
        <translation>Sa dernière ligne manque.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It holds no board.</source>
        <translation>Il ne contient aucun plateau.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>It is not a board file of this game.</source>
        <translation>Ce n’est pas un fichier de plateau de ce jeu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It was written by a later version of the game.</source>
        <translation>Il a été écrit par une version plus récente du jeu.</translation>
    </message>
</context>
<context>
    <name>plumbrix</name>
    <message>
        <location filename="../storage/hint_text.cpp" line="+23"/>
        <source>%1 and %2</source>
        <extracomment>Joins the last number of a list: &quot;2, 3 and 5&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>mirrored</source>
        <translation>retournée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unturned</source>
        <translation>non tournée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turned %1° and mirrored</source>
        <extracomment>%1 is an angle in degrees.</extracomment>
        <translation>tournée de %1° et retournée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>turned %1°</source>
        <translation>tournée de %1°</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>slot %1 would then have no piece that fits</source>
        <translation>aucune pièce n’irait alors dans la case %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slot %1 would have no piece that fits</source>
        <translation>aucune pièce n’irait dans la case %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pieces 12 and 13 would then not both fit anywhere</source>
        <translation>les pièces 12 et 13 ne trouveraient alors plus place toutes les deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pieces 12 and 13 would not both fit anywhere</source>
        <translation>les pièces 12 et 13 ne trouveraient pas place toutes les deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>piece %1 would then fit nowhere</source>
        <translation>la pièce %1 n’irait alors nulle part</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>piece %1 would fit nowhere</source>
        <translation>la pièce %1 n’irait nulle part</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>corner %1 of slot %2 could then get no spike</source>
        <translation>le coin %1 de la case %2 ne pourrait alors recevoir aucune pointe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corner %1 of slot %2 could get no spike</source>
        <translation>le coin %1 de la case %2 ne pourrait recevoir aucune pointe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>slot %1 would have to take piece %2</source>
        <translation>la case %1 devrait prendre la pièce %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>piece %1 would have to go in slot %2</source>
        <translation>la pièce %1 devrait aller dans la case %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slot %1 would need a spike at its corner %2</source>
        <translation>la case %1 aurait besoin d’une pointe à son coin %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>corner %1 is taken</source>
        <translation>le coin %1 est pris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>corners %1 are taken</source>
        <translation>les coins %1 sont pris</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>corner %1 can get its spike only from here</source>
        <translation>le coin %1 ne peut recevoir sa pointe que d’ici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corners %1 can get their spike only from here</source>
        <translation>les coins %1 ne peuvent recevoir leur pointe que d’ici</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Slot %1: %2; of the pieces left only piece %3, %4, fits.</source>
        <extracomment>%1 is the slot, %2 why (&quot;corner 1 is taken&quot;), %3 the piece, %4 how it lies.</extracomment>
        <translation>Case %1&#xa0;: %2&#xa0;; des pièces restantes, seule la pièce %3, %4, va.</translation>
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
        <translation>Case %1&#xa0;: des pièces restantes, seule la pièce %2, %3, va.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Piece %1 fits only in slot %2, %3.</source>
        <translation>La pièce %1 ne va que dans la case %2, %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pieces 12 and 13 fit only in slots %1, so no other piece goes there.</source>
        <translation>Les pièces 12 et 13 ne vont que dans les cases %1, donc aucune autre pièce n’y va.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece %1 fits only in slot %2, so no other piece goes there.</source>
        <translation>La pièce %1 ne va que dans la case %2, donc aucune autre pièce n’y va.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every piece that fits slot %1 puts a spike at its corner %2, so no other slot may put one there.</source>
        <translation>Toute pièce qui va dans la case %1 met une pointe à son coin %2, donc aucune autre case ne peut en mettre une là.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only slot %1 can still put a spike at its corner %2, so it takes a piece with a spike there.</source>
        <translation>Seule la case %1 peut encore mettre une pointe à son coin %2, donc elle prend une pièce avec une pointe là.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Piece %1 %2 cannot go in slot %3: %4.</source>
        <extracomment>%1 the piece, %2 how it lies, %3 the slot, %4 what would go wrong.</extracomment>
        <translation>La pièce %1 %2 ne peut pas aller dans la case %3&#xa0;: %4.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>If piece %1 %2 went in slot %3, %4, and then %5.</source>
        <extracomment>%1 the piece, %2 how it lies, %3 the slot, %4 the forced steps, %5 the dead end.</extracomment>
        <translation>Si la pièce %1 %2 allait dans la case %3, %4, et alors %5.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Two spikes meet at corner %1 of slot %2.</source>
        <translation>Deux pointes se rencontrent au coin %1 de la case %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No piece left fits slot %1.</source>
        <translation>Aucune pièce restante ne va dans la case %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pieces 12 and 13 do not both fit in the empty slots.</source>
        <translation>Les pièces 12 et 13 ne vont pas toutes les deux dans les cases vides.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece %1 fits in no empty slot.</source>
        <translation>La pièce %1 ne va dans aucune case vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corner %1 of slot %2 can get no spike.</source>
        <translation>Le coin %1 de la case %2 ne peut recevoir aucune pointe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No completion keeps the pieces as they lie.</source>
        <translation>Aucune solution ne garde les pièces telles qu’elles sont.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More than three pieces would have to come off.</source>
        <translation>Il faudrait enlever plus de trois pièces.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take off piece %1.</source>
        <translation>Enlevez la pièce %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take off pieces %1.</source>
        <translation>Enlevez les pièces %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board is complete.</source>
        <translation>Le plateau est complet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The one completion puts piece %1 in slot %2.</source>
        <translation>L’unique solution met la pièce %1 dans la case %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All %1 completions put piece %2 in slot %3.</source>
        <translation>Les %1 solutions mettent toutes la pièce %2 dans la case %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 completions remain and they differ in every empty slot; piece %2 in slot %3 leads to some of them.</source>
        <translation>Il reste %1 solutions, qui diffèrent dans chaque case vide&#xa0;; la pièce %2 dans la case %3 mène à certaines d’entre elles.</translation>
    </message>
</context>
<context>
    <name>plumbrix::ui::BoardView</name>
    <message>
        <location filename="../ui/board_view_keyboard.cpp" line="+19"/>
        <source>Keyboard cursor</source>
        <translation>Curseur clavier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows move it, Enter picks up and puts down, R turns, F mirrors</source>
        <translation>Les flèches le déplacent, Entrée prend et pose, R tourne, F retourne</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Keyboard cursor, tray place %1, holding piece %2</source>
        <translation>Curseur clavier, place %1 de la réserve, tient la pièce %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1, holding piece %2</source>
        <translation>Curseur clavier, case %1, tient la pièce %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keyboard cursor, tray place %1, piece %2</source>
        <translation>Curseur clavier, place %1 de la réserve, pièce %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1, piece %2</source>
        <translation>Curseur clavier, case %1, pièce %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard cursor, tray place %1</source>
        <translation>Curseur clavier, place %1 de la réserve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1</source>
        <translation>Curseur clavier, case %1</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Move the keyboard cursor (the first press shows it)</source>
        <translation>Déplacer le curseur clavier (le premier appui l’affiche)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick up the piece under the cursor, or put the picked-up one down</source>
        <translation>Prendre la pièce sous le curseur, ou poser celle qu’on tient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put a picked-up piece back where it came from</source>
        <translation>Remettre la pièce prise là d’où elle vient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn the piece 60° clockwise</source>
        <translation>Tourner la pièce de 60° dans le sens horaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn the piece 60° counter-clockwise</source>
        <translation>Tourner la pièce de 60° dans le sens antihoraire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror the piece</source>
        <translation>Retourner la pièce</translation>
    </message>
</context>
</TS>
