<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChallengeDialog</name>
    <message>
        <location filename="../ui/challenge_dialog.cpp" line="+25"/>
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
        <location line="+87"/>
        <source>Continue challenge %1</source>
        <translation>Continuer le défi %1</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <location filename="../app/puzzle_game_form_access.cpp" line="+221"/>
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
</context>
<context>
    <name>GameActions</name>
    <message>
        <location filename="../app/puzzle_game_form_actions.cpp" line="+28"/>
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
        <location line="+2"/>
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
        <translation>Voir les solutions enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection</source>
        <translation>Collection</translation>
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
        <location line="+2"/>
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
        <location line="+5"/>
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
</context>
<context>
    <name>GameChallenges</name>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="+99"/>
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
        <location line="+52"/>
        <source>You have solved every challenge of level %1.</source>
        <translation>Vous avez résolu tous les défis du niveau %1.</translation>
    </message>
    <message>
        <location line="+32"/>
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
        <location filename="../app/puzzle_game_form_clock.cpp" line="+29"/>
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
        <location line="+6"/>
        <source>Time and moves</source>
        <translation>Temps et coups</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press %1 or click to go on.</source>
        <extracomment>Under &quot;Paused&quot; on the cover over the board; %1 is the pause key (Ctrl+P).</extracomment>
        <translation>Appuyez sur %1 ou cliquez pour reprendre.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Solved in %1</source>
        <extracomment>The status line after a solve: %1 is the time and the moves (&quot;1:05 · 14 moves&quot;).</extracomment>
        <translation>Résolu en %1</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <location filename="../app/puzzle_game_form_menus.cpp" line="+24"/>
        <source>Copyright 2026 Dravento
All rights reserved. No licence to copy, change or redistribute this program has been granted yet.</source>
        <translation>Copyright 2026 Dravento
Tous droits réservés. Aucune licence de copie, de modification ou de redistribution de ce programme n’a encore été accordée.</translation>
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
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <location line="+22"/>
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
        <location line="+67"/>
        <source>On the board</source>
        <translation>Sur le plateau</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <location filename="../app/puzzle_game_form_rules.cpp" line="+54"/>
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
        <location filename="../session/game_session.cpp" line="+296"/>
        <source>Your first time for finding a new solution.</source>
        <translation>Votre premier temps pour trouver une nouvelle solution.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your first time for level %1.</source>
        <translation>Votre premier temps au niveau %1.</translation>
    </message>
    <message>
        <location line="+3"/>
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
</context>
<context>
    <name>GameStatus</name>
    <message>
        <location filename="../app/puzzle_game_form_access.cpp" line="-212"/>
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
        <location line="+61"/>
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
        <location line="+53"/>
        <source>Drag a piece from the tray onto the board; press F1 for help.</source>
        <translation>Faites glisser une pièce de la réserve sur le plateau&#xa0;; F1 pour l’aide.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Challenge %1 · level %2 · %3</source>
        <extracomment>The status line in a challenge: its number, its level, then the board&apos;s status.</extracomment>
        <translation>Défi %1 · niveau %2 · %3</translation>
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
    <name>PlayerSelector</name>
    <message>
        <location filename="../ui/selector.cpp" line="+42"/>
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
    <name>SidePanel</name>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="+51"/>
        <location filename="../ui/side_panel.cpp" line="+74"/>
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
        <translation>Solutions enregistrées</translation>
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
        <translation>Collection</translation>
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
</TS>
