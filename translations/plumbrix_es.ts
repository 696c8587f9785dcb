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
        <location filename="../app/puzzle_game_form_access.cpp" line="+221"/>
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
        <location filename="../session/game_session.cpp" line="+296"/>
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
        <location filename="../app/puzzle_game_form_access.cpp" line="-212"/>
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
    <message numerus="yes">
        <location line="+2"/>
        <source>%n of %1 slots filled</source>
        <extracomment>The board&apos;s status: how many (%n) of the board&apos;s slots (%1, always 13) hold a piece.</extracomment>
        <translation>
            <numerusform>%n de %1 casillas ocupadas</numerusform>
            <numerusform>%n de %1 casillas ocupadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+53"/>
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
</TS>
