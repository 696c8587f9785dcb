<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChallengeDialog</name>
    <message>
        <location filename="../ui/challenge_dialog.cpp" line="+25"/>
        <source>1 day</source>
        <extracomment>A streak of one day.</extracomment>
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Continue challenge %1</source>
        <translation>Continuar el desafío %1</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <location filename="../app/puzzle_game_form_access.cpp" line="+222"/>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13 slots in rows of 4, 5 and 4, numbered from the top left</source>
        <translation>13 casillas en filas de 4, 5 y 4, numeradas desde arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corner points and slot outlines</source>
        <translation>Puntos de las esquinas y contornos de las casillas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece rotation</source>
        <translation>Giro de la pieza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix saved file</source>
        <translation>Reparar el archivo guardado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slideshow picture</source>
        <translation>Imagen de la presentación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collision marker</source>
        <translation>Marca de choque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two spikes meet here. Press it to hide it.</source>
        <translation>Aquí se juntan dos puntas. Haz clic en la marca para ocultarla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of the solution</source>
        <translation>Fecha de la solución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors the selected piece</source>
        <translation>Voltea la pieza elegida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts every piece back in the tray</source>
        <translation>Devuelve todas las piezas a la bandeja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved solutions slideshow</source>
        <translation>Presentación de las soluciones guardadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the selected player&apos;s saved solutions one after another</source>
        <translation>Muestra una tras otra las soluciones guardadas del jugador elegido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add or delete player</source>
        <translation>Añadir o eliminar jugador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to the selected player without a change (Esc)</source>
        <translation>Volver al jugador elegido sin cambios (Esc)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The rules, the mouse and the keys (F1)</source>
        <translation>Las reglas, el ratón y las teclas (F1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board check</source>
        <translation>Comprobación del tablero</translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <location filename="../app/puzzle_game_form_actions.cpp" line="+28"/>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restart challenge</source>
        <translation>Reiniciar el desafío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next challenge</source>
        <translation>Siguiente desafío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show saved solutions</source>
        <translation>Ver las soluciones guardadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistics…</source>
        <translation>Estadísticas…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenges…</source>
        <translation>Desafíos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scores…</source>
        <translation>Puntuaciones…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave challenge</source>
        <translation>Abandonar el desafío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Plumbrix Puzzle No. 5280</source>
        <translation>Acerca de Plumbrix Puzzle No. 5280</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner points</source>
        <translation>Puntos de las esquinas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagnostic line</source>
        <translation>Línea de diagnóstico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add player…</source>
        <translation>Añadir jugador…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete player…</source>
        <translation>Eliminar jugador…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause slideshow</source>
        <translation>Pausar la presentación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause or resume slideshow</source>
        <translation>Pausar o reanudar la presentación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous solution</source>
        <translation>Solución anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next solution</source>
        <translation>Solución siguiente</translation>
    </message>
</context>
<context>
    <name>GameChallenges</name>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="+99"/>
        <source>Today’s challenge %1 is solved · streak: %2</source>
        <translation>El desafío de hoy, el %1, está resuelto · racha: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today’s challenge: %1 (level %2)</source>
        <extracomment>The status line at start: today&apos;s challenge&apos;s number and its level.</extracomment>
        <translation>Desafío de hoy: %1 (nivel %2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>You have solved every challenge of level %1.</source>
        <translation>Has resuelto todos los desafíos del nivel %1.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Challenge %1 · level %2 · solved</source>
        <extracomment>The label beside the board in a challenge: its number and its level.</extracomment>
        <translation>Desafío %1 · nivel %2 · resuelto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Challenge %1 · level %2</source>
        <translation>Desafío %1 · nivel %2</translation>
    </message>
</context>
<context>
    <name>GameClock</name>
    <message>
        <location filename="../app/puzzle_game_form_clock.cpp" line="+29"/>
        <source>1 move</source>
        <extracomment>The moves of the game so far, beside its time.</extracomment>
        <translation>1 movimiento</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n moves</source>
        <translation>
            <numerusform>%n movimiento</numerusform>
            <numerusform>%n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hint</source>
        <extracomment>The hints taken in the game so far, after its moves.</extracomment>
        <translation>1 pista</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n hints</source>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time and moves</source>
        <translation>Tiempo y movimientos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press %1 or click to go on.</source>
        <extracomment>Under &quot;Paused&quot; on the cover over the board; %1 is the pause key (Ctrl+P).</extracomment>
        <translation>Pulsa %1 o haz clic para seguir.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Solved in %1</source>
        <extracomment>The status line after a solve: %1 is the time and the moves (&quot;1:05 · 14 moves&quot;).</extracomment>
        <translation>Resuelto en %1</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <location filename="../app/puzzle_game_form_menus.cpp" line="+24"/>
        <source>Copyright 2026 Dravento
All rights reserved. No licence to copy, change or redistribute this program has been granted yet.</source>
        <translation>Copyright 2026 Dravento
Todos los derechos reservados. Todavía no se ha concedido ninguna licencia para copiar, modificar o redistribuir este programa.</translation>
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
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Slideshow</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Players</source>
        <translation>Ju&amp;gadores</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mirror the selected piece</source>
        <translation>Voltear la pieza elegida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show your saved solutions one after another, or stop the slideshow</source>
        <translation>Ver tus soluciones guardadas una tras otra, o detener la presentación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose a challenge: a board with some pieces given</source>
        <translation>Elegir un desafío: un tablero con algunas piezas ya colocadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to your own game; the challenge waits for you</source>
        <translation>Volver a tu propia partida; el desafío te espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next challenge of this level you have not solved</source>
        <translation>El siguiente desafío de este nivel que aún no has resuelto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add or delete the player named in the box (Enter)</source>
        <translation>Añadir o eliminar el jugador escrito en el cuadro (Intro)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to the selected player without a change (Esc)</source>
        <translation>Volver al jugador elegido sin cambios (Esc)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>On the board</source>
        <translation>En el tablero</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <location filename="../app/puzzle_game_form_rules.cpp" line="+54"/>
        <source>Congratulations. You have solved challenge %1.</source>
        <translation>¡Enhorabuena! Has resuelto el desafío %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Congratulations. You have solved the puzzle.</source>
        <translation>¡Enhorabuena! Has resuelto el rompecabezas.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <location filename="../session/game_session.cpp" line="+297"/>
        <source>Your first time for finding a new solution.</source>
        <translation>Tu primer tiempo al encontrar una solución nueva.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your first time for level %1.</source>
        <translation>Tu primer tiempo en el nivel %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new best time for finding a new solution (it was %1) and the fewest moves (it was %2).</source>
        <extracomment>After a solve: the time and the moves it beat.</extracomment>
        <translation>Nuevo mejor tiempo al encontrar una solución nueva (antes: %1) y nunca tan pocos movimientos (antes: %2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new best time for level %1 (it was %2) and the fewest moves (it was %3).</source>
        <translation>Nuevo mejor tiempo en el nivel %1 (antes: %2) y nunca tan pocos movimientos (antes: %3).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A new best time for finding a new solution (it was %1).</source>
        <extracomment>After a solve: the time it beat.</extracomment>
        <translation>Nuevo mejor tiempo al encontrar una solución nueva (antes: %1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A new best time for level %1 (it was %2).</source>
        <translation>Nuevo mejor tiempo en el nivel %1 (antes: %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The fewest moves yet for finding a new solution (it was %1).</source>
        <extracomment>After a solve: the fewest moves before it.</extracomment>
        <translation>Nunca tan pocos movimientos al encontrar una solución nueva (antes: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The fewest moves yet for level %1 (it was %2).</source>
        <translation>Nunca tan pocos movimientos en el nivel %1 (antes: %2).</translation>
    </message>
</context>
<context>
    <name>GameStatus</name>
    <message>
        <location filename="../app/puzzle_game_form_access.cpp" line="-213"/>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list, as in &quot;piece 3 in slot 1 and piece 5 in slot 2&quot; or &quot;slots 1, 2 and 6&quot;; the items before them are joined by &quot;, &quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Drag it by the middle to move it, by the rim to turn it.</source>
        <translation>Arrástrala por el centro para moverla y por el borde para girarla.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Piece %1</source>
        <extracomment>A piece&apos;s description for screen readers starts with its number.</extracomment>
        <translation>Pieza %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1</source>
        <extracomment>Where a piece lies: the number of its slot on the board.</extracomment>
        <translation>casilla %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in the tray</source>
        <translation>en la bandeja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>beside the board</source>
        <translation>junto al tablero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>turned %1 degrees</source>
        <translation>girada %1 grados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mirrored</source>
        <translation>volteada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>given</source>
        <extracomment>A challenge&apos;s piece laid at the start, which stays where it lies.</extracomment>
        <translation>colocada de antemano</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>piece %1 in slot %2</source>
        <translation>la pieza %1 de la casilla %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, so the board cannot be completed as it stands. Take off %2 (marked) and it can.</source>
        <extracomment>%1 is the collision (&quot;Two spikes meet at the corner of slots 1, 2 and 6&quot;), %2 the pieces to take off (&quot;piece 5 in slot 2 and piece 7 in slot 6&quot;).</extracomment>
        <translation>%1, así que el tablero no puede completarse tal como está. Quita lo marcado (%2) y se podrá.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No solution keeps %1 as it lies, so the board cannot be completed as it stands. Take off %1 (marked) and it can.</source>
        <extracomment>%1 is one piece to take off (&quot;piece 5 in slot 2&quot;).</extracomment>
        <translation>Ninguna solución mantiene %1 donde está, así que el tablero no puede completarse tal como está. Quita lo marcado (%1) y se podrá.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No solution keeps %1 together as they lie, so the board cannot be completed as it stands. Take off %1 (marked) and it can.</source>
        <translation>Ninguna solución mantiene juntas %1 donde están, así que el tablero no puede completarse tal como está. Quita lo marcado (%1) y se podrá.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>three spikes meet at the corner of slots %1</source>
        <extracomment>The board&apos;s status: %1 lists the slots (&quot;1, 2 and 6&quot;). Starts in lower case; the status line shows it with a capital.</extracomment>
        <translation>tres puntas se juntan en la esquina de las casillas %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>two spikes meet at the corner of slots %1</source>
        <translation>dos puntas se juntan en la esquina de las casillas %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n spikes meet at the corner of slots %1</source>
        <translation>
            <numerusform>%n puntas se juntan en la esquina de las casillas %1</numerusform>
            <numerusform>%n puntas se juntan en la esquina de las casillas %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>solved</source>
        <extracomment>The board&apos;s status once every slot is filled without a collision. Starts in lower case; the status line shows it with a capital.</extracomment>
        <translation>resuelto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 slots filled</source>
        <extracomment>The board&apos;s status: how many of the board&apos;s slots (%2, always 13) hold a piece.</extracomment>
        <translation>%1 de %2 casillas ocupadas</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Drag a piece from the tray onto the board; press F1 for help.</source>
        <translation>Arrastra una pieza de la bandeja al tablero; pulsa F1 para ver la ayuda.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Challenge %1 · level %2 · %3</source>
        <extracomment>The status line in a challenge: its number, its level, then the board&apos;s status.</extracomment>
        <translation>Desafío %1 · nivel %2 · %3</translation>
    </message>
</context>
<context>
    <name>PauseCover</name>
    <message>
        <location filename="../ui/pause_cover.cpp" line="+12"/>
        <location line="+39"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>PlayerSelector</name>
    <message>
        <location filename="../ui/selector.cpp" line="+42"/>
        <source>Add new player</source>
        <translation>Añadir un jugador nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete player</source>
        <translation>Eliminar un jugador</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../storage/progress_text.cpp" line="+18"/>
        <source>%n of %1 solutions found · %2 with help · %3 of %4 up to symmetry</source>
        <extracomment>%n solutions the player found alone, of %1 there are; %2 more found only with help; %3 classes of the player&apos;s own finds up to the board&apos;s symmetries, of %4.</extracomment>
        <translation>
            <numerusform>%n de %1 soluciones encontradas · %2 con ayuda · %3 de %4 salvo simetría</numerusform>
            <numerusform>%n de %1 soluciones encontradas · %2 con ayuda · %3 de %4 salvo simetría</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n of %1 solutions found · %2 of %3 up to symmetry</source>
        <extracomment>%n solutions the player found, of %1 there are; %2 classes of those finds up to the board&apos;s symmetries, of %3.</extracomment>
        <translation>
            <numerusform>%n de %1 soluciones encontradas · %2 de %3 salvo simetría</numerusform>
            <numerusform>%n de %1 soluciones encontradas · %2 de %3 salvo simetría</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="+51"/>
        <location filename="../ui/side_panel.cpp" line="+74"/>
        <source>Add player</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete player</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../ui/side_panel.cpp" line="-28"/>
        <source>Fix saved file</source>
        <translation>Reparar archivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+71"/>
        <source>Show saved solutions</source>
        <translation>Soluciones guardadas</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Challenges</source>
        <translation>Desafíos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave challenge</source>
        <translation>Abandonar desafío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next challenge</source>
        <translation>Siguiente desafío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Challenge</source>
        <translation>Desafío</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Stop slideshow</source>
        <translation>Detener presentación</translation>
    </message>
</context>
<context>
    <name>SolutionsTool</name>
    <message numerus="yes">
        <location filename="../cli/challenge_commands.cpp" line="+63"/>
        <source>the given pieces of slot(s) %1 are not as given</source>
        <extracomment>%1 lists the slots (&quot;2, 7&quot;); the count chooses the form.</extracomment>
        <translation>
            <numerusform>la pieza dada de la casilla %1 no está como se dio</numerusform>
            <numerusform>las piezas dadas de las casillas %1 no están como se dieron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>piece(s) %1 lie in no slot</source>
        <extracomment>%1 lists the pieces (&quot;3, 12&quot;); the count chooses the form.</extracomment>
        <translation>
            <numerusform>la pieza %1 no está en ninguna casilla</numerusform>
            <numerusform>las piezas %1 no están en ninguna casilla</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the first record of %1 names no challenge: its last field should read &quot;challenge N&quot; with N from 1 to %2</source>
        <extracomment>%1 is the file, %2 the number of the last challenge. &quot;challenge N&quot; is written in the record in English whatever the language.</extracomment>
        <translation>el primer registro de %1 no nombra ningún reto: su último campo debería decir «challenge N» con N de 1 a %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record does not solve challenge %1: %2.</source>
        <extracomment>%1 is the challenge&apos;s number, %2 why the record does not solve it.</extracomment>
        <translation>El registro no resuelve el reto %1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The record solves challenge %1.</source>
        <translation>El registro resuelve el reto %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>usage: plumbrix-solutions challenge N (N from 1 to %1) | challenge --daily [YYYY-MM-DD] | challenge --check FILE</source>
        <extracomment>%1 is the number of the last challenge.</extracomment>
        <translation>uso: plumbrix-solutions challenge N (N de 1 a %1) | challenge --daily [YYYY-MM-DD] | challenge --check FILE</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>challenge %1: level %2 of %3, %4 of %5 in its level, %n pieces given</source>
        <extracomment>%1 is the challenge&apos;s number, %2 its level of %3 levels, %4 its place among the %5 challenges of that level; the count is how many pieces lie on the board from the start.</extracomment>
        <translation>
            <numerusform>reto %1: nivel %2 de %3, %4 de %5 en su nivel, %n pieza dada</numerusform>
            <numerusform>reto %1: nivel %2 de %3, %4 de %5 en su nivel, %n piezas dadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>print challenge N as a record (empty fields for the pieces to find) and its level; --daily prints the day&apos;s challenge of DATE (YYYY-MM-DD, default today&apos;s local date) the same way; --check tells whether the first record of FILE solves the challenge its last field names; exit 1 when it does not</source>
        <translation>mostrar el reto N como registro (campos vacíos para las piezas por encontrar) y su nivel; --daily muestra igual el reto del día de DATE (YYYY-MM-DD, por defecto la fecha local de hoy); --check dice si el primer registro de FILE resuelve el reto que nombra su último campo; sale con 1 si no</translation>
    </message>
    <message>
        <location filename="../cli/command.cpp" line="+14"/>
        <source>%1: Record #%2 %3.</source>
        <extracomment>%1 is the file, %2 the record&apos;s line number, %3 what is wrong with it (&quot;has 12 fields&quot;).</extracomment>
        <translation>%1: registro n.º %2 %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot write standard output: %1</source>
        <extracomment>%1 is the reason, as the system gives it.</extracomment>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not all of it was written</source>
        <translation>no se escribió todo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>usage: plumbrix-solutions %1 FILE</source>
        <extracomment>%1 is the command&apos;s name.</extracomment>
        <translation>uso: plumbrix-solutions %1 FILE</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>will not write %1: it is %2, not a regular file (use - for standard output)</source>
        <extracomment>%1 is the file, %2 what it is (&quot;a folder&quot;, &quot;a symbolic link&quot;).</extracomment>
        <translation>no escribo %1: es %2, no un archivo normal (usa - para la salida estándar)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 holds no record</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 no contiene ningún registro</translation>
    </message>
    <message>
        <location filename="../cli/file_commands.cpp" line="+55"/>
        <source>%1 holds no records.</source>
        <extracomment>%1 is the file.</extracomment>
        <translation>%1 no contiene registros.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>usage: plumbrix-solutions repair FILE [--out FILE]</source>
        <translation>uso: plumbrix-solutions repair FILE [--out FILE]</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot keep a backup of %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>no se puede guardar una copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>load every record and print solved, incomplete, collision or duplicate</source>
        <extracomment>The words solved, incomplete, collision and duplicate are printed as they are.</extracomment>
        <translation>cargar cada registro e imprimir solved, incomplete, collision o duplicate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the canonical solution code of every record</source>
        <translation>mostrar el código canónico de solución de cada registro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>write the distinct canonical codes of the sound records to FILE (default fixed.txt); exit 1 when a damaged record was left out</source>
        <translation>escribir los códigos canónicos distintos de los registros sanos en FILE (fixed.txt por defecto); sale con 1 si se dejó fuera un registro dañado</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+32"/>
        <source>Usage: plumbrix-solutions COMMAND ARGUMENTS
       plumbrix-solutions --help | --version

Works on the solutions files of Plumbrix Puzzle No. 5280 without a window.

Commands:
</source>
        <translation>Uso: plumbrix-solutions COMMAND ARGUMENTS
     plumbrix-solutions --help | --version

Trabaja con los archivos de soluciones de Plumbrix Puzzle No. 5280 sin ventana.

Órdenes:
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
Opciones:
  -h, --help     mostrar este texto; tras una orden, su uso
  -v, --version  mostrar la versión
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
Archivos de soluciones:
  Un registro por línea, cada línea terminada en CR LF. Un registro tiene 40 campos
  separados por punto y coma:
    campos 1-13   las casillas de las piezas 1 a 13 (casillas 1-13; 0 = en la bandeja)
    campos 14-26  su giro en grados en el sentido de las agujas del reloj
                  (0, 60, 120, 180, 240, 300)
    campos 27-39  su volteo (-1 volteada, 0 no)
    campo 40      la fecha de la solución, entre comillas dobles; una solución
                  encontrada con ayuda lleva &quot; (with help)&quot; tras la fecha
  Ejemplo:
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
Estado de salida:
  0  éxito
  1  la orden encontró un problema: check, un registro que no es un tablero resuelto;
     repair, se dejó fuera un registro dañado; complete, un tablero que ninguna
     solución completa; canonical, una línea que no es un registro
  2  argumentos erróneos, o un archivo o la salida estándar que no se puede leer
     o escribir
</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Show the help.</source>
        <translation>Mostrar la ayuda.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 See plumbrix-solutions --help.</source>
        <extracomment>%1 says what is wrong with the options, as a sentence.</extracomment>
        <translation>%1 Consulta plumbrix-solutions --help.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Usage: plumbrix-solutions %1 %2
  %3</source>
        <extracomment>%1 is the command&apos;s name, %2 its arguments, %3 what it does.</extracomment>
        <translation>Uso: plumbrix-solutions %1 %2
  %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown command &quot;%1&quot;; see plumbrix-solutions --help</source>
        <translation>orden desconocida «%1»; consulta plumbrix-solutions --help</translation>
    </message>
    <message>
        <location filename="../cli/solver_commands.cpp" line="+38"/>
        <source>usage: plumbrix-solutions solve [--out FILE]</source>
        <translation>uso: plumbrix-solutions solve [--out FILE]</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>solutions: %L1
up to the board&apos;s symmetries: %L2</source>
        <extracomment>The summary of solve: how many solutions there are (%L1), and how many classes up to the board&apos;s symmetries (%L2).</extracomment>
        <translation>soluciones: %L1
salvo las simetrías del tablero: %L2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>distinct solutions: %L1</source>
        <translation>soluciones distintas: %L1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>of them found only with help: %L1</source>
        <translation>de ellas, encontradas solo con ayuda: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>duplicate records: %L1</source>
        <translation>registros duplicados: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>invalid records: %L1</source>
        <translation>registros no válidos: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solutions still lacking: %L1</source>
        <translation>soluciones que aún faltan: %L1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No solution completes the first record.</source>
        <translation>Ninguna solución completa el primer registro.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>write every solution as a record (to standard output without --out) and print how many there are</source>
        <translation>escribir cada solución como registro (en la salida estándar sin --out) y mostrar cuántas hay</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>count distinct, duplicate and invalid records, solutions still lacking, and the solutions and classes up to symmetry found</source>
        <translation>contar los registros distintos, duplicados y no válidos, las soluciones que aún faltan, y las soluciones y clases salvo simetría encontradas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print a solution that extends the first record (pieces in slot 0 still to place); exit 1 when none does</source>
        <translation>mostrar una solución que completa el primer registro (piezas en la casilla 0 aún por colocar); sale con 1 si no hay ninguna</translation>
    </message>
</context>
<context>
    <name>plumbrix::ui::BoardView</name>
    <message>
        <location filename="../ui/board_view.cpp" line="+109"/>
        <source>Keyboard cursor</source>
        <translation>Cursor del teclado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows move it, Enter picks up and puts down, R turns, F mirrors</source>
        <translation>Las flechas lo mueven, Intro coge y suelta, R gira, F voltea</translation>
    </message>
    <message>
        <location line="+450"/>
        <source>Keyboard cursor, tray place %1, holding piece %2</source>
        <translation>Cursor del teclado, hueco %1 de la bandeja, lleva la pieza %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1, holding piece %2</source>
        <translation>Cursor del teclado, casilla %1, lleva la pieza %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keyboard cursor, tray place %1, piece %2</source>
        <translation>Cursor del teclado, hueco %1 de la bandeja, pieza %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1, piece %2</source>
        <translation>Cursor del teclado, casilla %1, pieza %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard cursor, tray place %1</source>
        <translation>Cursor del teclado, hueco %1 de la bandeja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard cursor, slot %1</source>
        <translation>Cursor del teclado, casilla %1</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Move the keyboard cursor (the first press shows it)</source>
        <translation>Mover el cursor del teclado (la primera pulsación lo muestra)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pick up the piece under the cursor, or put the picked-up one down</source>
        <translation>Coger la pieza bajo el cursor, o soltar la que llevas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put a picked-up piece back where it came from</source>
        <translation>Devolver la pieza cogida a donde estaba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn the piece 60° clockwise</source>
        <translation>Girar la pieza 60° en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn the piece 60° counter-clockwise</source>
        <translation>Girar la pieza 60° en sentido contrario a las agujas del reloj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirror the piece</source>
        <translation>Voltear la pieza</translation>
    </message>
</context>
</TS>
