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
        <location filename="../app/puzzle_game_form_access.cpp" line="+222"/>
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
        <location filename="../session/game_session.cpp" line="+297"/>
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
        <location filename="../app/puzzle_game_form_access.cpp" line="-213"/>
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
    <message>
        <location line="+2"/>
        <source>%1 of %2 slots filled</source>
        <extracomment>The board&apos;s status: how many of the board&apos;s slots (%2, always 13) hold a piece.</extracomment>
        <translation>%1 cases remplies sur %2</translation>
    </message>
    <message>
        <location line="+54"/>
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
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../storage/progress_text.cpp" line="+18"/>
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
        <location filename="../cli/command.cpp" line="+14"/>
        <source>%1: Record #%2 %3.</source>
        <extracomment>%1 is the file, %2 the record&apos;s line number, %3 what is wrong with it (&quot;has 12 fields&quot;).</extracomment>
        <translation>%1&#xa0;: enregistrement nº %2 %3.</translation>
    </message>
    <message>
        <location line="+13"/>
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
        <location line="+10"/>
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
        <location line="+14"/>
        <source>will not write %1: it is %2, not a regular file (use - for standard output)</source>
        <extracomment>%1 is the file, %2 what it is (&quot;a folder&quot;, &quot;a symbolic link&quot;).</extracomment>
        <translation>refus d’écrire %1&#xa0;: c’est %2, pas un fichier ordinaire (utilise - pour la sortie standard)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+29"/>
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
        <location line="+15"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+17"/>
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
        <source>write the distinct canonical codes of the sound records to FILE (default fixed.txt); exit 1 when a damaged record was left out</source>
        <translation>écrire les codes canoniques distincts des enregistrements sains dans FILE (fixed.txt par défaut)&#xa0;; code de sortie 1 si un enregistrement abîmé a été écarté</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+32"/>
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
     repair, a damaged record left out; complete, a board no solution fits;
     canonical, a line that is no record
  2  bad arguments, or a file or standard output that cannot be read or written
</source>
        <translation>
Code de sortie&#xa0;:
  0  succès
  1  la commande a trouvé un problème&#xa0;: check, un enregistrement qui n’est pas un
     plateau résolu&#xa0;; repair, un enregistrement abîmé écarté&#xa0;; complete, un plateau
     qu’aucune solution ne complète&#xa0;; canonical, une ligne qui n’est pas un enregistrement
  2  arguments erronés, ou un fichier ou la sortie standard impossible à lire ou à écrire
</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Show the help.</source>
        <translation>Afficher l’aide.</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <location filename="../cli/solver_commands.cpp" line="+38"/>
        <source>usage: plumbrix-solutions solve [--out FILE]</source>
        <translation>utilisation&#xa0;: plumbrix-solutions solve [--out FILE]</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>solutions: %L1
up to the board&apos;s symmetries: %L2</source>
        <extracomment>The summary of solve: how many solutions there are (%L1), and how many classes up to the board&apos;s symmetries (%L2).</extracomment>
        <translation>solutions&#xa0;: %L1
à symétrie du plateau près&#xa0;: %L2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>distinct solutions: %L1</source>
        <translation>solutions distinctes&#xa0;: %L1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>of them found only with help: %L1</source>
        <translation>dont trouvées seulement avec aide&#xa0;: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>duplicate records: %L1</source>
        <translation>enregistrements en double&#xa0;: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>invalid records: %L1</source>
        <translation>enregistrements invalides&#xa0;: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solutions still lacking: %L1</source>
        <translation>solutions qui manquent encore&#xa0;: %L1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No solution completes the first record.</source>
        <translation>Aucune solution ne complète le premier enregistrement.</translation>
    </message>
    <message>
        <location line="+20"/>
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
</context>
<context>
    <name>plumbrix::ui::BoardView</name>
    <message>
        <location filename="../ui/board_view.cpp" line="+109"/>
        <source>Keyboard cursor</source>
        <translation>Curseur clavier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows move it, Enter picks up and puts down, R turns, F mirrors</source>
        <translation>Les flèches le déplacent, Entrée prend et pose, R tourne, F retourne</translation>
    </message>
    <message>
        <location line="+450"/>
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
        <location line="+161"/>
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
