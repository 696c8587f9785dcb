<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../ui/about_window.cpp" line="+16"/>
        <source>About %1</source>
        <extracomment>%1 is the name of the game.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <extracomment>%1 is the version number, such as 1.4.0.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>BoardExport</name>
    <message>
        <location filename="../ui/board_export.cpp" line="+19"/>
        <source>%1 is %2, not a regular file.</source>
        <extracomment>%1 is the file chosen, %2 what it is instead (&quot;a folder&quot;).</extracomment>
        <translation>%1 es %2, no un archivo normal.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the picture could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
    </message>
</context>
<context>
    <name>BoardKeeper</name>
    <message>
        <location filename="../session/board_keeper.cpp" line="+75"/>
        <source>Unable to keep the board in progress in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file that keeps the board in progress, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede guardar el tablero en curso en %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The board left last time cannot be taken up again, and a new game begins:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file that kept the board in progress, %2 what is wrong with it.</extracomment>
        <translation>El tablero que se dejó la última vez no se puede retomar y empieza una partida nueva:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ChallengeDialog</name>
    <message>
        <location filename="../ui/challenge_dialog.cpp" line="+21"/>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Level 1 (only one fits here)</source>
        <translation>Nivel 1 (solo una cabe aquí)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 4 (a chain of steps)</source>
        <translation>Nivel 4 (una cadena de pasos)</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <location line="+6"/>
        <source>Challenges</source>
        <translation>Desafíos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some pieces are given and locked; lay the others so that the puzzle is solved. Each challenge has exactly one way to do it.
Challenges solved by %1:</source>
        <extracomment>%1 is the player&apos;s name; the levels and their counts follow.</extracomment>
        <translation>Algunas piezas vienen colocadas y bloqueadas; coloca las demás de modo que el rompecabezas quede resuelto. Cada desafío tiene exactamente una forma de hacerlo.
Desafíos resueltos por %1:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Today’s challenge: %1 (level %2) · solved</source>
        <translation>Desafío de hoy: %1 (nivel %2) · resuelto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today’s challenge: %1 (level %2)</source>
        <translation>Desafío de hoy: %1 (nivel %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Streak: %1</source>
        <extracomment>%1 is the length of the streak, such as &quot;3 days&quot;.</extracomment>
        <translation>Racha: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play today’s</source>
        <translation>Jugar el de hoy</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 of %2 solved · %3 with help</source>
        <translation>%1 de %2 resueltos · %3 con ayuda</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 solved</source>
        <extracomment>A level&apos;s count: %1 of its %2 challenges solved.</extracomment>
        <translation>%1 de %2 resueltos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Play %1</source>
        <translation>Jugar el %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All solved</source>
        <translation>Todos resueltos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Challenge number:</source>
        <translation>Número de desafío:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Continue challenge %1</source>
        <translation>Continuar el desafío %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CollectionTiles</name>
    <message>
        <location filename="../ui/thumbnail_delegate.cpp" line="+147"/>
        <source>Class %1</source>
        <extracomment>A tile&apos;s title: the symmetry class numbered %1.</extracomment>
        <translation>Clase %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>#%1</source>
        <extracomment>A tile&apos;s title: the saved solution numbered %1.</extracomment>
        <translation>n.º %1</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 of %n variants found, %2 with help</source>
        <translation>
            <numerusform>%1 de %n variante, %2 con ayuda</numerusform>
            <numerusform>%1 de %n variantes, %2 con ayuda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 of %n variants found</source>
        <extracomment>A class&apos;s tile: %1 of its %n variants found.</extracomment>
        <translation>
            <numerusform>%1 de %n variante encontrada</numerusform>
            <numerusform>%1 de %n variantes encontradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>found with help</source>
        <translation>encontrada con ayuda</translation>
    </message>
    <message>
        <location filename="../ui/collection_model.cpp" line="+18"/>
        <source>Saved solution #%1</source>
        <extracomment>A tile&apos;s tooltip, its first line: the saved solution numbered %1.</extracomment>
        <translation>Solución guardada n.º %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An empty line</source>
        <translation>Una línea vacía</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Pieces in slots 1 to 13: %1</source>
        <extracomment>A tile&apos;s tooltip: the pieces lying in slots 1 to 13, in slot order, such as &quot;3, 7, 1, ...&quot;; a dash stands for an empty slot.</extracomment>
        <translation>Piezas en las casillas 1 a 13: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../ui/thumbnail_delegate.cpp" line="+5"/>
        <source>damaged: %1</source>
        <extracomment>A damaged record&apos;s tile; %1 says what is wrong with the record.</extracomment>
        <translation>dañada: %1</translation>
    </message>
</context>
<context>
    <name>CollectionView</name>
    <message>
        <location filename="../ui/collection_view.cpp" line="+34"/>
        <location line="+164"/>
        <source>Collection</source>
        <translation>Galería</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>No saved solutions yet</source>
        <translation>Aún no hay soluciones guardadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solve the puzzle: every board you solve is saved to the selected player’s collection and shows here.</source>
        <translation>Resuelve el rompecabezas: cada tablero que resuelvas se guarda en la colección del jugador elegido y aparece aquí.</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Saved solutions (%n)</source>
        <extracomment>A tab: the player&apos;s saved solutions, %n of them.</extracomment>
        <translation>
            <numerusform>Soluciones guardadas (%n)</numerusform>
            <numerusform>Soluciones guardadas (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Up to symmetry (%n classes)</source>
        <extracomment>A tab: the solutions grouped into classes that differ only by turning or mirroring the whole board; %n classes.</extracomment>
        <translation>
            <numerusform>Salvo simetría (%n clase)</numerusform>
            <numerusform>Salvo simetría (%n clases)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export PNG</source>
        <translation>Exportar como PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export SVG</source>
        <translation>Exportar como SVG</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Copy record</source>
        <translation>Copiar el registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export PNG…</source>
        <translation>Exportar como PNG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export SVG…</source>
        <translation>Exportar como SVG…</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to export the picture to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be written.</extracomment>
        <translation>No se pudo exportar la imagen a %1:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <location filename="../app/accessibility.cpp" line="+226"/>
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
    <message>
        <location filename="../app/puzzle_game_form_keys.cpp" line="+12"/>
        <source>Game</source>
        <extracomment>The name a screen reader gives the game&apos;s window area.</extracomment>
        <translation>Juego</translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <location filename="../app/game_commands.cpp" line="+103"/>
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
        <location line="+3"/>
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
        <translation>Presentación de las soluciones guardadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collection</source>
        <translation>Galería</translation>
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
        <location line="+3"/>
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
        <location line="+3"/>
        <source>Copy result</source>
        <translation>Copiar el resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <location line="+3"/>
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
    <message>
        <location filename="../app/puzzle_game_form.cpp" line="+143"/>
        <source>Copied: %1</source>
        <extracomment>The status line once the result of a solve is on the clipboard; %1 is the line.</extracomment>
        <translation>Copiado: %1</translation>
    </message>
</context>
<context>
    <name>GameChallenges</name>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="+77"/>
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
        <location line="+44"/>
        <source>You have solved every challenge of level %1.</source>
        <translation>Has resuelto todos los desafíos del nivel %1.</translation>
    </message>
    <message>
        <location line="+22"/>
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
        <location filename="../app/status_line.cpp" line="+29"/>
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
        <location line="+17"/>
        <source>Time and moves</source>
        <translation>Tiempo y movimientos</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_clock.cpp" line="+31"/>
        <source>Press %1 or click to go on.</source>
        <extracomment>Under &quot;Paused&quot; on the cover over the board; %1 is the pause key (Ctrl+P).</extracomment>
        <translation>Pulsa %1 o haz clic para seguir.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Solved in %1</source>
        <extracomment>The status line after a solve: %1 is the time and the moves (&quot;1:05 · 14 moves&quot;).</extracomment>
        <translation>Resuelto en %1</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <location filename="../app/game_windows.cpp" line="+16"/>
        <source>Copyright 2026 Dravento
All rights reserved. No licence to copy, change or redistribute this program has been granted yet.</source>
        <translation>Copyright 2026 Dravento
Todos los derechos reservados. Todavía no se ha concedido ninguna licencia para copiar, modificar o redistribuir este programa.</translation>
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
        <location line="+8"/>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <location line="+23"/>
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
        <location line="+127"/>
        <source>On the board</source>
        <translation>En el tablero</translation>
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
        <translation>No se pudieron guardar los ajustes:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_challenge.cpp" line="-101"/>
        <source>Unable to read the solved challenges:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of solved challenges, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudieron leer los desafíos resueltos:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_moves.cpp" line="+31"/>
        <source>Every slot holds its piece: there is nothing left to hint.</source>
        <translation>Cada casilla tiene su pieza: no queda ninguna pista que dar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The board cannot be completed as it stands.</source>
        <translation>El tablero no puede completarse tal como está.</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="+15"/>
        <source>Player</source>
        <extracomment>The default player&apos;s name in titles and messages, as in &quot;Statistics of Player&quot;.</extracomment>
        <translation>Jugador</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Delete</source>
        <extracomment>The button that deletes the player the question names.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_replay.cpp" line="+51"/>
        <source>No saved solutions yet: every board you solve is saved to %1’s collection, and the slideshow replays them.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Aún no hay soluciones guardadas: cada tablero que resuelves se guarda en la colección de %1, y la presentación los vuelve a mostrar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1’s solutions</source>
        <extracomment>The caption over the slideshow; %1 is the player&apos;s name.</extracomment>
        <translation>Soluciones de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+63"/>
        <source>%1 from %2 (total %n variants of solution exists)</source>
        <extracomment>The caption of a board in the slideshow: %1 is its place among the %2 saved solutions; %n solutions exist in all.</extracomment>
        <translation>
            <numerusform>%1 de %2 (existe %n solución en total)</numerusform>
            <numerusform>%1 de %2 (existen %n soluciones en total)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_windows.cpp" line="+39"/>
        <source>Saved solution #%1</source>
        <extracomment>The caption over a board laid from the saved solutions; %1 is its number there.</extracomment>
        <translation>Solución guardada n.º %1</translation>
    </message>
    <message>
        <location filename="../app/puzzle_game_form_play.cpp" line="+18"/>
        <source>Piece %1 is given in this challenge: it stays where it lies.</source>
        <extracomment>%1 is the number of the piece.</extracomment>
        <translation>La pieza %1 viene dada en este desafío: se queda donde está.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <location filename="../app/result_banner.cpp" line="+51"/>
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
        <location filename="../session/solve_recorder.cpp" line="+69"/>
        <source>Unable to save the solution:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why the player&apos;s name cannot be a file name.</extracomment>
        <translation>No se pudo guardar la solución:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to record the challenge:<byte value="xd"/>
%1</source>
        <extracomment>%1 says why the player&apos;s name cannot be a file name.</extracomment>
        <translation>No se pudo registrar el desafío:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to record the challenge in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of solved challenges, %2 the reason it could not be written.</extracomment>
        <translation>No se pudo registrar el desafío en %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>A new solution, found in %1.</source>
        <extracomment>After the first timed solve of the free game; %1 is its time, such as 0:42.</extracomment>
        <translation>Una solución nueva, encontrada en %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your first time for level %1.</source>
        <translation>Tu primer tiempo en el nivel %1.</translation>
    </message>
    <message>
        <location line="+4"/>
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
    <message>
        <location line="+69"/>
        <source>Unable to record the time in %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of best times, %2 the reason it could not be written.</extracomment>
        <translation>No se pudo registrar el tiempo en %1:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>GameStatus</name>
    <message>
        <location filename="../app/accessibility.cpp" line="-219"/>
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
        <location line="+64"/>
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
        <location filename="../app/status_line.cpp" line="+59"/>
        <source>Drag a piece from the tray onto the board; press F1 for help.</source>
        <translation>Arrastra una pieza de la bandeja al tablero; pulsa F1 para ver la ayuda.</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Challenge %1 · level %2 · %3</source>
        <extracomment>The status line in a challenge: its number, its level, then the board&apos;s status.</extracomment>
        <translation>Desafío %1 · nivel %2 · %3</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../ui/help_window.cpp" line="+104"/>
        <source>The board with its 40 corner points as dots; two pieces lie in the first two slots, and a red ring marks the point where two of their spikes meet.</source>
        <translation>El tablero con sus 40 puntos de las esquinas como puntos; dos piezas ocupan las dos primeras casillas y un anillo rojo marca el punto donde se juntan dos de sus puntas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The goal</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lay all 13 pieces on the 13 slots of the board so that no corner point carries more than one spike. The pieces carry 40 spikes and the board has 40 corner points, so on a solved board every point carries exactly one spike.</source>
        <translation>Coloca las 13 piezas en las 13 casillas del tablero de modo que ningún punto de las esquinas tenga más de una punta. Las piezas tienen 40 puntas y el tablero tiene 40 puntos de las esquinas, así que en un tablero resuelto cada punto tiene exactamente una punta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The dots are the 40 corner points. Where two spikes meet on one point, a red ring marks it: turn, mirror or move one of the two pieces.</source>
        <translation>Los puntos son los 40 puntos de las esquinas. Donde dos puntas se juntan en un punto, un anillo rojo lo marca: gira, voltea o mueve una de las dos piezas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag a piece by its middle onto a slot: it glides into place. A piece already in that slot goes back to the tray.</source>
        <translation>Arrastra una pieza por el centro hasta una casilla: se desliza a su sitio. Una pieza que ya estaba en esa casilla vuelve a la bandeja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drag a piece by its rim to turn it; it settles at the nearest step of 60 degrees.</source>
        <translation>Arrastra una pieza por el borde para girarla; se detiene en el paso de 60 grados más cercano.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;b&gt;Flip&lt;/b&gt; mirrors the selected piece (the one with the white dot).</source>
        <extracomment>&quot;Flip&quot; is the button of that name.</extracomment>
        <translation>&lt;b&gt;Voltear&lt;/b&gt; voltea la pieza elegida (la del punto blanco).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Press the red ring to hide it. &lt;b&gt;New game&lt;/b&gt; puts every piece back in the tray.</source>
        <extracomment>&quot;New game&quot; is the button of that name.</extracomment>
        <translation>Haz clic en el anillo rojo para ocultarlo. &lt;b&gt;Nueva partida&lt;/b&gt; devuelve todas las piezas a la bandeja.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every piece can be laid without the mouse. A dashed magenta hexagon, the keyboard cursor, marks the place the keys act on; a piece you pick up hangs over it in two magenta rings.</source>
        <translation>Todas las piezas se pueden colocar sin ratón. Un hexágono magenta discontinuo, el cursor del teclado, marca el lugar sobre el que actúan las teclas; una pieza que recoges queda encima, dentro de dos anillos magenta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;b&gt;Tab&lt;/b&gt; goes from the board to the buttons, the player selector and back; Space or Enter presses the button with the magenta frame. &lt;b&gt;Esc&lt;/b&gt; closes this window.</source>
        <translation>&lt;b&gt;Tab&lt;/b&gt; pasa del tablero a los botones, al selector de jugador y vuelve; Espacio o Intro pulsa el botón con el marco magenta. &lt;b&gt;Esc&lt;/b&gt; cierra esta ventana.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solutions, players and the slideshow</source>
        <translation>Soluciones, jugadores y la presentación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A solved board is congratulated and saved to the selected player&apos;s solutions, each in one standard position; a solution found before is named with its number and date instead.</source>
        <translation>Un tablero resuelto recibe una felicitación y se guarda entre las soluciones del jugador elegido, cada una en una posición estándar; una solución ya encontrada se nombra en cambio con su número y su fecha.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The selector at the top chooses the player, and adds or deletes players; each player has solutions of their own.</source>
        <translation>El selector de arriba elige el jugador y añade o elimina jugadores; cada jugador tiene sus propias soluciones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Show saved solutions&lt;/b&gt; shows the player&apos;s solutions one after another, once a second, with their number and date.</source>
        <extracomment>&quot;Show saved solutions&quot; is the button of that name.</extracomment>
        <translation>&lt;b&gt;Soluciones guardadas&lt;/b&gt; muestra las soluciones del jugador una tras otra, una por segundo, con su número y su fecha.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Challenges&lt;/b&gt; offers numbered puzzles in four levels: some pieces are given, locked in their slots (a small padlock shows it), and exactly one way to lay the rest solves the board. &lt;b&gt;Leave challenge&lt;/b&gt; returns to your own game; each board waits for you as you left it.</source>
        <extracomment>&quot;Challenges&quot; and &quot;Leave challenge&quot; are the buttons of those names.</extracomment>
        <translation>&lt;b&gt;Desafíos&lt;/b&gt; ofrece rompecabezas numerados en cuatro niveles: algunas piezas vienen colocadas, bloqueadas en sus casillas (lo indica un pequeño candado), y exactamente una forma de colocar el resto resuelve el tablero. &lt;b&gt;Abandonar desafío&lt;/b&gt; vuelve a tu propia partida; cada tablero te espera tal como lo dejaste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Undo takes back the last move, turn or mirror, and redo makes it again. A hint shows one piece&apos;s place in a solution that fits the pieces already laid.</source>
        <translation>Deshacer anula el último movimiento, giro o volteo, y Rehacer lo vuelve a hacer. Una pista muestra el sitio de una pieza en una solución que encaja con las piezas ya colocadas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
    <name>PictureFiles</name>
    <message>
        <location filename="../ui/collection_view.cpp" line="-32"/>
        <source>PNG pictures (*.png)</source>
        <extracomment>A file filter: keep &quot;(*.png)&quot; as it is.</extracomment>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SVG pictures (*.svg)</source>
        <extracomment>A file filter: keep &quot;(*.svg)&quot; as it is.</extracomment>
        <translation>Imágenes SVG (*.svg)</translation>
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
        <translation>No se pudo crear la carpeta de datos:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to create the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo crear el archivo de jugadores:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to create the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo crear el archivo de soluciones:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo leer el archivo de jugadores:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to write the players file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the players file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir el archivo de jugadores:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo eliminar el archivo de soluciones:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the file of solved challenges:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s file of solved challenges, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo eliminar el archivo de desafíos resueltos:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to delete the scores file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s scores file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo eliminar el archivo de puntuaciones:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to delete the board in progress:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file of the player&apos;s board in progress, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede borrar el tablero en curso:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the solutions file:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s solutions file, %2 the reason.</extracomment>
        <translation>No se pudo leer el archivo de soluciones:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read the settings:<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>No se pudieron leer los ajustes:<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error: file not found:<byte value="xd"/>
%1</source>
        <extracomment>%1 is the missing file.</extracomment>
        <translation>Error: no se encontró el archivo:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please type the player’s name.</source>
        <translation>Escribe el nombre del jugador.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>These copies in the working folder are dated in the future, so they were not used:<byte value="xd"/>
%1</source>
        <extracomment>%1 lists the files, one a line.</extracomment>
        <translation>Estas copias de la carpeta de trabajo tienen una fecha futura, así que no se usaron:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These newer copies in the working folder could not be used, so the data folder keeps its own files:<byte value="xd"/>
%1</source>
        <extracomment>%1 lists the files, one a line, each with the reason it could not be used.</extracomment>
        <translation>Estas copias más recientes de la carpeta de trabajo no se pudieron usar, así que la carpeta de datos conserva sus propios archivos:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Player with %1 name already exists.<byte value="xd"/>
Please choose another name or delete old %1 player.</source>
        <extracomment>%1 is the name typed, listed already.</extracomment>
        <translation>Ya existe un jugador llamado %1.<byte value="xd"/>
Elige otro nombre o elimina el jugador %1 anterior.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>saved solutions</source>
        <extracomment>What goes with a deleted player when their solutions file could not be read.</extracomment>
        <translation>las soluciones guardadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 saved solution</source>
        <translation>1 solución guardada</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n saved solutions</source>
        <translation>
            <numerusform>%n solución guardada</numerusform>
            <numerusform>%n soluciones guardadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 solved challenge</source>
        <translation>1 desafío resuelto</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n solved challenges</source>
        <translation>
            <numerusform>%n desafío resuelto</numerusform>
            <numerusform>%n desafíos resueltos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete player %1?</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>¿Eliminar el jugador %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 has no saved solutions and no solved challenges.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>%1 no tiene soluciones guardadas ni desafíos resueltos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2</source>
        <extracomment>The two things that go with a deleted player, as in &quot;3 saved solutions and 1 solved challenge&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1’s %2 will be moved to the backups folder:</source>
        <extracomment>%1 is the player&apos;s name, %2 what goes, as in &quot;3 saved solutions and 1 solved challenge&quot;; the folder follows on the next line.</extracomment>
        <translation>El juego moverá %2 de %1 a la carpeta de copias de seguridad:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1’s %2 will be moved to the backups folders:</source>
        <translation>El juego moverá %2 de %1 a las carpetas de copias de seguridad:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to delete player with name %1.<byte value="xd"/>
%1 was not found.<byte value="xd"/>
Hint: please write the name case-sensitive.</source>
        <extracomment>%1 is the name typed, which no player has.</extracomment>
        <translation>No se pudo eliminar el jugador llamado %1.<byte value="xd"/>
No se encontró a %1.<byte value="xd"/>
Pista: escribe el nombre respetando mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Player %1 deleted.</source>
        <translation>Jugador %1 eliminado.</translation>
    </message>
</context>
<context>
    <name>PlayerSelector</name>
    <message>
        <location filename="../ui/player_selector.cpp" line="+43"/>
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
        <location filename="../storage/progress_text.cpp" line="+14"/>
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
    <name>ScoresWindow</name>
    <message>
        <location filename="../ui/scores_window.cpp" line="+29"/>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Challenge</source>
        <translation>Desafío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>newest best</source>
        <extracomment>What a screen reader says of the highlighted row: the newest of the best scores.</extracomment>
        <translation>mejor marca más reciente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New solutions (free game)</source>
        <translation>Soluciones nuevas (partida libre)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No scores yet: solve a challenge or find a new solution without hints and your time appears here.</source>
        <translation>Aún no hay puntuaciones: resuelve un desafío o encuentra una solución nueva sin pistas y tu tiempo aparecerá aquí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scores could not be read: %1</source>
        <translation>No se pudieron leer las puntuaciones: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No times yet.</source>
        <translation>Aún no hay tiempos.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 best times</source>
        <extracomment>The name a screen reader gives a table of scores; %1 is its heading, such as &quot;Level 2&quot;.</extracomment>
        <translation>%1: mejores tiempos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>challenge %1</source>
        <extracomment>The challenge a score was set in; %1 is its number.</extracomment>
        <translation>desafío %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Fewest moves</source>
        <translation>Menos movimientos</translation>
    </message>
</context>
<context>
    <name>ShortcutsWindow</name>
    <message>
        <location filename="../ui/shortcuts_window.cpp" line="+22"/>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What they do</source>
        <translation>Qué hacen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SidePanel</name>
    <message>
        <location filename="../app/puzzle_game_form_players.cpp" line="-39"/>
        <location filename="../ui/side_panel.cpp" line="+77"/>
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
        <translation>Presentación de soluciones</translation>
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
        <translation>Galería</translation>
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
    <name>Slideshow</name>
    <message>
        <location filename="../session/slideshow.cpp" line="+79"/>
        <source>Error: puzzle saved solutions file not found.<byte value="xd"/>
%1</source>
        <extracomment>%1 is the saved solutions file.</extracomment>
        <translation>Error: no se encontró el archivo de soluciones guardadas.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unable to read the saved solutions file %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the saved solutions file, %2 the reason it could not be read.</extracomment>
        <translation>No se pudo leer el archivo de soluciones guardadas %1:<byte value="xd"/>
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
        <location filename="../cli/command.cpp" line="+16"/>
        <source>%1: Record #%2 %3.</source>
        <extracomment>%1 is the file, %2 the record&apos;s line number, %3 what is wrong with it (&quot;has 12 fields&quot;).</extracomment>
        <translation>%1: registro n.º %2 %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>standard output is closed</source>
        <translation>la salida estándar está cerrada</translation>
    </message>
    <message>
        <location line="+11"/>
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
        <location line="+12"/>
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
        <location line="+22"/>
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
        <location line="+33"/>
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
        <location line="+13"/>
        <source>cannot lock %1: %2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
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
        <source>write the first record of each solution, in canonical form with its date, to FILE (default fixed.txt); exit 1 when a damaged record was left out</source>
        <translation>escribir el primer registro de cada solución, en forma canónica y con su fecha, en FILE (fixed.txt por defecto); sale con 1 si se dejó fuera un registro dañado</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+35"/>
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
     repair, a damaged record left out; complete and hint, a board no solution
     fits;
     canonical, a line that is no record
  2  bad arguments, a file that cannot be read or written, or standard output
     that cannot be written (closed, a full disk) when it carries the result;
     repair and solve --out, whose result is the file, say so on standard error
     and keep their own status
</source>
        <translation>
Estado de salida:
  0  éxito
  1  la orden encontró un problema: check, un registro que no es un tablero resuelto;
     repair, se dejó fuera un registro dañado; complete y hint, un tablero que
     ninguna solución completa; canonical, una línea que no es un registro
  2  argumentos erróneos, un archivo que no se puede leer o escribir, o la salida
     estándar que no se puede escribir (cerrada, disco lleno) cuando lleva el
     resultado; repair y solve --out, cuyo resultado es el archivo, lo dicen en la
     salida de error y conservan su propio estado
</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Show the help.</source>
        <translation>Mostrar la ayuda.</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <location filename="../cli/solver_commands.cpp" line="+40"/>
        <source>usage: plumbrix-solutions solve [--out FILE]</source>
        <translation>uso: plumbrix-solutions solve [--out FILE]</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>solutions: %1
up to the board&apos;s symmetries: %2</source>
        <extracomment>The summary of solve: how many solutions there are (%1), and how many classes up to the board&apos;s symmetries (%2).</extracomment>
        <translation>soluciones: %1
salvo las simetrías del tablero: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>distinct solutions: %1</source>
        <translation>soluciones distintas: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>of them found only with help: %1</source>
        <translation>de ellas, encontradas solo con ayuda: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>duplicate records: %1</source>
        <translation>registros duplicados: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>invalid records: %1</source>
        <translation>registros no válidos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solutions still lacking: %1</source>
        <translation>soluciones que aún faltan: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No solution completes the first record.</source>
        <translation>Ninguna solución completa el primer registro.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pieces %1 and %2 both lie in slot %3.</source>
        <translation>Las piezas %1 y %2 están ambas en la casilla %3.</translation>
    </message>
    <message>
        <location line="+34"/>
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
    <message>
        <location line="+5"/>
        <source>explain the next move for the first record (pieces in slot 0 still to place); exit 1 when it cannot be completed</source>
        <translation>explicar el siguiente movimiento para el primer registro (piezas en la casilla 0 aún por colocar); sale con 1 si no se puede completar</translation>
    </message>
</context>
<context>
    <name>SolveDates</name>
    <message>
        <location filename="../ui/shown_date.cpp" line="+15"/>
        <source>%1 (with help)</source>
        <extracomment>A solve&apos;s date (%1) when the solve was found with help (a hint).</extracomment>
        <translation>%1 (con ayuda)</translation>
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
        <translation>Plumbrix partida libre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Plumbrix daily %1</source>
        <extracomment>The start of the shared line for the day&apos;s challenge; %1 is its day, YYYY-MM-DD.</extracomment>
        <translation>Plumbrix reto del día %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plumbrix challenge %1 · level %2</source>
        <extracomment>The start of the shared line for a challenge: its number and its level.</extracomment>
        <translation>Plumbrix reto %1 · nivel %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 move</source>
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
        <location line="+1"/>
        <source>no hints</source>
        <translation>sin pistas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 hint</source>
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
        <location line="+3"/>
        <source>%1 · solved in %2 · %3 · %4</source>
        <extracomment>The line a player shares after a solve: %1 what was solved, %2 the time, %3 the moves (&quot;24 moves&quot;), %4 the hints (&quot;no hints&quot;, &quot;2 hints&quot;).</extracomment>
        <translation>%1 · resuelto en %2 · %3 · %4</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <location filename="../ui/statistics_charts.cpp" line="+160"/>
        <source>Solutions found over time</source>
        <translation>Soluciones encontradas con el tiempo</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Own finds (%n)</source>
        <extracomment>A legend: the solutions found without help, %n of them.</extracomment>
        <translation>
            <numerusform>Halladas sin ayuda (%n)</numerusform>
            <numerusform>Halladas sin ayuda (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Including help (%n)</source>
        <extracomment>A legend: all the solutions found, with help or without, %n of them.</extracomment>
        <translation>
            <numerusform>Ayuda incluida (%n)</numerusform>
            <numerusform>Ayuda incluida (%n)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No solutions found yet. Every new solution you find in the free game is counted here on the day you find it.</source>
        <translation>Aún no has encontrado soluciones. Cada solución nueva que encuentres en la partida libre se cuenta aquí el día en que la encuentres.</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Not shown: %n found on unknown dates</source>
        <translation>
            <numerusform>Sin mostrar: %n encontrada en fecha desconocida</numerusform>
            <numerusform>Sin mostrar: %n encontradas en fechas desconocidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Not shown: %n found on unknown dates (%1 own)</source>
        <translation>
            <numerusform>Sin mostrar: %n encontrada en fecha desconocida (%1 sin ayuda)</numerusform>
            <numerusform>Sin mostrar: %n encontradas en fechas desconocidas (%1 sin ayuda)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No find has a known date yet. Solutions found from now on are placed on their day.</source>
        <translation>Ningún hallazgo tiene aún fecha conocida. Las soluciones que encuentres a partir de ahora se colocarán en su día.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Solutions</source>
        <extracomment>The caption of the chart&apos;s axis of counts.</extracomment>
        <translation>Soluciones</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Free game</source>
        <translation>Partida libre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Classes solved by level</source>
        <translation>Clases resueltas por nivel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own</source>
        <extracomment>A legend: solved without help.</extracomment>
        <translation>Sin ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With help</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No classes solved yet. Each challenge you solve, and each class of solutions you find in the free game, fills its bar.</source>
        <translation>Aún no hay clases resueltas. Cada desafío que resuelvas, y cada clase de soluciones que encuentres en la partida libre, llena su barra.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>all</source>
        <extracomment>The end of the axis of classes solved: all of them.</extracomment>
        <translation>todas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fastest time · fewest moves</source>
        <translation>Mejor tiempo · menos movimientos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No times yet. Solve a challenge, or find a new solution in the free game, without help, and its time is kept here.</source>
        <translation>Aún no hay tiempos. Resuelve un desafío, o encuentra una solución nueva en la partida libre, sin ayuda, y su tiempo se guardará aquí.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no time yet</source>
        <translation>aún sin tiempo</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 · %n moves</source>
        <extracomment>A bar&apos;s figure: the fastest time (%1, such as 2:05) and the fewest moves.</extracomment>
        <translation>
            <numerusform>%1 · %n movimiento</numerusform>
            <numerusform>%1 · %n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <location filename="../ui/statistics_window.cpp" line="+49"/>
        <location line="+30"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistics of %1</source>
        <translation>Estadísticas de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>%n solutions found · %1 more with help · %2 of %3 classes</source>
        <translation>
            <numerusform>%n solución encontrada · %1 más con ayuda · %2 de %3 clases</numerusform>
            <numerusform>%n soluciones encontradas · %1 más con ayuda · %2 de %3 clases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n solutions found · %1 of %2 classes</source>
        <extracomment>%n solutions found without help, and their classes: %1 of all %2.</extracomment>
        <translation>
            <numerusform>%n solución encontrada · %1 de %2 clases</numerusform>
            <numerusform>%n soluciones encontradas · %1 de %2 clases</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/statistics_window.cpp" line="-26"/>
        <source>Save as PNG…</source>
        <translation>Guardar como PNG…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as SVG…</source>
        <translation>Guardar como SVG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save as PNG</source>
        <translation>Guardar como PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as SVG</source>
        <translation>Guardar como SVG</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to save the picture to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the picture&apos;s file, %2 why it could not be written.</extracomment>
        <translation>No se pudo guardar la imagen en %1:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>StorageMessages</name>
    <message>
        <location filename="../storage/collection.cpp" line="+146"/>
        <source>empty line</source>
        <extracomment>What a line of the saved solutions is, when it holds no solved board.</extracomment>
        <translation>línea vacía</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record %1</source>
        <extracomment>%1 is what is wrong with the record, as in &quot;has only 3 fields; a record needs 39&quot;.</extracomment>
        <translation>el registro %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a slot used twice</source>
        <translation>una casilla ocupada dos veces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spikes collide</source>
        <translation>las puntas chocan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pieces missing</source>
        <translation>faltan piezas</translation>
    </message>
    <message>
        <location filename="../storage/data_folder.cpp" line="+46"/>
        <source>%1 is a symbolic link to %2, which is missing.</source>
        <extracomment>%1 is a folder of the path, %2 the missing file its link points to.</extracomment>
        <translation>%1 es un enlace simbólico a %2, que no existe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is a file, not a folder.</source>
        <extracomment>%1 is a file that stands where a folder belongs.</extracomment>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder could not be created</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
    <message>
        <location line="+190"/>
        <source>The old file could not be kept in %1</source>
        <extracomment>%1 is the backups folder.</extracomment>
        <translation>No se pudo conservar el archivo anterior en %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A player name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Un nombre de jugador no puede contener «/» ni «\».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A player name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nombre de jugador no puede ser «.» ni «..».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player name cannot begin with a drive such as &quot;C:&quot;.</source>
        <translation>Un nombre de jugador no puede empezar por una unidad como «C:».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A player name cannot contain control characters.</source>
        <translation>Un nombre de jugador no puede contener caracteres de control.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A player name must be UTF-8 text; the game cannot open a file of this name.</source>
        <translation>Un nombre de jugador debe ser texto UTF-8; el juego no puede abrir un archivo con ese nombre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The player name is too long.</source>
        <translation>El nombre del jugador es demasiado largo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is the name of the default player.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>«%1» es el nombre del jugador predeterminado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is the name of the game’s own players file.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>«%1» es el nombre del propio archivo de jugadores del juego.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is the name of the file the repair writes.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>«%1» es el nombre del archivo que escribe la reparación.</translation>
    </message>
    <message>
        <location filename="../storage/file_lock.cpp" line="+209"/>
        <source>The lock file %1 was left behind by a copy of the game that runs no more, but it cannot be removed: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>El archivo de bloqueo %1 lo dejó una copia del juego que ya no se ejecuta, pero no se puede eliminar: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The lock file %1 cannot be read: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The lock file %1 cannot be opened, and whether a copy of the game holds it cannot be told. Remove it if no copy of the game is running.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>No se puede abrir el archivo de bloqueo %1, y no se puede saber si una copia del juego lo tiene. Elimínalo si no hay ninguna copia del juego en marcha.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The lock file %1 cannot be opened; as nobody holds it, it is taken over once it is 30 seconds old. Try again then.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>No se puede abrir el archivo de bloqueo %1; como nadie lo tiene, se tomará en cuanto tenga 30 segundos. Inténtalo de nuevo entonces.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The lock file %1 was made by a copy of the game on another computer (%2), which cannot be checked from here; it is taken over once it is 30 seconds old. Try again then.</source>
        <extracomment>%1 is the lock file, %2 the other computer&apos;s name.</extracomment>
        <translation>El archivo de bloqueo %1 lo creó una copia del juego en otro ordenador (%2), que no se puede comprobar desde aquí; se tomará en cuanto tenga 30 segundos. Inténtalo de nuevo entonces.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The lock file %1 names the process %2, which still runs, and this file system cannot tell whether it holds the lock. Remove the lock file if no copy of the game is running.</source>
        <extracomment>%1 is the lock file, %2 a process id.</extracomment>
        <translation>El archivo de bloqueo %1 nombra el proceso %2, que sigue en marcha, y este sistema de archivos no puede decir si tiene el bloqueo. Elimina el archivo de bloqueo si no hay ninguna copia del juego en marcha.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file is being saved by another running copy of the game.</source>
        <translation>Otra copia del juego en ejecución está guardando el archivo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The lock file %1 is %2, so the file cannot be locked. Remove it and try again.</source>
        <extracomment>%1 is the lock file, %2 what it is instead of a file (&quot;a folder&quot;, &quot;a socket&quot;).</extracomment>
        <translation>El archivo de bloqueo %1 es %2, así que el archivo no se puede bloquear. Elimínalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The lock file %1 stayed in place the whole wait.</source>
        <extracomment>%1 is the lock file.</extracomment>
        <translation>El archivo de bloqueo %1 siguió ahí durante toda la espera.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The lock file beside it could not be created.</source>
        <translation>No se pudo crear el archivo de bloqueo a su lado.</translation>
    </message>
    <message>
        <location filename="../storage/players.cpp" line="+58"/>
        <source>The player %1 has no solutions file, because of the name:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the player&apos;s name, %2 why the name cannot be a file name.</extracomment>
        <translation>El jugador %1 no tiene archivo de soluciones por culpa de su nombre:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../storage/repair.cpp" line="+40"/>
        <source>Record #%1 %2.</source>
        <extracomment>%1 is the number of the record in the file, %2 what is wrong with it, as in &quot;has only 3 fields; a record needs 39&quot;.</extracomment>
        <translation>El registro n.º %1 %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>#%1 solution already exists in saved file as #%2 solution.</source>
        <extracomment>%1 is the number of a record in the file, %2 the earlier record it repeats.</extracomment>
        <translation>La solución n.º %1 ya existe en el archivo guardado como solución n.º %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>... and %n more invalid records.</source>
        <translation>
            <numerusform>... y %n registro no válido más.</numerusform>
            <numerusform>... y %n registros no válidos más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Saved solutions fixed.</source>
        <translation>Soluciones guardadas reparadas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved solutions fixed. 1 damaged record was left out.</source>
        <translation>Soluciones guardadas reparadas. Se omitió 1 registro dañado.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Saved solutions fixed. %n damaged records were left out.</source>
        <extracomment>More than one record left out; one has its own text.</extracomment>
        <translation>
            <numerusform>Soluciones guardadas reparadas. Se omitió %n registro dañado.</numerusform>
            <numerusform>Soluciones guardadas reparadas. Se omitieron %n registros dañados.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to read %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason it could not be read.</extracomment>
        <translation>No se pudo leer %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to write %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file, %2 the reason it could not be written.</extracomment>
        <translation>No se pudo escribir %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../storage/solution_record.cpp" line="+131"/>
        <source>has &quot;%1&quot; in field %2, where a number belongs</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the text found, %2 the number of the field.</extracomment>
        <translation>tiene «%1» en el campo %2, donde va un número</translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>has only %n fields; a record needs %1</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %n fields were found, %1 are needed.</extracomment>
        <translation>
            <numerusform>solo tiene %n campo; un registro necesita %1</numerusform>
            <numerusform>solo tiene %n campos; un registro necesita %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>places piece %1 in slot %2; slots are 0 to 13</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the piece, %2 the slot number the file gives.</extracomment>
        <translation>coloca la pieza %1 en la casilla %2; las casillas van de 0 a 13</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>turns piece %1 by %2 degrees; turns are multiples of 60</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject. %1 is the piece, %2 the angle the file gives.</extracomment>
        <translation>gira la pieza %1 %2 grados; los giros son múltiplos de 60</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>is longer than 4 KiB; no record is that long</source>
        <extracomment>What is wrong with a saved record, said after &quot;Record #N&quot; or &quot;record&quot; as its subject.</extracomment>
        <translation>ocupa más de 4 KiB; ningún registro es tan largo</translation>
    </message>
    <message>
        <location filename="../storage/solutions_file.cpp" line="+20"/>
        <source>Unable to save the solution to %1:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the solutions file, %2 the reason it could not be written.</extracomment>
        <translation>No se pudo guardar la solución en %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>date unknown</source>
        <extracomment>Stands for the date of a saved solution whose record has none.</extracomment>
        <translation>fecha desconocida</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some lines of the saved solutions file %1 were left out; every other record is shown:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the solutions file, %2 the lines left out and why, one a line.</extracomment>
        <translation>Se omitieron algunas líneas del archivo de soluciones guardadas %1; se muestran todos los demás registros:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>This solution already exists in saved file as #%1 solution<byte value="xd"/>
which was saved %2</source>
        <extracomment>%1 is the number of the record in the file, %2 the date it was saved.</extracomment>
        <translation>Esta solución ya existe en el archivo guardado como solución n.º %1.<byte value="xd"/>
Fecha en que se guardó: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You found it without help this time: it now counts as your own find.</source>
        <translation>Esta vez la encontraste sin ayuda: ahora cuenta como un hallazgo tuyo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Solution saved.</source>
        <translation>Solución guardada.</translation>
    </message>
    <message>
        <location filename="../storage/text_file.cpp" line="+26"/>
        <source>The file is larger than 16 MiB; no file of the game is that large.</source>
        <translation>El archivo ocupa más de 16 MiB; ningún archivo del juego es tan grande.</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>The file is UTF-16 text (it begins with a UTF-16 byte order mark); only UTF-8 text is read.</source>
        <translation>El archivo es texto UTF-16 (empieza con una marca de orden de bytes UTF-16); solo se lee texto UTF-8.</translation>
    </message>
    <message numerus="yes">
        <location line="+98"/>
        <source>Only its first %n lines were read.</source>
        <translation>
            <numerusform>Solo se leyó %n línea.</numerusform>
            <numerusform>Solo se leyeron sus primeras %n líneas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>It is a symbolic link to %1, which is missing (is its drive not mounted?). The link was left as it is.</source>
        <extracomment>%1 is the file a symbolic link points to.</extracomment>
        <translation>Es un enlace simbólico a %1, que no existe (¿no está montada su unidad?). El enlace se dejó como estaba.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 is longer than 4 KiB; no line of a file of the game is that long.</source>
        <extracomment>%1 is the number of the line in the file.</extracomment>
        <translation>La línea %1 ocupa más de 4 KiB; ninguna línea de un archivo del juego es tan larga.</translation>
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
        <translation>Es %1, no un archivo normal.</translation>
    </message>
    <message>
        <location filename="../storage/board_file.cpp" line="+131"/>
        <source>Line %1 is damaged.</source>
        <extracomment>Why a kept board cannot be taken up: %1 is the number of the line, counted from 1.</extracomment>
        <translation>La línea %1 está dañada.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Its last line is missing.</source>
        <translation>Falta su última línea.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It holds no board.</source>
        <translation>No contiene ningún tablero.</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>It is not a board file of this game.</source>
        <translation>No es un archivo de tablero de este juego.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It was written by a later version of the game.</source>
        <translation>Lo escribió una versión más reciente del juego.</translation>
    </message>
</context>
<context>
    <name>plumbrix</name>
    <message>
        <location filename="../storage/hint_text.cpp" line="+23"/>
        <source>%1 and %2</source>
        <extracomment>Joins the last number of a list: &quot;2, 3 and 5&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>mirrored</source>
        <translation>volteada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unturned</source>
        <translation>sin girar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turned %1° and mirrored</source>
        <extracomment>%1 is an angle in degrees.</extracomment>
        <translation>girada %1° y volteada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>turned %1°</source>
        <translation>girada %1°</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>slot %1 would then have no piece that fits</source>
        <translation>entonces ninguna pieza cabría en la casilla %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slot %1 would have no piece that fits</source>
        <translation>ninguna pieza cabría en la casilla %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pieces 12 and 13 would then not both fit anywhere</source>
        <translation>entonces las piezas 12 y 13 no cabrían las dos en ningún sitio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pieces 12 and 13 would not both fit anywhere</source>
        <translation>las piezas 12 y 13 no cabrían las dos en ningún sitio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>piece %1 would then fit nowhere</source>
        <translation>entonces la pieza %1 no cabría en ningún sitio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>piece %1 would fit nowhere</source>
        <translation>la pieza %1 no cabría en ningún sitio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>corner %1 of slot %2 could then get no spike</source>
        <translation>entonces la esquina %1 de la casilla %2 no podría recibir ninguna púa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corner %1 of slot %2 could get no spike</source>
        <translation>la esquina %1 de la casilla %2 no podría recibir ninguna púa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>slot %1 would have to take piece %2</source>
        <translation>la casilla %1 tendría que llevar la pieza %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>piece %1 would have to go in slot %2</source>
        <translation>la pieza %1 tendría que ir en la casilla %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slot %1 would need a spike at its corner %2</source>
        <translation>la casilla %1 necesitaría una púa en su esquina %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>corner %1 is taken</source>
        <translation>la esquina %1 está ocupada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>corners %1 are taken</source>
        <translation>las esquinas %1 están ocupadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>corner %1 can get its spike only from here</source>
        <translation>la esquina %1 solo puede recibir su púa desde aquí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corners %1 can get their spike only from here</source>
        <translation>las esquinas %1 solo pueden recibir su púa desde aquí</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Slot %1: %2; of the pieces left only piece %3, %4, fits.</source>
        <extracomment>%1 is the slot, %2 why (&quot;corner 1 is taken&quot;), %3 the piece, %4 how it lies.</extracomment>
        <translation>Casilla %1: %2; de las piezas que quedan solo cabe la pieza %3, %4.</translation>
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
        <translation>Casilla %1: de las piezas que quedan solo cabe la pieza %2, %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Piece %1 fits only in slot %2, %3.</source>
        <translation>La pieza %1 solo cabe en la casilla %2, %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pieces 12 and 13 fit only in slots %1, so no other piece goes there.</source>
        <translation>Las piezas 12 y 13 solo caben en las casillas %1, así que ninguna otra pieza va ahí.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece %1 fits only in slot %2, so no other piece goes there.</source>
        <translation>La pieza %1 solo cabe en la casilla %2, así que ninguna otra pieza va ahí.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every piece that fits slot %1 puts a spike at its corner %2, so no other slot may put one there.</source>
        <translation>Toda pieza que cabe en la casilla %1 pone una púa en su esquina %2, así que ninguna otra casilla puede poner una ahí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only slot %1 can still put a spike at its corner %2, so it takes a piece with a spike there.</source>
        <translation>Solo la casilla %1 puede poner aún una púa en su esquina %2, así que lleva una pieza con una púa ahí.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Piece %1 %2 cannot go in slot %3: %4.</source>
        <extracomment>%1 the piece, %2 how it lies, %3 the slot, %4 what would go wrong.</extracomment>
        <translation>La pieza %1 %2 no puede ir en la casilla %3: %4.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>If piece %1 %2 went in slot %3, %4, and then %5.</source>
        <extracomment>%1 the piece, %2 how it lies, %3 the slot, %4 the forced steps, %5 the dead end.</extracomment>
        <translation>Si la pieza %1 %2 fuera en la casilla %3, %4, y entonces %5.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Two spikes meet at corner %1 of slot %2.</source>
        <translation>Dos púas se encuentran en la esquina %1 de la casilla %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No piece left fits slot %1.</source>
        <translation>Ninguna pieza restante cabe en la casilla %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pieces 12 and 13 do not both fit in the empty slots.</source>
        <translation>Las piezas 12 y 13 no caben las dos en las casillas vacías.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piece %1 fits in no empty slot.</source>
        <translation>La pieza %1 no cabe en ninguna casilla vacía.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corner %1 of slot %2 can get no spike.</source>
        <translation>La esquina %1 de la casilla %2 no puede recibir ninguna púa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No completion keeps the pieces as they lie.</source>
        <translation>Ninguna solución deja las piezas como están.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More than three pieces would have to come off.</source>
        <translation>Habría que quitar más de tres piezas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take off piece %1.</source>
        <translation>Quita la pieza %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take off pieces %1.</source>
        <translation>Quita las piezas %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board is complete.</source>
        <translation>El tablero está completo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The one completion puts piece %1 in slot %2.</source>
        <translation>La única solución pone la pieza %1 en la casilla %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All %1 completions put piece %2 in slot %3.</source>
        <translation>Las %1 soluciones ponen todas la pieza %2 en la casilla %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 completions remain and they differ in every empty slot; piece %2 in slot %3 leads to some of them.</source>
        <translation>Quedan %1 soluciones y difieren en cada casilla vacía; la pieza %2 en la casilla %3 lleva a algunas de ellas.</translation>
    </message>
</context>
<context>
    <name>plumbrix::ui::BoardView</name>
    <message>
        <location filename="../ui/board_view_keyboard.cpp" line="+19"/>
        <source>Keyboard cursor</source>
        <translation>Cursor del teclado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arrows move it, Enter picks up and puts down, R turns, F mirrors</source>
        <translation>Las flechas lo mueven, Intro coge y suelta, R gira, F voltea</translation>
    </message>
    <message>
        <location line="+30"/>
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
        <location line="+139"/>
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
