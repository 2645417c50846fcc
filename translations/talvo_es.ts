<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>Elige Archivo...Nueva partida (F5)</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(Nivel)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>Fila %1, columna %2, boca abajo, el modo trampa muestra %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Fila %1, columna %2, boca abajo</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>Fila %1, columna %2, retirada, el modo trampa muestra %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>Fila %1, columna %2, retirada</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>Su número está en rojo.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>Fila %1, columna %2: %3.</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 ha destapado la fila %2, columna %3: %4, y la fila %5, columna %6: %7.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>Las dos casillas vuelven a estar boca abajo.</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>Las dos casillas quedan retiradas.</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>Nueva partida en el tablero de %1 X %1.</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>Las flechas recorren las casillas, Espacio o Intro destapa una y F8 lee el marcador.</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>Aún no se ha repartido ninguna partida: F5 empieza una nueva.</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>Modo trampa activado: cada casilla muestra su número.</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>Modo trampa desactivado.</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1: parejas %2, turnos %3, victorias %4, derrotas %5, empates %6.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>Los jugadores destapan por turnos dos casillas, una tras otra. Una casilla elegida pasa de cian a amarillo y muestra su número. Quien recuerde dónde está la pareja de la primera casilla puede elegirla; si no, la segunda se elige a ciegas.</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>Una pareja que coincide suma un punto y sale del juego: las dos casillas pasan de amarillo a gris y ya no se pueden elegir. Dos casillas que no coinciden vuelven a mostrar signos de interrogación sobre fondo cian, y cualquier jugador puede volver a elegirlas.</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>El tablero de 8 X 8 tiene 64 casillas y 32 parejas. Gana el primer jugador que reúna 17 parejas; si cada jugador tiene 16, no quedan casillas y la partida acaba en empate.</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>Puedes empezar una partida nueva en cualquier momento con Archivo...Nueva partida... o F5, o con Nueva partida... en el menú emergente que se abre al hacer clic derecho en cualquier punto del juego. La ventana Nueva partida ofrece dos modos: «Contra un humano» y «Contra el ordenador».</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>Para jugar contra el ordenador, elige el nivel que quieras:</translation>
    </message>
    <message>
        <source>       Amnestic:</source>
        <translation>       Amnésico:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       El ordenador no recuerda el valor de ninguna casilla vista</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       Fácil:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       El ordenador recuerda el valor del 10 % de las casillas vistas</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       Medio:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       El ordenador recuerda el valor del 25 % de las casillas vistas</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       Difícil:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       El ordenador recuerda el valor del 50 % de las casillas vistas</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       Sabio:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       El ordenador recuerda el valor de todas las casillas vistas</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>Escribe los nombres de los jugadores y haz clic en Aceptar. Cancelar, o el botón de cierre de la ventana, cierra la ventana Nueva partida sin empezar ninguna partida.</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>Si se cambia un nombre mientras el juego se ejecuta desde un disco que no puede guardar el archivo de jugadores, las victorias, derrotas y empates de ambos jugadores vuelven a cero con la nueva partida. Si no, se cargan los registros guardados de los nombres ya conocidos y se muestran en el tablero.</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>Para jugar, haz clic en dos casillas; no se puede elegir la misma casilla dos veces en un turno. Una ventana indica entonces si las dos casillas forman pareja, y el número de turnos sube en uno (y también el de parejas, si hay pareja). Haz clic en Aceptar para seguir.</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>Contra el ordenador, este elige enseguida sus dos casillas, las resalta para que se puedan ver y anuncia si ha encontrado pareja. Haz clic en Aceptar para seguir.</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>Cuando una pareja decide la partida y aún quedan casillas, el ganador puede empezar una partida nueva o seguir jugando; si se sigue, una ventana ofrece una partida nueva en cuanto se hayan usado todas las casillas.</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>Para hacer trampa y ver todos los valores, elige Ver...Modo trampa (F12). El modo trampa se puede activar y desactivar en cualquier momento mientras el juego espera a que un jugador elija una casilla.</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) Tamaño del tablero a elegir</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>Los jugadores pueden elegir entre seis tamaños de tablero:</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 casillas                     6 X 6  -  36 casillas</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 casillas                     7 X 7  -  48 casillas</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 casillas                     8 X 8  -  64 casillas</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) Reparto aleatorio de los números</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>Cada partida nueva reparte los números entre las casillas en un orden aleatorio nuevo.</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) Juego aleatorio del ordenador</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>En su turno, el ordenador busca primero una pareja entre las casillas que recuerda. Si no la hay, elige una casilla al azar y busca en su memoria la pareja de esa casilla; si tampoco la encuentra, elige la segunda casilla al azar.</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>Las casillas que el ordenador elige al azar muestran el texto gris habitual; las que elige de memoria muestran texto rojo.</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) Nivel del ordenador a elegir</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>El ordenador puede recordar el 0, 10, 25, 50 o 100 % de los valores destapados en los turnos de ambos jugadores. En los niveles intermedios, el azar decide qué valores guarda, y eso cambia de una partida a otra.</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) Modo trampa (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>El modo trampa muestra u oculta todos los valores. Contra el ordenador, las casillas aún en juego que el ordenador recuerda muestran texto rojo.</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) Estadísticas (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>Cuando el juego se ejecuta desde un disco grabable (no un CD), guarda las victorias, derrotas y empates de hasta 15 jugadores y los muestra juntos en una tabla que se ordena por la columna en la que hagas clic.</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) Opciones (Control+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>Se puede guardar una configuración de inicio, que se usa cada vez que arranca el programa y consta de:</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       Tamaño&#xa0;del&#xa0;tablero      Modo&#xa0;ordenador      Nivel&#xa0;del&#xa0;ordenador</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) Nueva partida muestra los ajustes actuales (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>La ventana Nueva partida se abre con el modo y los nombres de jugadores actuales. Los cambios que se abandonan con Cancelar o con el botón de cierre se descartan, y la próxima vez que se abre la ventana vuelven a aparecer los ajustes actuales.</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) Ayuda y Estadísticas conservan su posición y tamaño&#xa0;(F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>Una ventana de Ayuda o de Estadísticas que se movió o cambió de tamaño antes de cerrarse vuelve a abrirse en el mismo lugar y con el mismo tamaño.</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>Cuando el juego se ejecuta desde un disco grabable, guarda un archivo de configuración de inicio que se puede cambiar. Sus ajustes se cargan en la ventana Nueva partida para la primera partida tras arrancar el programa, y solo para esa.</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>La ventana Opciones se abre con Archivo...Opciones o Control+O y fija el tamaño del tablero, el modo ordenador y el nivel del ordenador por defecto.</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>Hay seis tamaños de tablero. Cada casilla necesita su pareja, así que el número de casillas debe ser par; los tableros con un número impar de filas dejan fuera su casilla central.</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 casillas</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 casillas</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 casillas</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 casillas</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 casillas</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 casillas</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>Al empezar una partida nueva (F5), cada jugador elige un nombre de la lista de jugadores o escribe uno nuevo. Se guardan hasta 15 nombres distintos; si ya hay 15 y se escribe un nombre nuevo, se borra el nombre usado hace más tiempo para dejarle sitio.</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>Tres nombres no se borran nunca: «Computer», «Anonymous 1» y «Anonymous 2». Los dos registros anónimos vuelven a cero cada vez que arranca el programa, mientras que los resultados del ordenador se conservan de una sesión a otra.</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>Los nombres se escriben con mayúscula inicial en cada palabra, para que los nombres que solo se distinguen por las mayúsculas no se tomen por jugadores distintos, y se limitan a 15 caracteres.</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>Ver...Estadísticas (F9) muestra las estadísticas de todos los jugadores. Un clic en una columna ordena la tabla por esa columna, y otro clic en la misma columna invierte el orden.</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>Actualizar carga las últimas estadísticas. Un nombre nuevo entra en el archivo de jugadores en cuanto empieza una partida con él, así que puede aparecer en la tabla antes de que acabe su primera partida.</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>Restablecer borra los registros de todos los jugadores salvo «Computer», «Anonymous 1» y «Anonymous 2», y pone a 0 sus victorias, derrotas y empates.</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>Las estadísticas de un grupo de jugadores necesitan un disco grabable. Desde un CD u otro disco protegido contra escritura solo se cuentan los dos jugadores actuales, y cambiar cualquiera de los dos nombres pone a 0 las victorias, derrotas y empates de ambos jugadores.</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>El jugador 1 puede jugar contra el ordenador, que juega en uno de cinco niveles:</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>En su turno, el ordenador busca primero una pareja entre los valores que recuerda. Si no la hay, elige al azar una de las casillas aún en juego cuyo valor no conoce y busca en su memoria la pareja de esa casilla; si tampoco la encuentra, elige una segunda casilla desconocida.</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>Las casillas que el ordenador elige al azar muestran el texto gris por defecto; las que elige de memoria muestran texto rojo.</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>En Fácil, Medio y Difícil el ordenador solo recuerda el 10 %, 25 % y 50 % de las casillas que ve. La proporción es fija para cada nivel, pero el azar decide qué casillas recuerda, y eso cambia de una partida a otra.</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>Las casillas desconocidas se eligen al azar, con un patrón que cambia de una partida a otra, para que el ordenador juegue más como una persona.</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>Ver...Modo trampa (F12) revela todos los valores. Una pareja acertada con el modo trampa activo oculta sus valores y se vuelve gris, pero al desactivar y volver a activar el modo trampa también se ven los valores de las casillas emparejadas.</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>Contra el ordenador, una casilla aún en juego cuyo valor recuerda el ordenador muestra texto rojo; las demás casillas en juego muestran texto gris.</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>El modo trampa es más divertido contra el ordenador en Fácil, Medio o Difícil: puedes ver qué casillas recuerda (en rojo) y cuáles olvida, y si elige de memoria o al azar.</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>El modo trampa también sirve para repasar el tablero tras una victoria o un empate: al rechazar la partida nueva en la ventana que anuncia un ganador, un empate o un tablero vacío, el tablero se queda, y el modo trampa muestra entonces todos los valores.</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>Que el ordenador recuerde o no una casilla se decide al elegirla, pero su texto no se vuelve rojo hasta que termina el turno del ordenador, cuando el jugador hace clic en «Aceptar» en la ventana «Pareja&#xa0;=&#xa0;No». En modo trampa, así se ve si el ordenador ha tomado su pareja de memoria o al azar.</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>Las casillas fuera de juego están desactivadas: sus valores están ocultos y su fondo es gris. El modo trampa vuelve a mostrar sus valores, pero una casilla desactivada siempre muestra su texto en gris, así que entre ellas no se distinguen las recordadas; solo las casillas aún en juego se ven en rojo.</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>Estas notas hablan del tablero de 8 X 8, pero todo lo que dicen vale para cualquier tamaño. «Casilla» y «carta» significan aquí lo mismo.</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) Asignación de números aleatorios al tablero de 8 X 8</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>Dos arrays y una variable reparten la baraja:</translation>
    </message>
    <message>
        <source>       intCardDeck()</source>
        <translation>       intCardDeck()</translation>
    </message>
    <message>
        <source>       mintDealtCards()</source>
        <translation>       mintDealtCards()</translation>
    </message>
    <message>
        <source>       intRemainingDeckSize</source>
        <translation>       intRemainingDeckSize</translation>
    </message>
    <message>
        <source>intCardDeck has 64 elements, holding the numbers 1 to 32 and then 1 to 32 again.</source>
        <translation>intCardDeck tiene 64 elementos, con los números del 1 al 32 y de nuevo del 1 al 32.</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>Primera carta: intRemainingDeckSize vale 64. Un número aleatorio del 1 al 64 elige un elemento de intCardDeck, cuyo valor pasa al elemento 64 de mintDealtCards; después el elemento elegido se sobrescribe con el elemento 64, e intRemainingDeckSize baja a 63.</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>Segunda carta: un número aleatorio del 1 al 63 elige uno de los primeros 63 elementos. Su valor pasa al elemento 63 de mintDealtCards, el elemento elegido toma el valor del elemento 63 y el tamaño de la baraja baja a 62.</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>Y así con cada carta: cada elemento elegido se sustituye por el último elemento de la baraja, que va menguando, hasta repartir la última carta.</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) Jugar contra el ordenador</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>En el modo ordenador, dos arrays y una variable llevan el control de las cartas en juego:</translation>
    </message>
    <message>
        <source>       mintComputerMemorizedCards()</source>
        <translation>       mintComputerMemorizedCards()</translation>
    </message>
    <message>
        <source>       mintUnknownCardsLocation()</source>
        <translation>       mintUnknownCardsLocation()</translation>
    </message>
    <message>
        <source>       mintUnknownCardsCount</source>
        <translation>       mintUnknownCardsCount</translation>
    </message>
    <message>
        <source>Each element of mintComputerMemorizedCards is in one of three states:</source>
        <translation>Cada elemento de mintComputerMemorizedCards está en uno de tres estados:</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             La carta está fuera de juego</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             El ordenador no ha memorizado el valor de la carta</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 El ordenador ha memorizado el valor de la carta, que sigue en juego</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>Cada vez que un jugador elige una carta, se compara un número aleatorio de 0 hasta 1 (sin incluirlo) con la tasa del nivel. Si es menor, el valor de la carta se guarda en su elemento; si no, el elemento sigue en 0. Una carta emparejada y retirada del juego recibe -1.</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>En su turno, el ordenador busca primero una pareja en mintComputerMemorizedCards y la toma si la hay; si no, elige al azar entre las cartas desconocidas que lista mintUnknownCardsLocation.</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation es una tabla de consulta de las cartas en juego cuyo valor no ha memorizado el ordenador. Cada partida nueva la inicializa así:</translation>
    </message>
    <message>
        <source>       mintUnknownCardsLocation(1)   = 1</source>
        <translation>       mintUnknownCardsLocation(1)   = 1</translation>
    </message>
    <message>
        <source>       mintUnknownCardsLocation(2)   = 2</source>
        <translation>       mintUnknownCardsLocation(2)   = 2</translation>
    </message>
    <message>
        <source>       .</source>
        <translation>       .</translation>
    </message>
    <message>
        <source>       mintUnknownCardsLocation(64) = 64</source>
        <translation>       mintUnknownCardsLocation(64) = 64</translation>
    </message>
    <message>
        <source>and mintUnknownCardsCount is initialized to 64.</source>
        <translation>y mintUnknownCardsCount toma el valor 64.</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>Ejemplo: cuando la carta 7 es la primera memorizada o retirada del juego, el elemento 7 pasa a apuntar a la carta a la que apunta el último elemento, y la cuenta baja de 64 a 63, de modo que el siguiente sorteo se hace del 1 al 63.</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>Una segunda carta, por ejemplo la 24, se trata igual con el elemento 63, y quedan 62 cartas desconocidas.</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>Cuando los elementos ya no apuntan a sus propias cartas, retirar la carta i busca primero entre los elementos del 1 a la cuenta el que apunta a la carta i, y solo entonces mueve allí el último elemento contado.</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>Por eso, una carta desconocida al azar es siempre el elemento de una posición aleatoria del 1 a la cuenta.</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) Acceso a los datos de los jugadores</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>Los datos de los dos jugadores están en arrays de variables y de controles a los que se llega con el booleano gblnPlayer1: True (-1) para el jugador 1 y False (0) para el jugador 2.</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>Los arrays de controles no admiten índices negativos, así que el índice usado es el indicador cambiado de signo: lblWinPlayer(-gblnPlayer1) es el elemento 1 para el jugador 1 y el elemento 0 para el jugador 2, y a cada array de jugadores de dos elementos se llega igual.</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>El procedimiento SwitchPlayer cambia de jugador invirtiendo gblnPlayer1.</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>Un tipo enumerado podría haber sustituido al booleano.</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) Arrays de controles</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       Un array de 64 etiquetas dispuesto como tablero de 8 X 8; el texto de lblCard(i) es el valor de mintDealtCards(i), y un clic en una casilla pasa su índice a un único manejador de clics.</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       Un array de 2 etiquetas que muestra los nombres de los dos jugadores.</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       Un array de 2 etiquetas que muestra cuántas parejas (puntos) han reunido los jugadores.</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       Un array de 2 etiquetas que muestra cuántos turnos ha jugado cada jugador.</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       Un array de 2 etiquetas que muestra cuántas victorias ha conseguido cada jugador.</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       Un array de 2 etiquetas que muestra cuántas derrotas ha sufrido cada jugador.</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       Un array de 2 etiquetas que muestra cuántos empates ha logrado cada jugador.</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       Un array de 2 etiquetas que muestra a quién le toca.</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       Un grupo de botones de opción para elegir el tamaño del tablero.</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       Un grupo de botones de opción para elegir el nivel del ordenador.</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       Dos cuadros combinados desplegables para elegir los nombres de dos jugadores humanos.</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>REGLAS DEL JUEGO</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>CÓMO SE JUEGA</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNCIONES</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>TAMAÑO DEL TABLERO</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ESTADÍSTICAS</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Modo ordenador</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>MODO ORDENADOR</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Modo trampa</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>MODO TRAMPA</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>Interacción de modos</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>INTERACCIÓN DE MODOS: TRAMPA Y ORDENADOR</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>Notas de programación</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>NOTAS DE PROGRAMACIÓN</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>CONCENTRATION  AYUDA</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>Elige un tema haciendo clic en la columna de la izquierda.</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>El archivo de ajustes, DefaultSettings.dat, está en la misma carpeta que el ejecutable del programa, TalvoConcentration, cuando el juego se ejecuta desde la carpeta en la que se compiló. Un juego instalado lo guarda en cambio en la carpeta de datos del usuario: ~/.local/share/talvo-concentration, o $XDG_DATA_HOME/talvo-concentration si XDG_DATA_HOME está definida.</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>El archivo de jugadores, PlayerRecords.dat, está en la misma carpeta que el archivo de ajustes: junto al ejecutable del programa cuando el juego se ejecuta desde la carpeta en la que se compiló, y en la carpeta de datos del usuario en un juego instalado, ~/.local/share/talvo-concentration, o $XDG_DATA_HOME/talvo-concentration si XDG_DATA_HOME está definida.</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>no marcado</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>Elige un nombre o escribe uno nuevo.</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Falta el nombre</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>Un jugador humano no puede llamarse «Computer».</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>El jugador %1 no puede ser «Anonymous %2».</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>Los jugadores no pueden tener el mismo nombre.</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>Nombres repetidos</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>¡Enhorabuena, %1, has acertado una pareja!</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>Lo siento, %1, no hay pareja.</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>¡%1, has ganado con %2 pareja!</numerusform>
            <numerusform>¡%1, has ganado con %2 parejas!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>Empate, con %1 pareja cada uno.</numerusform>
            <numerusform>Empate, con %1 parejas cada uno.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>No quedan más casillas por destapar.</translation>
    </message>
</context>
<context>
    <name>SetupOptionGroups</name>
    <message>
        <source>&amp;3 X 3</source>
        <translation>&amp;3 X 3</translation>
    </message>
    <message>
        <source>8 squares</source>
        <translation>8 casillas</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 casillas</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 casillas</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 casillas</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 casillas</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 casillas</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>&amp;Amnésico</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>El ordenador recuerda el 0 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>El ordenador recuerda el 10 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>El ordenador recuerda el 25 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>El ordenador recuerda el 50 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>&amp;Sabio</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>El ordenador recuerda el 100 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>Contra el &amp;ordenador</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>El ordenador busca primero una pareja entre las casillas que recuerda y, si hace falta, destapa casillas nuevas al azar.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>Contra un &amp;humano</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>Dos personas destapan dos casillas por turnos.</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Tamaño del tablero</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(Amnésico)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>El ordenador recuerda el 0 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(Fácil)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>El ordenador recuerda el 10 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(Medio)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>El ordenador recuerda el 25 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(Difícil)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>El ordenador recuerda el 50 % de las casillas vistas.</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(Sabio)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>El ordenador recuerda el 100 % de las casillas vistas.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Talvo Concentration necesita una sesión gráfica (una pantalla X11 o Wayland): DISPLAY y WAYLAND_DISPLAY no están definidas.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Talvo Concentration necesita una sesión gráfica (una pantalla X11 o Wayland): no se pudo acceder al sistema de ventanas.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Talvo Concentration necesita una sesión gráfica (una pantalla X11 o Wayland): esta sesión Wayland no ofrece ningún servidor X (XWayland) y el complemento Wayland de Qt (paquete de Debian qt6-wayland) no está instalado.</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1: victorias %2, derrotas %3, empates %4, media %5.</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1: victorias %2, derrotas %3, empates %4, media %5, última partida %6.</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>El nombre de un jugador no puede contener este carácter.</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>Morado, porque los colores primarios rojo y azul juntos dan magenta.</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> Pareja = Sí</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> Pareja = No</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> ¡Victoria!</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> Empate.</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> No quedan casillas.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Seguir jugando</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> Acerca de Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>Juego gratuito, sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>Logo del pensador creado para Talvo.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>Escrito por el equipo de Talvo Concentration</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>No se pudo abrir ningún navegador web para ir al sitio:

%1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Publicado el %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>talvo::frmConcentration</name>
    <message>
        <source> Talvo Concentration</source>
        <translation> Talvo Concentration</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jug. 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>Victorias, derrotas y empates de los dos jugadores actuales.</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jug. 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>Turno de</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>Parejas de %1</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>Turnos de %1</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>Victorias de %1</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Derrotas de %1</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>Empates de %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nueva partida...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>Modo &amp;trampa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>&amp;Acerca de Concentration...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>&amp;Contenido de la ayuda...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>Ya no se pueden guardar los registros de los jugadores.

Los registros, las estadísticas y la ventana Opciones quedan desactivados hasta que vuelvas a iniciar Concentration.</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>Registros de jugadores</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>¿Seguro que quieres imprimir?          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>¿Imprimir?</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> ¿Seguro que quieres salir de Concentration?     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>¿Salir de Concentration?</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> Ayuda - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> Nueva partida</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> Opciones</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>Ajustes de inicio</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> Estadísticas</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>Lo siento, no hay estadísticas de jugadores.

Los registros solo se guardan si Concentration se ejecuta desde un disco grabable, como un disco duro o un disquete.

Seguramente esta sesión de juego se inició desde un CD‑ROM u otro disco protegido contra escritura, que no permite guardar el archivo de jugadores.</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>«Actualizar» o F12 muestra los últimos registros.
Un clic en una columna ordena la lista.

«Restablecer» pone a cero las victorias, derrotas y empates de los tres jugadores fijos y borra los demás nombres. Consulta la Ayuda (F1).</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>ATENCIÓN:

Se pondrá a cero el registro del ordenador y se borrarán los registros de todos los demás jugadores.

¿Seguro que quieres borrar todos los registros de jugadores?
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Borrar todos los registros</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>Ordena los registros por esta columna.</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>Ordenado por %1.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Fecha de la última partida</translation>
    </message>
</context>
</TS>
